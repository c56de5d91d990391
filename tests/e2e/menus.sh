#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Menus, then keyboard play, under Xvfb: in the game with its shipped sets, then in the
# workshop's trial of a set of its own (menus.py says what is played).
#   menus.sh RUN_DIR PACK [SHOT_DIR]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
for tool in xdotool xdpyinfo import python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
run=$(cd "$1" && pwd)
pack=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shots=${3:-$(mktemp -d)}
rm -rf "$shots"
mkdir -p "$shots/game" "$shots/trial"
player=$(cd "$(dirname "$0")" && pwd)/menus.py

source "$(dirname "$0")/xvfb.sh"
program=""
xvfb_before_exit() { [[ -n $program ]] && kill "$program" 2>/dev/null; }
xvfb_start || exit 1
export XDG_CONFIG_HOME=$xvfb_runtime/config XDG_STATE_HOME=$xvfb_runtime/state
wait_window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }
stop() { kill "$program"; wait "$program" 2>/dev/null || true; program=""; }

cd "$run"
./tessarin &
program=$!
wid=$(wait_window '^ТЕССАРИН$') || { echo "FAIL: no window titled ТЕССАРИН appeared"; exit 1; }
xdotool windowfocus --sync "$wid" || true
sleep 0.5
python3 "$player" --game "$wid" "$shots/game"
kill -0 "$program" || { echo "FAIL: the game ended"; exit 1; }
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
/usr/bin/convert -size 400x500 gradient:teal-yellow "$xvfb_runtime/photo.png"
"$pack" build --out "$xvfb_runtime/square.p_g" --thumbnail "$xvfb_runtime/photo.png" \
  --pattern "$xvfb_runtime/pattern.txt" --counts "$xvfb_runtime/counts.txt" --fit \
  "$xvfb_runtime/photo.png" >/dev/null
./tessarin-editor "$xvfb_runtime/square.p_g" &
program=$!
wid=$(wait_window '^square.p_g — Мастерская наборов$') || { echo "FAIL: the workshop did not open the set"; exit 1; }
xdotool windowfocus --sync "$wid" || true
sleep 0.5
xdotool key F5
python3 "$player" --trial "$wid" "$shots/trial"
kill -0 "$program" || { echo "FAIL: the workshop ended"; exit 1; }
stop
echo "menus, then keyboard play, in the game and the trial; screenshots in $shots"
