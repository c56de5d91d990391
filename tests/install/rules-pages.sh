#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped language has its rules page, and each page filled for Linux and for Windows
# names that system's player-set folder and workshop program and nothing of the other's.
#   rules-pages.sh SOURCE_DIR VERSION LANGUAGE...
set -euo pipefail
src=$1 version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"

pages=("$src/assets/rules.htm")
for language in "$@"; do
  page=$src/assets/rules.$language.htm
  if [[ -f $page ]]; then pages+=("$page"); else fail_later "no rules page for $language ($page)"; fi
done

for page in "${pages[@]}"; do
  name=$(basename "$page")
  for system in Linux Windows; do
    out=$work/$system-$name
    if ! cmake -DSOURCE="$page" -DTARGET="$out" -DSYSTEM=$system -DVERSION="$version" \
      -P "$src/cmake/RulesPage.cmake" >"$work/log" 2>&1; then
      fail_later "$name for $system: $(cat "$work/log")"
      continue
    fi
    grep -qE "(^|[^0-9.])${version//./\\.}([^0-9]|$)" "$out" || fail_later "$name for $system: no version $version"
    if [[ $system == Linux ]]; then
      want=('~/.local/share/tessarin/sets' '$XDG_DATA_HOME/tessarin/sets' '<code>tessarin-editor</code>')
      never=('%APPDATA%' 'tessarin-editor.exe')
    else
      want=('%APPDATA%\Tessarin\sets' '<code>tessarin-editor.exe</code>')
      never=('.local/share' 'XDG_DATA_HOME')
    fi
    for text in "${want[@]}"; do
      grep -qF -- "$text" "$out" || fail_later "$name for $system does not name $text"
    done
    for text in "${never[@]}"; do
      ! grep -qF -- "$text" "$out" || fail_later "$name for $system names $text"
    done
  done
done

# A marker left open, or a placeholder the script does not know, stops the page.
printf '<p>@PLAYER_SETS_FOLDER@<!--linux--> and more</p>\n' >"$work/open.htm"
printf '<p>@PLAYER_SET_FOLDER@</p>\n' >"$work/unknown.htm"
for bad in open unknown; do
  if cmake -DSOURCE="$work/$bad.htm" -DTARGET="$work/$bad.out" -DSYSTEM=Windows -DVERSION=1 \
    -P "$src/cmake/RulesPage.cmake" >/dev/null 2>&1; then
    fail_later "a page with an $bad marker or placeholder was filled"
  fi
done
exit $failed
