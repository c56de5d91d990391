#!/usr/bin/env bash
# Starts the real game under Xvfb, as on a player's desktop: finds its window by its title,
# checks the window's size and place, the board's grid and bevel on a screenshot, the space
# bar narrowing and widening the window, and quits through the menu ("Игра", "Выход").
#   window.sh RUN_DIR [SHOT_DIR]
# Exits with 77 (skipped) when Xvfb is not installed.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
for tool in xdotool xwininfo xprop xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
convert=/usr/bin/convert

run=$(cd "$1" && pwd)
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin ]] || { echo "FAIL: $run/tessarin is not built"; exit 1; }

source "$(dirname "$0")/xvfb.sh"
game=""
xvfb_before_exit() { [[ -n $game ]] && kill "$game" 2>/dev/null; }
xvfb_start || exit 1

fail() { echo "FAIL: $*"; exit 1; }
shot() { import -window root "$shots/$1.png"; }
pixel() { $convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:; }
expect_pixel() { # shot x y colour what
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "$5 at $2,$3 is $got, not $4"
}
width_of() { xwininfo -id "$1" | awk '/^  Width:/ {print $2}'; }
wait_width() { # window width
  for _ in $(seq 100); do [[ $(width_of "$1") == "$2" ]] && return 0; sleep 0.05; done
  return 1
}

cd "$run"
./tessarin >"$shots/game.log" 2>&1 &
game=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
  fail "no window titled ТЕССАРИН appeared"
[[ $(xdotool getwindowname "$wid") == "ТЕССАРИН" ]] || fail "the title is '$(xdotool getwindowname "$wid")'"

# The client area is 718 x 456 below the menu bar, in the middle of the screen, fixed.
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ $WIDTH == 718 ]] || fail "the window is $WIDTH pixels wide"
menu=$((HEIGHT - 456))
((menu >= 14 && menu <= 40)) || fail "the window is $HEIGHT pixels high: a menu bar of $menu"
((X >= 152 && X <= 154)) || fail "the window's left edge is at $X, not centred"
centre_y=$(((768 - HEIGHT) / 2))
((Y >= centre_y - 1 && Y <= centre_y + 1)) || fail "the window's top is at $Y, not centred"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "minimum size: 718 by $HEIGHT" <<<"$hints" && grep -q "maximum size: 718 by $HEIGHT" <<<"$hints" ||
  fail "the window can be resized: $hints"

# The empty board: button face with grey grid lines, inside a lowered bevel.
bx=$((X + 5))
by=$((Y + menu + 2))
face="212,208,200"
line="128,128,128"
for _ in $(seq 40); do
  shot start
  [[ $(pixel start $((bx + 25)) $((by + 12))) == "$line" ]] && break
  sleep 0.1
done
expect_pixel start $((bx + 12)) $((by + 12)) "$face" "an empty cell"
expect_pixel start $((bx + 25)) $((by + 12)) "$line" "the first vertical grid line"
expect_pixel start $((bx + 375)) $((by + 440)) "$line" "the last vertical grid line"
expect_pixel start $((bx + 12)) $((by + 425)) "$line" "the last horizontal grid line"
expect_pixel start $((bx + 399)) $((by + 12)) "$face" "the right edge of the board"
expect_pixel start $((bx + 12)) $((by + 449)) "$face" "the bottom edge of the board"
expect_pixel start $((X + 3)) $((Y + menu)) "$line" "the bevel's upper left"
expect_pixel start $((X + 406)) $((Y + menu + 453)) "255,255,255" "the bevel's lower right"

# The space bar hides the photo panel and shows it again; the left edge stays.
xdotool windowfocus --sync "$wid"
xdotool key space
wait_width "$wid" 409 || fail "Space did not narrow the window (width $(width_of "$wid"))"
shot narrow
eval "$(xdotool getwindowgeometry --shell "$wid")"
((X >= 152 && X <= 154)) || fail "the narrow window moved to $X"
xdotool key space
wait_width "$wid" 718 || fail "Space did not widen the window again (width $(width_of "$wid"))"

# "Игра" opens with a click; "Выход", its last item, ends the game.
xdotool mousemove --sync $((X + 20)) $((Y + menu / 2)) click 1
sleep 0.3
shot menu
xdotool key Up Return
status=""
for _ in $(seq 100); do
  if ! kill -0 "$game" 2>/dev/null; then
    status=0
    wait "$game" || status=$?
    break
  fi
  sleep 0.05
done
[[ -n $status ]] || fail "the game did not end after Игра > Выход"
game=""
[[ $status == 0 ]] || fail "the game ended with exit code $status: $(cat "$shots/game.log")"
echo "window checked; screenshots in $shots"
