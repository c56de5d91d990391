#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped language under Xvfb: the game started with LANG set to the language's locale
# and no --language shows the same menu bar as with --language; then screenshots of the
# catalogue, every message box (a set of one cell per level: Tab, Enter, Enter wins), a level,
# About, the rules viewer and the workshop's tabs; and a contact sheet of all languages.
#   languages.sh [--session-only] RUN_DIR PACK SOURCE_DIR SHOT_DIR [LANGUAGE...]
# --session-only: only the check of LANG (a few seconds a language), as ctest runs it.
set -euo pipefail
session_only=false
if [[ ${1:-} == --session-only ]]; then
  session_only=true
  shift
fi
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xwininfo import
montage=/usr/bin/montage

run=$(cd "$1" && pwd)
pack=$2
srcdir=$(cd "$3" && pwd)
shots=$4
shift 4
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] ||
  languages=(ru en de uk fr es it pt_BR pl cs nl tr zh_CN ja)
mkdir -p "$shots"
rm -f "$shots"/*.png

pids=()
xvfb_before_exit() { for p in "${pids[@]}"; do xvfb_kill "$p"; done; }

# A set of two levels whose pattern is one cell: any drop of the one piece wins.
work=$xvfb_runtime/work
mkdir -p "$work"
for y in $(seq 0 17); do
  if ((y == 8)); then echo "......#........."; else echo "................"; fi
done >"$work/pattern.txt"
printf '1\n1\n' >"$work/counts.txt"
env -u TESSARIN_CONTENT_KEY "$pack" build --out "$work/one-cell.p_g" \
  --thumbnail "$srcdir/tests/data/grey.jpg" --pattern "$work/pattern.txt" \
  --counts "$work/counts.txt" "$srcdir/tests/data/baseline.jpg" "$srcdir/tests/data/baseline.jpg" \
  >/dev/null || fail "the set maker could not make the test's set"
xvfb_start || exit 1

locale_of() {
  case $1 in
    ru) echo ru_RU.UTF-8 ;; en) echo en_US.UTF-8 ;; uk) echo uk_UA.UTF-8 ;;
    cs) echo cs_CZ.UTF-8 ;; ja) echo ja_JP.UTF-8 ;; pt_BR | zh_CN) echo "$1.UTF-8" ;;
    *) echo "${1}_${1^^}.UTF-8" ;;
  esac
}
# The visible window of a process, once it shows: with a width given, the one that wide (the
# game's window, not a box that came up at once).
window_now() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if [[ -z ${2:-} || $(xwininfo -id "$w" | awk '/^  Width:/ {print $2}') == "$2" ]]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
window_of() { wait_for 10 window_now "$@"; }
# A visible window of the process other than the given ones, once it shows.
other_now() {
  local pid=$1 w
  shift
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ " $* " == *" $w "* ]] || { echo "$w"; return 0; }
  done
  return 1
}
another_window() { wait_for 10 other_now "$@"; }
shown() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$2"; }
not_shown() { ! shown "$@"; }
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; }
# Starts the game in its run folder (its twelve sets, its rules pages) with the session's
# locale and more arguments; no opener on the path, so the rules open in the game's viewer.
start_game() {
  local locale=$1
  shift
  (cd "$run" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" PATH=/nonexistent \
    "$run/tessarin" "$@" >>"$shots/game.log" 2>&1) &
  game=$!
  pids+=("$game")
  wid=$(window_of "$game" 718) || { fail_later "$language: no window"; return 1; }
  game_geometry "$wid"
}
stop() { xvfb_kill "$1"; wait "$1" 2>/dev/null || true; }
# Answers the box that must be up now after a screenshot of it (its width is the language's).
answer_box() {
  local box
  box=$(another_window "$game" "$wid") || { fail_later "$language: no message box for $1"; return 1; }
  shot_until "$language-$1" || true
  focus "$box"
  xdotool key Return
  wait_for 5 not_shown "$game" "$box" || { fail_later "$language: the box for $1 did not close"; return 1; }
  focus "$wid"
}
# Tab selects the one piece, Enter picks it up and Enter puts it down: the level is won.
put_down() { focus "$wid"; xdotool key Tab Return Return; }

for language in "${languages[@]}"; do
  locale=$(locale_of "$language")
  # The catalogue and its menu bar as --language shows them, in the C locale...
  start_game C.UTF-8 --no-save --language "$language" || continue
  shot_until "$language-catalogue" || true
  $convert "$shots/$language-catalogue.png" -crop "400x16+$X+$Y" +repage "$work/asked.png"
  stop "$game"
  # ... and with LANG alone, opening the one-cell set as a click on its thumbnail would.
  start_game "$locale" --no-save "$work/one-cell.p_g" || continue
  answer_box start || { stop "$game"; continue; }
  shot_until "$language-level" || true
  # The menu bar once the box is gone (while it is up, the bar is drawn inactive).
  $convert "$shots/$language-level.png" -crop "400x16+$X+$Y" +repage "$work/session.png"
  $compare -metric AE "$work/asked.png" "$work/session.png" null: 2>/dev/null ||
    fail_later "$language: LANG=$locale does not start the game in the language --language $language shows"
  if $session_only; then
    stop "$game"
    continue
  fi
  # Every message box: a level given up, the question again, a win, the next level, the set
  # complete.
  focus "$wid"
  xdotool key F8
  answer_box giveup
  answer_box start-again
  put_down
  answer_box won
  answer_box next
  put_down
  answer_box complete
  answer_box next-again || true

  # About, through the menu bar's keyboard: Alt, to the last menu, its last item.
  # Alt and Left show nothing yet; Down opens the menu, Up is sent once it shows.
  focus "$wid"
  after "$language-menu" xdotool key alt Left Down || true
  after "$language-menu-last" xdotool key Up || true
  xdotool key Return
  if about=$(another_window "$game" "$wid"); then
    shot_until "$language-about" || true
    focus "$about"
    xdotool key Escape || true
    wait_for 5 not_shown "$game" "$about" || fail_later "$language: the About box did not close"
  else
    fail_later "$language: no About box"
  fi
  # The rules, in the game's own viewer: there is no opener on the path.
  focus "$wid"
  xdotool key F1
  if another_window "$game" "$wid" >/dev/null; then
    shot_until "$language-rules" || true
  else
    fail_later "$language: no rules viewer"
  fi
  stop "$game"

  # The workshop's tabs, by Ctrl+Tab.
  (cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
    "$run/tessarin-editor" >>"$shots/editor.log" 2>&1) &
  editor=$!
  pids+=("$editor")
  if ewid=$(window_of "$editor"); then
    focus "$ewid"
    shot_until "$language-workshop-1" || true
    for tab in 2 3 4; do
      after "$language-workshop-$tab" xdotool key ctrl+Tab || true
    done
  else
    fail_later "$language: the workshop showed no window"
  fi
  stop "$editor"
done

$session_only && exit $failed
# The contact sheet: one row per language.
sheet=()
for language in "${languages[@]}"; do
  for part in catalogue start level won complete about rules workshop-1 workshop-3 workshop-4; do
    f=$shots/$language-$part.png
    [[ -f $f ]] && sheet+=(-label "$language $part" "$f")
  done
done
$montage "${sheet[@]}" -tile 10x -geometry 400x300+4+4 -pointsize 14 "$shots/contact-sheet.png" ||
  fail_later "no contact sheet"
exit $failed
