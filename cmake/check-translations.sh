#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when lupdate would change a .ts file (a text missing or no longer used) or when a
# translation is unfinished. SOURCE_TS holds only the source language's plural forms
# (lupdate -pluralonly).
#   check-translations.sh LUPDATE LRELEASE "LUPDATE_OPTIONS AND SOURCE_FOLDERS" SOURCE_TS TS_FILE...
set -euo pipefail
lupdate=$1 lrelease=$2 options=$3 source_ts=$4
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  only=()
  [[ $ts == "$source_ts" ]] && only=(-pluralonly)
  # shellcheck disable=SC2086 # the options are words
  "$lupdate" $options "${only[@]}" -ts "$work/$name" >/dev/null
  if ! cmp -s "$ts" "$work/$name"; then
    echo "FAIL: lupdate changes $name (run the target update-translations-*):"
    diff -u "$ts" "$work/$name" | head -40 || true
    status=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if grep -Eq '[1-9][0-9]* unfinished|untranslated' <<<"$report"; then
    echo "FAIL: $name has unfinished translations: $report"
    status=1
  fi
done
exit $status
