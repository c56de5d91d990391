#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a set through the editor's window only, under Xvfb with xdotool: paints a pattern
# with the mouse, adds a PNG and a large JPEG through the file dialog, saves into a fresh
# player set folder. Then starts the game, scrolls its catalogue to the thirteenth thumbnail,
# chooses it and checks that its level is dealt.
#   editor.sh RUN_DIR [SHOT_DIR]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
for tool in xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
convert=/usr/bin/convert

run=$(cd "$1" && pwd)
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin-editor && -x $run/tessarin ]] || { echo "FAIL: the programs are not built"; exit 1; }

source "$(dirname "$0")/xvfb.sh"
editor=""
game=""
xvfb_before_exit() {
  [[ -n $editor ]] && kill "$editor" 2>/dev/null
  [[ -n $game ]] && kill "$game" 2>/dev/null
}
xvfb_start || exit 1
runtime=$xvfb_runtime
# A fresh player set folder (xvfb.sh makes XDG_DATA_HOME private): the game shows its twelve
# sets and what the editor saves here.
sets=$XDG_DATA_HOME/tessarin/sets

fail() { echo "FAIL: $*"; exit 1; }
shot() { import -window root "$shots/$1.png"; }
# The bounding box "W H X Y" of the pixels of one colour within a part of a screenshot,
# or nothing when there are none.
box() { # shot colour fuzz WxH+X+Y
  local g
  # A black border, so that trimming always takes black for the background.
  g=$($convert "$shots/$1.png" -crop "$4" +repage -fuzz "$3" -fill black +opaque "$2" \
        -fill white -opaque "$2" -bordercolor black -border 1 -format '%@' info: 2>/dev/null) || true
  [[ $g =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  [[ ${BASH_REMATCH[1]} -gt 1 || ${BASH_REMATCH[2]} -gt 1 ]] || return 0
  echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $((BASH_REMATCH[3] - 1)) $((BASH_REMATCH[4] - 1))"
}
wait_window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }
wait_gone() { for _ in $(seq 200); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.05; done; return 1; }

# The pictures: a magenta PNG (its square becomes the thumbnail) and a large camera JPEG.
$convert -size 1200x900 xc:magenta -fill white -draw 'rectangle 560,0 640,900' "$runtime/photo.png"
$convert -size 5000x3500 gradient:yellow-darkgreen -quality 92 "$runtime/camera.jpg"

cd "$run"
./tessarin-editor &
editor=$!
wid=$(wait_window 'Мастерская наборов$') || fail "no editor window appeared"
xdotool windowfocus --sync "$wid" || true
sleep 0.5
shot editor-empty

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
sleep 0.3
shot editor-pattern
read -r w h _ _ <<<"$(box editor-pattern 'rgb(0,174,239)' 0 400x450+$bx+$by)"
[[ ${w:-0} -eq 167 && ${h:-0} -eq 142 ]] || fail "the painted pattern is not on the board ($w x $h)"

add_photo() {
  xdotool windowfocus --sync "$wid" || true
  xdotool key ctrl+i
  local dialog
  dialog=$(wait_window '^Добавить фотографии$') || fail "no file dialog for photos"
  xdotool windowfocus --sync "$dialog" || true
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
  sleep 0.2
  shot "dialog-$2"
  xdotool key Return
  wait_gone '^Добавить фотографии$' || fail "the file dialog did not close"
  sleep 1
}
add_photo "$runtime/photo.png" png
add_photo "$runtime/camera.jpg" jpeg
shot editor-photos

xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+s
dialog=$(wait_window '^Сохранить набор$') || fail "no file dialog for saving"
xdotool windowfocus --sync "$dialog" || true
sleep 0.3
shot editor-save
xdotool key Return
wait_gone '^Сохранить набор$' || fail "the save dialog did not close"
for _ in $(seq 100); do [[ -s $sets/мой-набор-1.p_g ]] && break; sleep 0.1; done
[[ -s $sets/мой-набор-1.p_g ]] || { ls -la "$sets" 2>&1; fail "no set saved in the player folder"; }
wait_window '^мой-набор-1.p_g — Мастерская наборов$' >/dev/null ||
  fail "the title does not name the saved set"
xdotool windowfocus --sync "$wid" || true
xdotool key F5
sleep 0.5
shot editor-trial
xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$editor" 2>/dev/null || break; sleep 0.05; done
kill -0 "$editor" 2>/dev/null && fail "the editor did not quit on Ctrl+Q with the set saved"
editor=""

# The game: twelve designed sets, then the player's.
./tessarin &
game=$!
gid=$(wait_window '^ТЕССАРИН$') || fail "no game window appeared"
eval "$(xdotool getwindowgeometry --shell "$gid")"
menu=$((HEIGHT - 456))
xdotool windowfocus --sync "$gid" || true
sleep 0.5
shot game-catalogue
# Scroll the catalogue to its last column with the horizontal wheel.
xdotool mousemove --sync $((X + 560)) $((Y + menu + 200))
for _ in $(seq 30); do xdotool click 7; done
sleep 0.5
shot game-scrolled
intro="300x445+$((X + 413))+$((Y + menu + 2))"
read -r w h tx ty <<<"$(box game-scrolled magenta 8% "$intro")"
[[ ${w:-0} -ge 100 && ${h:-0} -ge 100 ]] || fail "the thirteenth thumbnail is not in the catalogue"
# It is the last one: a fifth column, top row.
xdotool mousemove --sync $((X + 413 + tx + w / 2)) $((Y + menu + 2 + ty + h / 2)) click 1
question=$(wait_window '^Vurivovevo$') || fail "choosing the player's set asked nothing"
xdotool windowfocus --sync "$question" || true
xdotool key Return
wait_gone '^Vurivovevo$' || fail "the question did not close"
sleep 0.4
shot game-dealt
read -r w h _ _ <<<"$(box game-dealt 'rgb(0,174,239)' 0 "400x450+$((X + 5))+$((Y + menu + 2))")"
[[ ${w:-0} -ge 25 ]] || fail "no figures dealt on the board"
# The photo panel shows the set's first photo: the magenta picture.
read -r w h _ _ <<<"$(box game-dealt magenta 8% "300x445+$((X + 413))+$((Y + menu + 2))")"
[[ ${w:-0} -ge 100 ]] || fail "the photo panel does not show the player's first photo"
kill -0 "$game" || fail "the game ended"
echo "made a set with the editor and played it; screenshots in $shots"
