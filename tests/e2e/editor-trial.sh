#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's undo, its Edit menu and a trial played to its win, under Xvfb with xdotool:
# paints two strokes, shifts them and adds two photos; Ctrl+Z and Ctrl+Y take a stroke away
# and back; the Edit menu is opened. Then a set of one ring-shaped piece (a walk round a
# ring always cuts it whole) is opened, dealt in the trial tab, carried with the mouse and
# dropped: the level is won and the board takes no more input.
#   editor-trial.sh RUN_DIR PACK [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xdpyinfo import

run=$(cd "$1" && pwd)
pack=$2
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin-editor && -x $pack ]] || fail "the programs are not built"

editor=""
xvfb_before_exit() { [[ -n $editor ]] && xvfb_kill "$editor"; }
xvfb_start || exit 1
runtime=$xvfb_runtime

# The pixels of one colour in a part of a screenshot span "W H" (and lie at "X Y").
spans() { # shot colour part width height [x y]
  local w h x y
  read -r w h x y <<<"$(box "$1" "$2" 0 "$3")"
  [[ ${w:-0} -eq $4 && ${h:-0} -eq $5 && (-z ${6:-} || (${x:-} -eq $6 && ${y:-} -eq $7)) ]]
}
blue='rgb(0,174,239)'
amber='rgb(255,190,40)'

$convert -size 900x1200 gradient:orange-purple "$runtime/photo.png"
$convert -size 300x200 xc:teal -fill white -draw 'circle 150,100 150,40' "$runtime/small.png"

