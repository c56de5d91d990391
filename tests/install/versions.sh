#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version of CMakeLists.txt is the one the Debian changelog's newest entry, the metadata
# and the manual pages carry.   versions.sh SOURCE_DIR BUILD_DIR VERSION APP_ID
set -euo pipefail
src=$1 build=$2 version=$3 id=$4
source "$(dirname "$0")/../support/fail.sh"

newest=$(sed -n '1s/^tessarin (\([^)]*\)).*/\1/p' "$src/debian/changelog")
[[ ${newest%-*} == "$version" ]] ||
  fail "debian/changelog's newest entry is $newest, CMakeLists.txt says $version: add an entry (dch -v $version)"
for name in "$id" "${id}Editor"; do
  grep -q "<release version=\"$version\" date=\"[0-9-]*\">" "$build/dist/metainfo/$name.metainfo.xml" ||
    fail "the metadata's releases of $name lack $version"
done
for page in "$build/dist/man/tessarin.6" "$build/dist/man/tessarin-pack.1" "$build/dist/man/tessarin-editor.1"; do
  grep -q "^\.TH .* \"Tessarin $version\"" "$page" || fail "$page names another version"
done
grep -q "версия $version\." "$build/run/rules.htm" || fail "the rules page names another version"
echo "version $version everywhere"
