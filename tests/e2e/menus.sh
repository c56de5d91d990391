#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Menus, then keyboard play, under Xvfb: in the game with its shipped sets, then in the
# workshop's trial of a set of its own (menus.py says what is played).
#   menus.sh RUN_DIR PACK [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xdpyinfo import python3
run=$(cd "$1" && pwd)
pack=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shots=${3:-$(mktemp -d)}
rm -rf "$shots"
mkdir -p "$shots/game" "$shots/trial"
player=$(cd "$(dirname "$0")" && pwd)/menus.py

program=""
xvfb_before_exit() { [[ -n $program ]] && xvfb_kill "$program"; }
xvfb_start || exit 1
export XDG_CONFIG_HOME=$xvfb_runtime/config XDG_STATE_HOME=$xvfb_runtime/state
stop() { xvfb_kill "$program"; wait "$program" 2>/dev/null || true; program=""; }

cd "$run"
./tessarin &
program=$!
wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared"
xdotool windowfocus --sync "$wid" || true
shot_until game-start || fail "the game's window did not settle"
python3 "$player" --game "$wid" "$shots/game"
kill -0 "$program" || fail "the game ended"
stop

# A square of 36 cells cut into a few pieces.
for y in $(seq 0 17); do
  line=""
  for x in $(seq 0 15); do
    if ((x >= 2 && x <= 7 && y >= 2 && y <= 7)); then line+="#"; else line+="."; fi
  done
  echo "$line"
done >"$xvfb_runtime/pattern.txt"
echo 4 >"$xvfb_runtime/counts.txt"
$convert -size 400x500 gradient:teal-yellow "$xvfb_runtime/photo.png"
"$pack" build --out "$xvfb_runtime/square.p_g" --thumbnail "$xvfb_runtime/photo.png" \
  --pattern "$xvfb_runtime/pattern.txt" --counts "$xvfb_runtime/counts.txt" --fit \
  "$xvfb_runtime/photo.png" >/dev/null
./tessarin-editor "$xvfb_runtime/square.p_g" &
program=$!
wid=$(wait_window '^square.p_g — Мастерская наборов$') || fail "the workshop did not open the set"
xdotool windowfocus --sync "$wid" || true
shot_until trial-start || fail "the workshop's window did not settle"
after trial-dealt xdotool key F5 || fail "F5 dealt no trial"
python3 "$player" --trial "$wid" "$shots/trial"
kill -0 "$program" || fail "the workshop ended"
stop
echo "menus, then keyboard play, in the game and the trial; screenshots in $shots"
