#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one whole level of a shipped set under Xvfb to its win, as a player would: with the
# keyboard only (keys), or with the mouse turning figures by the wheel (wheel). The planner
# reads the board from screenshots; the screenshots stay in SHOT_DIR. With TESSARIN_E2E_SCALE
# (1.4, say) the game opens at that zoom, on a screen of 1920 x 1200.
#   planned.sh keys|wheel RUN_DIR [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb xdotool python3

mode=$1
run=$(cd "$2" && pwd)
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
planner=$(cd "$(dirname "$0")" && pwd)/planner.py

[[ -n ${TESSARIN_E2E_SCALE:-} ]] && xvfb_screen=1920x1200x24
game=""
xvfb_before_exit() { [[ -n $game ]] && xvfb_kill "$game"; }
xvfb_start || exit 1
if [[ -n ${TESSARIN_E2E_SCALE:-} ]]; then
  mkdir -p "$XDG_CONFIG_HOME/tessarin"
  printf '{"version": 1, "scale": %s}\n' "$TESSARIN_E2E_SCALE" >"$XDG_CONFIG_HOME/tessarin/settings.json"
fi

cd "$run"
# The deal follows the clock; a deal the planner cannot see through (exit 3) is dealt anew by
# starting the game again, in another second so that its seed differs.
another_second() { [[ $(date +%s) != "$started" ]]; }
for attempt in 1 2 3 4; do
  started=$(date +%s)
  ./tessarin &
  game=$!
  wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared"
  shot_until "start-$attempt" || fail "the window did not settle"
  status=0
  python3 "$planner" "--$mode" "$wid" "$shots" || status=$?
  [[ $status == 3 ]] || break
  xvfb_kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
  wait_for 2 another_second
done
[[ $status == 0 ]] || fail "the planned play-through failed (attempt $attempt)"
kill -0 "$game" || fail "the game ended"
echo "screenshots in $shots"
