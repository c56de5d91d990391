#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game under Xvfb with xdotool: clicks a thumbnail, answers the question with
# Enter, picks up a figure with a real button press, drags it, turns it with a right click and
# drops it. Screenshots of each step must show the board change; level.png, the window with a
# level dealt, is the screenshot the AppStream metadata names.
#   play.sh RUN_DIR [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb xdotool

run=$(cd "$1" && pwd)
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

game=""
xvfb_before_exit() { [[ -n $game ]] && xvfb_kill "$game"; }
xvfb_start || exit 1

cd "$run"
./tessarin &
game=$!
wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared"
game_geometry "$wid"
xdotool windowfocus --sync "$wid" || true
shot_until catalogue || fail "the window did not settle"

# The first thumbnail, then Enter on the question.
read -r tx ty <<<"$(first_thumbnail)"
xdotool mousemove --sync "$tx" "$ty" click 1
dialog=$(wait_window '^Vurivovevo$') || fail "no message box appeared"
shot_until question || fail "the message box did not settle"
xdotool windowfocus --sync "$dialog" || true
xdotool key Return
wait_gone '^Vurivovevo$' || fail "the question did not close on Enter"
shot_until dealt board_differs question dealt ||
  fail "the board did not change when the level was dealt"
# The window alone, as software centres show the game.
import -window "$wid" "$shots/level.png"

drag_and_turn dealt
xdotool search --onlyvisible --name '^ТЕССАРИН$' >/dev/null || fail "the window is gone"
kill -0 "$game" || fail "the game ended"
echo "played: picked cell ${piece/ /,}; screenshots in $shots"
