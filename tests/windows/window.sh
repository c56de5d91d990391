#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The unpacked zip's game under Wine on Xvfb, as a player starts it on Windows: from another
# folder, in a fresh Wine prefix. Its window and title, the twelve thumbnails, a click on a
# thumbnail asks the question ("Vurivovevo": "Начнем игру?"), its button deals the figures, and
# a drag and a right-click turn move one.
#   window.sh ZIP [SHOT_DIR]
set -euo pipefail
zip=$(realpath "$1")
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool wine unzip import xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap --windows installs it)"; exit 1; }
done
convert=/usr/bin/convert
fail() { echo "FAIL: $*"; exit 1; }

source "$here/../e2e/xvfb.sh"
game=""
xvfb_before_exit() {
  [[ -n $game ]] && kill "$game" 2>/dev/null
  wineserver -k 2>/dev/null || true
}
xvfb_start || exit 1
export WINEPREFIX=$xvfb_runtime/wine WINEDEBUG=-all
wineboot --init >/dev/null 2>&1 || fail "Wine made no prefix"
wineserver -w
# A folder name with a space, as "Program Files" has.
mkdir "$xvfb_runtime/unpacked here" "$xvfb_runtime/elsewhere"
unzip -q "$zip" -d "$xvfb_runtime/unpacked here"
folder=$(echo "$xvfb_runtime/unpacked here"/tessarin-*)
[[ -f $folder/tessarin.exe ]] || fail "no tessarin.exe in the zip's folder"

shot() { import -window root "$shots/$1.png"; }
board() { $convert "$shots/$1.png" -crop "400x450+$bx+$by" +repage "$shots/$1-board.png"; }
differ() {
  board "$1"; board "$2"
  compare -metric AE "$shots/$1-board.png" "$shots/$2-board.png" null: 2>&1 | cut -d' ' -f1 || true
}
pixel() { $convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
wait_gone() { for _ in $(seq 100); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.05; done; return 1; }

# Started from elsewhere, as a shortcut does; Russian, as designed, whatever Wine's locale.
cd "$xvfb_runtime/elsewhere"
wine "$folder/tessarin.exe" --language ru >"$shots/game.log" 2>&1 &
game=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
  fail "no window titled ТЕССАРИН appeared: $(cat "$shots/game.log")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ $WIDTH == 718 ]] || fail "the window is $WIDTH pixels wide, not 718"
# A fixed frame: Wine's Motif hints, made from the window's style, offer neither resizing nor
# maximising (functions 2 and 16, decorations 4 and 64), and still a title, the system menu and
# minimising (decorations 8, 16 and 32).
read -r _ functions decorations _ < <(xprop -id "$wid" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
(((functions & 0x12) == 0 && (decorations & 0x44) == 0 && (decorations & 0x38) == 0x38)) ||
  fail "the window's frame is not fixed as designed (Motif hints $functions, $decorations)"
menu=$((HEIGHT - 456))
((menu >= 14 && menu <= 40)) || fail "the window is $HEIGHT pixels high: a menu bar of $menu"
bx=$((X + 5))
by=$((Y + menu + 2))

# The twelve thumbnails: six at first, six more at the catalogue's right end, all different.
# One signature per thumbnail crossed by a line through each row of the grid (as
# tests/e2e/installed.sh reads them): the first 100 pixels of every run that is not the button
# face, begins inside the viewport and is at least 100 long.
left=$((X + 413))
top=$((Y + menu + 2))
signatures() { # shot
  for row in 0 1 2; do
    $convert "$shots/$1.png" -crop "284x1+$left+$((top + 5 + row * 148 + 20))" +repage -depth 8 txt:- |
      awk -v face=d4d0c8 '
        function done() { if (n >= 100 && !cut) print substr(run, 1, 600); n = 0; run = "" }
        NR > 1 {
          hex = tolower(substr($3, 2, 6))
          if (hex == face) done()
          else { if (n == 0) cut = ($1 ~ /^0,/); n++; run = run hex }
        }
        END { done() }'
  done | while IFS= read -r line; do md5sum <<<"$line" | cut -d' ' -f1; done
}
for _ in $(seq 50); do
  shot catalogue
  [[ $(signatures catalogue | wc -l) -ge 6 ]] && break
  sleep 0.2
done
signatures catalogue >"$xvfb_runtime/seen"
[[ $(wc -l <"$xvfb_runtime/seen") == 6 ]] || fail "$(wc -l <"$xvfb_runtime/seen") thumbnails at first, not 6"
# The horizontal bar's right arrow, step by step to the catalogue's right end.
previous=""
for step in $(seq 30); do
  xdotool mousemove --sync $((X + 694)) $((Y + menu + 456 - 2 - 8)) click --repeat 3 --delay 40 1
  sleep 0.2
  shot scrolled
  signatures scrolled >>"$xvfb_runtime/seen"
  now=$($convert "$shots/scrolled.png" -crop "300x450+$left+$top" +repage rgb:- | md5sum)
  [[ $now == "$previous" ]] && break
  previous=$now
done
distinct=$(sort -u "$xvfb_runtime/seen" | wc -l)
[[ $distinct == 12 ]] || fail "$distinct different thumbnails, not 12 (after $step steps)"
# Back to the first set.
xdotool mousemove --sync $((X + 420)) $((Y + menu + 456 - 2 - 8)) click --repeat 60 --delay 20 1
sleep 0.5

xdotool mousemove --sync $((X + 411 + 2 + 5 + 70)) $((Y + menu + 2 + 5 + 70)) click 1
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vurivovevo$' | head -1) ||
  fail "no question after a click on the first thumbnail"
sleep 0.5
shot question
import -window "$dialog" "$shots/question-box.png"
xdotool windowfocus "$dialog" 2>/dev/null || true
xdotool key Return
wait_gone '^Vurivovevo$' || fail "the question did not close on Enter"
sleep 1
shot dealt
import -window "$wid" "$shots/level.png"
[[ $(differ question dealt) -gt 0 ]] || fail "the board did not change when the level was dealt"

# A cell of a figure joined to its right neighbour: a figure of two cells or more.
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
[[ -n $cell ]] || fail "no figure of two cells dealt on the board"
read -r cx cy <<<"$cell"
px=$((bx + cx * 25 + 12))
py=$((by + cy * 25 + 12))
xdotool mousemove --sync "$px" "$py" mousedown 1
sleep 0.2
xdotool mousemove --sync $((px + 50)) $((py + 25))
sleep 0.5
shot dragging
[[ $(differ dealt dragging) -gt 0 ]] || fail "the figure did not follow the pointer"
xdotool click 3
sleep 0.5
shot turned
[[ $(differ dragging turned) -gt 0 ]] || fail "the right button did not turn the figure"
xdotool mouseup 1
sleep 0.5
shot dropped
kill -0 "$game" || fail "the game ended: $(cat "$shots/game.log")"
echo "the game under Wine: window, twelve thumbnails, question, dealt, dragged and turned cell $cx,$cy; screenshots in $shots"
