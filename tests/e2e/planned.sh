#!/usr/bin/env bash
# Plays one whole level of a shipped set under Xvfb to its win, as a player would: with the
# keyboard only (keys), or with the mouse turning figures by the wheel (wheel). The planner
# reads the board from screenshots; the screenshots stay in SHOT_DIR.
#   planned.sh keys|wheel RUN_DIR [SHOT_DIR]
set -euo pipefail
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v python3 >/dev/null || exit 77

mode=$1
run=$(cd "$2" && pwd)
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
planner=$(cd "$(dirname "$0")" && pwd)/planner.py

source "$(dirname "$0")/xvfb.sh"
game=""
xvfb_before_exit() { [[ -n $game ]] && kill "$game" 2>/dev/null; }
xvfb_start || exit 1

cd "$run"
./tessarin &
game=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
  { echo "FAIL: no window titled ТЕССАРИН appeared"; exit 1; }
sleep 0.3
python3 "$planner" "--$mode" "$wid" "$shots"
kill -0 "$game" || { echo "FAIL: the game ended"; exit 1; }
echo "screenshots in $shots"
