#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entries, the AppStream metadata and the manual pages as distributions check them.
#   lint.sh DIST_DIR APP_ID    (skipped when the checkers are not installed)
set -euo pipefail
dist=$1 id=$2
for tool in desktop-file-validate appstreamcli mandoc; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/bootstrap installs it)"; exit 77; }
done
source "$(dirname "$0")/../support/fail.sh"

for name in "$id" "${id}Editor"; do
  out=$(desktop-file-validate "$dist/applications/$name.desktop" 2>&1) && [[ -z $out ]] ||
    fail "desktop-file-validate: $out"
  appstreamcli validate --no-net --pedantic "$dist/metainfo/$name.metainfo.xml" ||
    fail "appstreamcli validate $name"
done
# The workshop's former entry, kept for what still names it.
out=$(desktop-file-validate "$dist/applications/$id.Editor.desktop" 2>&1) && [[ -z $out ]] ||
  fail "desktop-file-validate: $out"
for page in "$dist/man/tessarin.6" "$dist/man/tessarin-pack.1" "$dist/man/tessarin-editor.1" \
  "$dist"/man/*/tessarin.6; do
  out=$(mandoc -T lint -W warning "$page" 2>&1) || true
  [[ -z $out ]] || fail "mandoc: $out"
  if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" >/dev/null 2>&1 || fail "man -l $page"
    # As lintian reads them: no line troff cannot break or adjust (Chinese, Japanese).
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man --warnings $page: $warnings"
  fi
done
echo "desktop entry, metadata and manual pages are clean"
