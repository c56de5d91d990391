#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed game under Xvfb from a working folder of its own, as a menu would, and
# checks that its window shows the twelve thumbnails of the shipped sets: six at first, six
# more once the catalogue is scrolled to its right end, all different.
#   installed.sh GAME [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/screen.sh"
game_command=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
need Xvfb xdotool xdpyinfo import

game=""
xvfb_before_exit() { [[ -n $game ]] && xvfb_kill "$game"; }
xvfb_start
runtime=$xvfb_runtime
mkdir "$runtime/work"

# Nothing the game needs lies in this folder.
(cd "$runtime/work" && exec "$game_command") >"$shots/game.log" 2>&1 &
game=$!
wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared: $(cat "$shots/game.log")"
# The catalogue's viewport: the scroll box at 411, 0 inside its 2-pixel frame.
game_geometry "$wid"

# Six thumbnails at first, twelve different ones once scrolled to the right end.
shot_until catalogue thumbnails_seen catalogue 6 || true
thumbnail_signatures catalogue >"$runtime/seen"
[[ $(wc -l <"$runtime/seen") == 6 ]] || fail "$(wc -l <"$runtime/seen") thumbnails at first, not 6"

# The horizontal wheel scrolls the catalogue step by step to its right end, where the
# viewport stays as it is.
xdotool mousemove --sync $((left + 150)) $((top + 100))
for step in $(seq 30); do
  screen_timeout=1 after scrolled xdotool click 7 || break
  thumbnail_signatures scrolled >>"$runtime/seen"
done
distinct=$(sort -u "$runtime/seen" | wc -l)
[[ $distinct == 12 ]] || fail "$distinct different thumbnails, not 12 (after $step scroll steps)"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "the installed game shows twelve thumbnails; screenshots in $shots"
