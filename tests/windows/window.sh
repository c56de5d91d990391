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
source "$here/../e2e/screen.sh"
bootstrap="scripts/bootstrap --windows"
need Xvfb xdotool wine unzip import xprop
game=""
xvfb_before_exit() {
  [[ -n $game ]] && xvfb_kill "$game"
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

# Started from elsewhere, as a shortcut does; Russian, as designed, whatever Wine's locale.
cd "$xvfb_runtime/elsewhere"
wine "$folder/tessarin.exe" --language ru >"$shots/game.log" 2>&1 &
game=$!
wid=$(wait_window '^ТЕССАРИН$' 60) || fail "no window titled ТЕССАРИН appeared: $(cat "$shots/game.log")"
game_geometry "$wid"
[[ $WIDTH == 718 ]] || fail "the window is $WIDTH pixels wide, not 718"
# A fixed frame: Wine's Motif hints, made from the window's style, offer neither resizing nor
# maximising (functions 2 and 16, decorations 4 and 64), and still a title, the system menu and
# minimising (decorations 8, 16 and 32).
read -r _ functions decorations _ < <(xprop -id "$wid" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
(((functions & 0x12) == 0 && (decorations & 0x44) == 0 && (decorations & 0x38) == 0x38)) ||
  fail "the window's frame is not fixed as designed (Motif hints $functions, $decorations)"
((menu >= 14 && menu <= 40)) || fail "the window is $HEIGHT pixels high: a menu bar of $menu"

# The twelve thumbnails: six at first, six more at the catalogue's right end, all different.
shot_until catalogue thumbnails_seen catalogue 6 || true
thumbnail_signatures catalogue >"$xvfb_runtime/seen"
[[ $(wc -l <"$xvfb_runtime/seen") == 6 ]] || fail "$(wc -l <"$xvfb_runtime/seen") thumbnails at first, not 6"
# The horizontal bar's right arrow, step by step to the catalogue's right end, where the
# viewport stays as it is.
xdotool mousemove --sync $((X + 694)) $((Y + menu + 456 - 2 - 8))
for step in $(seq 30); do
  screen_timeout=2 after scrolled xdotool click --repeat 3 --delay 40 1 || break
  thumbnail_signatures scrolled >>"$xvfb_runtime/seen"
done
distinct=$(sort -u "$xvfb_runtime/seen" | wc -l)
[[ $distinct == 12 ]] || fail "$distinct different thumbnails, not 12 (after $step steps)"
# Back to the first set.
xdotool mousemove --sync $((X + 420)) $((Y + menu + 456 - 2 - 8))
after back xdotool click --repeat 60 --delay 20 1 || fail "the catalogue did not scroll back"

read -r tx ty <<<"$(first_thumbnail)"
xdotool mousemove --sync "$tx" "$ty" click 1
dialog=$(wait_window '^Vurivovevo$') || fail "no question after a click on the first thumbnail"
shot_until question || fail "the question did not settle"
import -window "$dialog" "$shots/question-box.png"
xdotool windowfocus "$dialog" 2>/dev/null || true
xdotool key Return
wait_gone '^Vurivovevo$' || fail "the question did not close on Enter"
shot_until dealt board_differs question dealt ||
  fail "the board did not change when the level was dealt"
import -window "$wid" "$shots/level.png"

drag_and_turn dealt
kill -0 "$game" || fail "the game ended: $(cat "$shots/game.log")"
echo "the game under Wine: window, twelve thumbnails, question, dealt, dragged and turned cell ${piece/ /,}; screenshots in $shots"
