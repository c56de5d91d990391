#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a set through the editor's window only, under Xvfb with xdotool: paints a pattern
# with the mouse, adds a PNG and a large JPEG through the file dialog, saves into a fresh
# player set folder. Then starts the game, scrolls its catalogue to the thirteenth thumbnail,
# chooses it and checks that its level is dealt.
#   editor.sh RUN_DIR [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xdpyinfo import

run=$(cd "$1" && pwd)
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin-editor && -x $run/tessarin ]] || fail "the programs are not built"

editor=""
game=""
xvfb_before_exit() {
  [[ -n $editor ]] && xvfb_kill "$editor"
  [[ -n $game ]] && xvfb_kill "$game"
}
xvfb_start || exit 1
runtime=$xvfb_runtime
# A fresh player set folder (xvfb.sh makes XDG_DATA_HOME private): the game shows its twelve
# sets and what the editor saves here.
sets=$XDG_DATA_HOME/tessarin/sets

# The size "W H" of the pixels of one colour in a part of a screenshot is at least so large.
at_least() { # shot colour fuzz part width height
  local w h
  read -r w h _ _ <<<"$(box "$1" "$2" "$3" "$4")"
  ((${w:-0} >= $5 && ${h:-0} >= $6))
}

# The pictures: a magenta PNG (its square becomes the thumbnail) and a large camera JPEG.
$convert -size 1200x900 xc:magenta -fill white -draw 'rectangle 560,0 640,900' "$runtime/photo.png"
$convert -size 5000x3500 gradient:yellow-darkgreen -quality 92 "$runtime/camera.jpg"

cd "$run"
./tessarin-editor &
editor=$!
wid=$(wait_window 'Мастерская наборов$') || fail "no editor window appeared"
xdotool windowfocus --sync "$wid" || true
shot_until editor-empty at_least editor-empty 'rgb(212,208,200)' 0 520x760+0+0 320 370 || true

# The board's allowed cells are plain button face: columns 1-13, rows 1-15 from 26 pixels in.
read -r w h ax ay <<<"$(box editor-empty 'rgb(212,208,200)' 0 520x760+0+0)"
[[ ${w:-0} -ge 320 && ${h:-0} -ge 370 ]] || fail "no pattern board found ($w x $h)"
bx=$((ax - 26)); by=$((ay - 26))
cell() { echo $((bx + $1 * 25 + 12)) $((by + $2 * 25 + 12)); }

# An L of twelve cells in one stroke: its chip faces span 7 x 6 cells less the bevels.
read -r px py <<<"$(cell 3 4)"
xdotool mousemove --sync "$px" "$py" mousedown 1
for x in 4 5 6 7 8 9; do read -r px py <<<"$(cell $x 4)"; xdotool mousemove --sync "$px" "$py"; done
for y in 5 6 7 8 9; do read -r px py <<<"$(cell 9 $y)"; xdotool mousemove --sync "$px" "$py"; done
xdotool mouseup 1
shot_until editor-pattern at_least editor-pattern 'rgb(0,174,239)' 0 "400x450+$bx+$by" 167 142 || true
read -r w h _ _ <<<"$(box editor-pattern 'rgb(0,174,239)' 0 400x450+$bx+$by)"
[[ ${w:-0} -eq 167 && ${h:-0} -eq 142 ]] || fail "the painted pattern is not on the board ($w x $h)"

# Adds a photo through the file dialog; it is in once its colour fills the crop view.
add_photo() { # file name colour
  xdotool windowfocus --sync "$wid" || true
  xdotool key ctrl+i
  local dialog
  dialog=$(wait_window '^Добавить фотографии$') || fail "no file dialog for photos"
  xdotool windowfocus --sync "$dialog" || true
  shot_until "dialog-$2-open" || fail "the file dialog did not settle"
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
  shot_until "dialog-$2" || fail "the file dialog did not settle"
  xdotool key Return
  wait_gone '^Добавить фотографии$' || fail "the file dialog did not close"
  shot_until "editor-$2" at_least "editor-$2" "$3" 8% 1024x768+0+0 150 150 ||
    fail "the $2 photo is not shown"
}
add_photo "$runtime/photo.png" png magenta
add_photo "$runtime/camera.jpg" jpeg yellow
cp "$shots/editor-jpeg.png" "$shots/editor-photos.png"

xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+s
dialog=$(wait_window '^Сохранить набор$') || fail "no file dialog for saving"
xdotool windowfocus --sync "$dialog" || true
shot_until editor-save || fail "the save dialog did not settle"
xdotool key Return
wait_gone '^Сохранить набор$' || fail "the save dialog did not close"
saved() { [[ -s $sets/мой-набор-1.p_g ]]; }
wait_for 10 saved || true
[[ -s $sets/мой-набор-1.p_g ]] || { ls -la "$sets" 2>&1; fail "no set saved in the player folder"; }
wait_window '^мой-набор-1.p_g — Мастерская наборов$' >/dev/null ||
  fail "the title does not name the saved set"
xdotool windowfocus --sync "$wid" || true
after editor-trial xdotool key F5 || fail "F5 dealt no trial"
xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+q
editor_gone() { ! kill -0 "$editor" 2>/dev/null; }
wait_for 5 editor_gone || true
kill -0 "$editor" 2>/dev/null && fail "the editor did not quit on Ctrl+Q with the set saved"
editor=""

# The game: twelve designed sets, then the player's.
./tessarin &
game=$!
gid=$(wait_window '^ТЕССАРИН$') || fail "no game window appeared"
game_geometry "$gid"
xdotool windowfocus --sync "$gid" || true
shot_until game-catalogue || fail "the game's window did not settle"
# Scroll the catalogue to its last column with the horizontal wheel.
xdotool mousemove --sync $((X + 560)) $((Y + menu + 200))
for _ in $(seq 30); do xdotool click 7; done
intro="300x445+$left+$top"
shot_until game-scrolled at_least game-scrolled magenta 8% "$intro" 100 100 || true
read -r w h tx ty <<<"$(box game-scrolled magenta 8% "$intro")"
[[ ${w:-0} -ge 100 && ${h:-0} -ge 100 ]] || fail "the thirteenth thumbnail is not in the catalogue"
# It is the last one: a fifth column, top row.
xdotool mousemove --sync $((left + tx + w / 2)) $((top + ty + h / 2)) click 1
question=$(wait_window '^Vurivovevo$') || fail "choosing the player's set asked nothing"
xdotool windowfocus --sync "$question" || true
xdotool key Return
wait_gone '^Vurivovevo$' || fail "the question did not close"
board="400x450+$bx+$by"
shot_until game-dealt at_least game-dealt 'rgb(0,174,239)' 0 "$board" 25 1 || true
read -r w h _ _ <<<"$(box game-dealt 'rgb(0,174,239)' 0 "$board")"
[[ ${w:-0} -ge 25 ]] || fail "no figures dealt on the board"
# The photo panel shows the set's first photo: the magenta picture.
read -r w h _ _ <<<"$(box game-dealt magenta 8% "300x445+$left+$top")"
[[ ${w:-0} -ge 100 ]] || fail "the photo panel does not show the player's first photo"
kill -0 "$game" || fail "the game ended"
echo "made a set with the editor and played it; screenshots in $shots"