cd "$run"
./tessarin-editor &
editor=$!
wid=$(wait_window 'Мастерская наборов$') || fail "no editor window appeared"
xdotool windowfocus --sync "$wid" || true
shot_until undo-empty || fail "the editor's window did not settle"
read -r w h ax ay <<<"$(box undo-empty 'rgb(212,208,200)' 0 520x760+0+0)"
[[ ${w:-0} -ge 320 && ${h:-0} -ge 370 ]] || fail "no pattern board found ($w x $h)"
bx=$((ax - 26)); by=$((ay - 26))
board="400x450+$bx+$by"
cell() { echo $((bx + $1 * 25 + 12)) $((by + $2 * 25 + 12)); }
stroke() { # x1 y1 x2 y2 ...: one stroke through the cells
  local px py
  read -r px py <<<"$(cell "$1" "$2")"
  xdotool mousemove --sync "$px" "$py" mousedown 1
  shift 2
  while (($#)); do
    read -r px py <<<"$(cell "$1" "$2")"
    xdotool mousemove --sync "$px" "$py"
    shift 2
  done
  xdotool mouseup 1
}
stroke 3 4 9 4 9 9
stroke 2 11 6 11
shot_until undo-two-strokes spans undo-two-strokes "$blue" "$board" 192 192 ||
  fail "the two strokes are not painted"
# One step takes the second stroke away, the other key brings it back.
xdotool key ctrl+z
shot_until undo-one-stroke spans undo-one-stroke "$blue" "$board" 167 142 || true
read -r w h _ _ <<<"$(box undo-one-stroke "$blue" 0 "$board")"
[[ ${w:-0} -eq 167 && ${h:-0} -eq 142 ]] || fail "Ctrl+Z did not take the last stroke away ($w x $h)"
xdotool key ctrl+y
shot_until undo-redone spans undo-redone "$blue" "$board" 192 192 || true
read -r w h _ _ <<<"$(box undo-redone "$blue" 0 "$board")"
[[ ${w:-0} -eq 192 && ${h:-0} -eq 192 ]] || fail "Ctrl+Y did not bring the stroke back ($w x $h)"
after undo-shifted xdotool key alt+Right || fail "Alt+Right did not shift the pattern"
xdotool key ctrl+i
dialog=$(wait_window '^Добавить фотографии$') || fail "no file dialog for photos"
xdotool windowfocus --sync "$dialog" || true
shot_until photos-dialog || fail "the file dialog did not settle"
xdotool key ctrl+a
xdotool type --delay 5 "\"$runtime/photo.png\" \"$runtime/small.png\""
xdotool key Return
# The last photo added is the one shown: the teal picture with its white circle.
teal_shown() { [[ -n $(box "$1" teal 8% 1024x768+0+0) ]]; }
shot_until undo-photos teal_shown undo-photos || fail "the photos were not added"
xdotool windowfocus --sync "$wid" || true
# The photos go again: something to redo.
after undo-before-menu xdotool key ctrl+z || fail "Ctrl+Z did not take the photos away"
# The Edit menu, by its mnemonic (xdotool lends a key the Cyrillic letter for a moment, which
# a busy server may miss: tried again).
menu_open() { differs undo-before-menu edit-menu 500x120+0+20; }
for _ in 1 2 3; do
  xdotool windowfocus --sync "$wid" || true
  xdotool key alt+Cyrillic_er
  screen_timeout=2 shot_until edit-menu menu_open && break
  after edit-menu-closed xdotool key Escape || true
done
diff=$($compare -metric AE -crop 500x120+0+20 "$shots/undo-before-menu.png" "$shots/edit-menu.png" null: 2>&1 || true)
diff=${diff%% *}
[[ $diff =~ ^[0-9]+$ && $diff -gt 1000 ]] || fail "the Edit menu did not open ($diff)"
xvfb_kill "$editor"; wait "$editor" 2>/dev/null || true; editor=""

# A set of one level of one piece: a ring of 24 cells, the same in every turn.
for y in $(seq 0 17); do
  line=""
  for x in $(seq 0 15); do
    if ((x >= 4 && x <= 10 && y >= 4 && y <= 10)) && ((x == 4 || x == 10 || y == 4 || y == 10)); then
      line+="#"
    else
      line+="."
    fi
  done
  echo "$line"
done >"$runtime/pattern.txt"
echo 1 >"$runtime/counts.txt"
"$pack" build --out "$runtime/ring.p_g" --thumbnail "$runtime/photo.png" \
  --pattern "$runtime/pattern.txt" --counts "$runtime/counts.txt" --fit "$runtime/photo.png" >/dev/null
./tessarin-editor "$runtime/ring.p_g" &
editor=$!
wid=$(wait_window '^ring.p_g — Мастерская наборов$') || fail "the editor did not open the set"
xdotool windowfocus --sync "$wid" || true
shot_until trial-opened || fail "the editor's window did not settle"
game_geometry "$wid"
after trial-dealt xdotool key F5 || fail "F5 dealt no trial"
# The trial board: button face right of the pattern board.
read -r w h tx ty <<<"$(box trial-dealt 'rgb(212,208,200)' 0 "600x700+$((X + 470))+$Y")"
[[ ${w:-0} -eq 400 && ${h:-0} -eq 450 ]] || fail "no trial board found ($w x $h)"
ox=$((X + 470 + tx)); oy=$((Y + ty))
trial="400x450+$ox+$oy"
read -r pw ph px py <<<"$(box trial-dealt "$blue" 0 "$trial")"
[[ ${pw:-0} -eq 167 && ${ph:-0} -eq 167 ]] || fail "the ring is not dealt as one piece ($pw x $ph)"
# Its upper left cell, carried by the mouse to cell (5, 6): its face then starts 4 pixels in.
cx=$((ox + px + 12)); cy=$((oy + py + 12))
xdotool mousemove --sync "$cx" "$cy" mousedown 1
gx=$((ox + 5 * 25 + 12)); gy=$((oy + 6 * 25 + 12))
# The steps go without --sync: xdotool waits up to 15 s for a pointer that moves a pixel or
# none, and the held piece's place below says when they have arrived.
for i in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((cx + (gx - cx) * i / 8)) $((cy + (gy - cy) * i / 8))
done
shot_until trial-held spans trial-held "$amber" "$trial" 167 167 129 154 || true
read -r w h hx hy <<<"$(box trial-held "$amber" 0 "$trial")"
[[ ${w:-0} -eq 167 && ${hx:-0} -eq 129 && ${hy:-0} -eq 154 ]] ||
  fail "the held piece is not amber where the mouse carried it ($w x $h at $hx,$hy)"
xdotool mouseup 1
shot_until trial-won spans trial-won "$blue" "$trial" 167 167 129 154 || true
read -r w h wx wy <<<"$(box trial-won "$blue" 0 "$trial")"
[[ ${w:-0} -eq 167 && ${wx:-0} -eq 129 && ${wy:-0} -eq 154 ]] ||
  fail "the piece does not lie where it was dropped ($w x $h at $wx,$wy)"
# Won, the board takes no more input: a press picks nothing up.
# What a press changes is drawn at once: once the screen stays as it is, nothing more comes.
xdotool mousemove "$gx" "$gy" mousedown 1
shot_until trial-after || fail "the trial board did not settle"
xdotool mouseup 1
[[ $(count trial-after "$amber" 0 "$trial") -eq 0 ]] || fail "the won board still picks pieces up"
kill -0 "$editor" || fail "the editor ended"
# A trial won is no progress of the player's: nothing is kept of it.
[[ ! -e $XDG_STATE_HOME/tessarin ]] || fail "the trial kept progress: $(ls -R "$XDG_STATE_HOME")"
echo "undid and redid in the editor, opened its Edit menu and won a trial; screenshots in $shots"
