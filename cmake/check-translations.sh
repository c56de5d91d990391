#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when lupdate would change a .ts file (a text missing or no longer used), when a
# translation is unfinished, left in Russian in a language not written in Cyrillic, or a text
# with a count lacks some of the language's plural forms. SOURCE_TS holds only the source language's plural forms
# (lupdate -pluralonly).
#   check-translations.sh LUPDATE LRELEASE "LUPDATE_OPTIONS AND SOURCE_FOLDERS" SOURCE_TS TS_FILE...
set -euo pipefail
# Cyrillic letters are matched as characters.
export LC_ALL=C.UTF-8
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
  # Untranslated: a Russian text left in a language that is not written in Cyrillic.
  language=$(sed -n 's/.*<TS [^>]* language="\([^"]*\)".*/\1/p' "$ts" | head -1)
  if [[ $language != ru* && $language != uk* ]] &&
    grep '<translation\|<numerusform' "$ts" | grep -qP '[\x{0400}-\x{04FF}]'; then
    echo "FAIL: $name has a translation in Russian:"
    grep '<translation\|<numerusform' "$ts" | grep -P '[\x{0400}-\x{04FF}]' | head -5
    status=1
  fi
  # Every text with a count has as many forms as the language has plural forms.
  plurals=$("${lupdate%/*}/lconvert" -i "$ts" -o "$work/${name%.ts}.po" 2>/dev/null &&
    sed -n 's/.*nplurals=\([0-9]*\).*/\1/p' "$work/${name%.ts}.po" | head -1)
  if [[ -n $plurals ]]; then
    wrong=$(awk -v want="$plurals" '/<message numerus="yes">/ { on = 1; n = 0 }
      on && /<numerusform/ { n++ } on && /<\/message>/ { if (n != want) print; on = 0 }' "$ts" | wc -l)
    [[ $wrong == 0 ]] || { echo "FAIL: $name: $wrong texts with a count lack some of the $plurals plural forms"; status=1; }
  fi
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if grep -Eq '[1-9][0-9]* unfinished|untranslated' <<<"$report"; then
    echo "FAIL: $name has unfinished translations: $report"
    status=1
  fi
done
exit $status
