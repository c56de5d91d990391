#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed game under Xvfb from a working folder of its own, as a menu would, and
# checks that its window shows the twelve thumbnails of the shipped sets: six at first, six
# more once the catalogue is scrolled to its right end, all different.
#   installed.sh GAME [SHOT_DIR]
set -euo pipefail
game_command=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
for tool in Xvfb xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
convert=/usr/bin/convert
fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "$0")/xvfb.sh"
game=""
xvfb_before_exit() { [[ -n $game ]] && kill "$game" 2>/dev/null; }
xvfb_start
runtime=$xvfb_runtime
mkdir "$runtime/work"

# Nothing the game needs lies in this folder.
(cd "$runtime/work" && exec "$game_command") >"$shots/game.log" 2>&1 &
game=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
  fail "no window titled ТЕССАРИН appeared: $(cat "$shots/game.log")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 456))
# The catalogue's viewport: the scroll box at 411, 0 inside its 2-pixel frame.
left=$((X + 413))
top=$((Y + menu + 2))
face="d4d0c8"

# One signature per thumbnail crossed by a line through each row of the grid: the first 100
# pixels of every run that is not the button face, begins inside the viewport and is at least
# 100 long. The vertical scroll bar takes part of the viewport, so a column is seen whole at
# some scroll positions only.
signatures() { # shot
  for row in 0 1 2; do
    $convert "$shots/$1.png" -crop "284x1+$left+$((top + 5 + row * 148 + 20))" +repage -depth 8 txt:- |
      awk -v face="$face" '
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
  import -window root "$shots/catalogue.png"
  [[ $(signatures catalogue | wc -l) -ge 6 ]] && break
  sleep 0.1
done
signatures catalogue >"$runtime/seen"
[[ $(wc -l <"$runtime/seen") == 6 ]] || fail "$(wc -l <"$runtime/seen") thumbnails at first, not 6"

# The horizontal wheel scrolls the catalogue step by step to its right end.
previous=""
for step in $(seq 30); do
  xdotool mousemove --sync $((left + 150)) $((top + 100)) click 7
  sleep 0.15
  import -window root "$shots/scrolled.png"
  signatures scrolled >>"$runtime/seen"
  # At the right end the viewport stays as it is.
  now=$($convert "$shots/scrolled.png" -crop "300x450+$left+$top" +repage rgb:- | md5sum)
  [[ $now == "$previous" ]] && break
  previous=$now
done
distinct=$(sort -u "$runtime/seen" | wc -l)
[[ $distinct == 12 ]] || fail "$distinct different thumbnails, not 12 (after $step scroll steps)"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "the installed game shows twelve thumbnails; screenshots in $shots"
