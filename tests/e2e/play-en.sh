#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the English game under Xvfb with xdotool, started with LANG=en_US.UTF-8, through a
# whole set of a test's own: a set of two photos whose pattern is one cell, so that putting
# the one figure down wins. Clicks the thumbnail, answers "Shall we start?", wins ("You
# won!", "Shall we go on?"), wins the last level ("Set complete!"), gives a level up, opens
# the menus and quits with Game > Quit; then --language en in the C locale. Screenshots of
# each step stay in SHOT_DIR.
#   play-en.sh RUN_DIR PACK SOURCE_DIR [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xwininfo xdpyinfo import

run=$(cd "$1" && pwd)
pack=$2
srcdir=$(cd "$3" && pwd)
shots=${4:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin ]] || fail "$run/tessarin is not built"

game=""
xvfb_before_exit() { [[ -n $game ]] && xvfb_kill "$game"; }

# The set: one pattern cell in the middle of the board, one figure on each of two levels.
work=$xvfb_runtime/work
mkdir -p "$work/sets"
{
  for y in $(seq 0 17); do
    if ((y == 8)); then echo "......#........."; else echo "................"; fi
  done
} >"$work/pattern.txt"
printf '1\n1\n' >"$work/counts.txt"
env -u TESSARIN_CONTENT_KEY "$pack" build --out "$work/sets/1000.p_g" \
  --thumbnail "$srcdir/tests/data/grey.jpg" --pattern "$work/pattern.txt" \
  --counts "$work/counts.txt" "$srcdir/tests/data/baseline.jpg" "$srcdir/tests/data/baseline.jpg" \
  >/dev/null || fail "the set maker could not make the test's set"
xvfb_start || exit 1

# The English boxes are titled with the game's name; xdotool matches names in any case, so the
# game's window ("TESSARIN") is left out by its id.
box_title='^Tessarin$'

cd "$work/sets"
env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=en_US.UTF-8 "$run/tessarin" >"$shots/game.log" 2>&1 &
game=$!
wid=$(wait_window '^TESSARIN$') || fail "no window titled TESSARIN appeared"
game_geometry "$wid"
[[ $WIDTH == 718 ]] || fail "the window is $WIDTH pixels wide"
xdotool windowfocus --sync "$wid" || true
shot_until catalogue || fail "the window did not settle"

read -r tx ty <<<"$(first_thumbnail)"
xdotool mousemove --sync "$tx" "$ty" click 1
answer shall-we-start
put_down_the_figure level-1
answer you-won
answer shall-we-go-on
put_down_the_figure level-2
answer full-victory
answer shall-we-go-on-again
xdotool key F8
answer better-luck-next-time
answer shall-we-go-on-after-giving-up
shot_until dealt-again piece_dealt dealt-again || fail "no level dealt again"

# The menus with their key names, then About, then Game > Quit.
xdotool mousemove --sync $((X + 60)) $((Y + menu / 2))
after menu-view xdotool click 1 || fail "the menu View did not open"
after menu-closed xdotool key Escape || fail "the menu View did not close"
xdotool windowfocus --sync "$wid" || true
quit_through_menu menu-game
status=$xvfb_status
[[ -n $status ]] || fail "the game did not end after Game > Quit"
game=""
[[ $status == 0 ]] || fail "the game ended with exit code $status: $(cat "$shots/game.log")"
# The option beats the locale: English in the C locale (whose LANGUAGE Qt would read).
env LC_ALL=C.UTF-8 LANGUAGE=de "$run/tessarin" --language en >>"$shots/game.log" 2>&1 &
game=$!
wid=$(wait_window '^TESSARIN$') || fail "--language en: no window titled TESSARIN appeared"
xvfb_kill "$game"
wait "$game" 2>/dev/null || true
game=""
echo "played the English game through both levels; screenshots in $shots"
