#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game under Xvfb with xdotool: clicks a thumbnail, answers the question with
# Enter, picks up a figure with a real button press, drags it, turns it with a right click and
# drops it. Screenshots of each step must show the board change; level.png, the window with a
# level dealt, is the screenshot the AppStream metadata names.
#   play.sh RUN_DIR [SHOT_DIR]
set -euo pipefail
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

run=$(cd "$1" && pwd)
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
convert=/usr/bin/convert

source "$(dirname "$0")/xvfb.sh"
game=""
xvfb_before_exit() { [[ -n $game ]] && kill "$game" 2>/dev/null; }
xvfb_start || exit 1

fail() { echo "FAIL: $*"; exit 1; }
shot() { import -window root "$shots/$1.png"; }
# Number of pixels that differ between two screenshots within the board.
board() { $convert "$shots/$1.png" -crop "400x450+$bx+$by" +repage "$shots/$1-board.png"; }
differ() {
  board "$1"; board "$2"
  compare -metric AE "$shots/$1-board.png" "$shots/$2-board.png" null: 2>&1 | cut -d' ' -f1 || true
}
pixel() { $convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
wait_gone() { for _ in $(seq 100); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.05; done; return 1; }

cd "$run"
./tessarin &
game=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) || fail "no window titled ТЕССАРИН appeared"
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 456))
bx=$((X + 5))
by=$((Y + menu + 2))
xdotool windowfocus --sync "$wid" || true
sleep 0.3
shot catalogue

# The first thumbnail, then Enter on the question.
xdotool mousemove --sync $((X + 411 + 2 + 5 + 70)) $((Y + menu + 2 + 5 + 70)) click 1
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vurivovevo$' | head -1) || fail "no message box appeared"
sleep 0.2
shot question
xdotool windowfocus --sync "$dialog" || true
xdotool key Return
wait_gone '^Vurivovevo$' || fail "the question did not close on Enter"
sleep 0.3
shot dealt
# The window alone, as software centres show the game.
import -window "$wid" "$shots/level.png"
[[ $(differ question dealt) -gt 0 ]] || fail "the board did not change when the level was dealt"

# A cell of a figure that is joined to its right neighbour: a figure of two cells or more.
face="0,174,239"
cell=""
for cy in $(seq 0 17); do
  for cx in $(seq 0 14); do
    if [[ $(pixel dealt $((bx + cx * 25 + 12)) $((by + cy * 25 + 12))) == "$face" &&
          $(pixel dealt $((bx + cx * 25 + 24)) $((by + cy * 25 + 12))) == "$face" ]]; then
      cell="$cx $cy"; break 2
    fi
  done
done
[[ -n $cell ]] || fail "no figure of two cells found on the board"
read -r cx cy <<<"$cell"
px=$((bx + cx * 25 + 12))
py=$((by + cy * 25 + 12))

xdotool mousemove --sync "$px" "$py" mousedown 1
sleep 0.1
xdotool mousemove --sync $((px + 50)) $((py + 25))
sleep 0.2
shot dragging
[[ $(differ dealt dragging) -gt 0 ]] || fail "the figure did not follow the pointer"
xdotool click 3
sleep 0.2
shot turned
[[ $(differ dragging turned) -gt 0 ]] || fail "the right button did not turn the figure"
xdotool mouseup 1
sleep 0.2
shot dropped
xdotool search --onlyvisible --name '^ТЕССАРИН$' >/dev/null || fail "the window is gone"
kill -0 "$game" || fail "the game ended"
echo "played: picked cell $cx,$cy; screenshots in $shots"
