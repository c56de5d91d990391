#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# debian/copyright gives every image of the picture sets the licence content/CREDITS.md names.
#   copyright.sh SOURCE_DIR
set -euo pipefail
src=$1
source "$(dirname "$0")/../support/fail.sh"

# file -> licence, from the copyright file's stanzas.
declare -A licence
files=()
while IFS= read -r line; do
  if [[ $line =~ ^Files:\ (.*) ]]; then
    files=(${BASH_REMATCH[1]})
  elif [[ $line =~ ^\ +(content/[^ ]+)$ && ${#files[@]} -gt 0 ]]; then
    files+=("${BASH_REMATCH[1]}")
  elif [[ $line =~ ^License:\ (.*) && ${#files[@]} -gt 0 ]]; then
    for f in "${files[@]}"; do licence[$f]=${BASH_REMATCH[1]}; done
    files=()
  elif [[ ! $line =~ ^(Copyright:|\ ) ]]; then
    files=()
  fi
done <"$src/debian/copyright"

declare -A spdx=(["GPL-2+"]=GPL-2+ ["CC BY 4.0"]=CC-BY-4.0 ["CC BY-SA 4.0"]=CC-BY-SA-4.0
                 ["CC BY-SA 3.0"]=CC-BY-SA-3.0 ["CC0 1.0"]=CC0-1.0)
checked=0
while IFS= read -r line; do
  [[ $line =~ ^-\ \`([0-9]{4}/[^\`]+)\`:\ .*,\ (GPL-2\+|CC\ BY\ 4\.0|CC\ BY-SA\ 4\.0|CC\ BY-SA\ 3\.0|CC0\ 1\.0)\;\  ]] || continue
  file=content/${BASH_REMATCH[1]}
  want=${spdx[${BASH_REMATCH[2]}]}
  [[ ${licence[$file]:-} == "$want" ]] || fail "$file: CREDITS.md says $want, debian/copyright ${licence[$file]:-nothing}"
  checked=$((checked + 1))
done <"$src/content/CREDITS.md"
images=$(find "$src/content" -name '*.jpg' | wc -l)
[[ $checked == "$images" ]] || fail "CREDITS.md credits $checked images, content/ holds $images"
echo "$checked images with their licences"
