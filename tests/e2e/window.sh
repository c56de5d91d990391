#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game under Xvfb, as on a player's desktop: finds its window by its title,
# checks the window's size and place, the board's grid and bevel on a screenshot, the space
# bar narrowing and widening the window, and quits through the menu ("Игра", "Выход").
# Then, under openbox (skipped when it is not installed), the message box and the About box:
# transient dialogs that offer no minimise, maximise or close and come back when the window
# manager minimises them; and the rules page in the game's own window when no desktop
# launcher can be found.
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
wm=""
xvfb_before_exit() {
  [[ -n $game ]] && kill "$game" 2>/dev/null
  [[ -n $wm ]] && kill "$wm" 2>/dev/null
}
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
xvfb_wait_exit "$game"
status=$xvfb_status
[[ -n $status ]] || fail "the game did not end after Игра > Выход"
game=""
[[ $status == 0 ]] || fail "the game ended with exit code $status: $(cat "$shots/game.log")"

if ! command -v openbox >/dev/null; then
  echo "window checked (openbox is not installed: dialogs under a window manager not checked); screenshots in $shots"
  exit 0
fi

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_viewable() { for _ in $(seq 60); do viewable "$1" && return 0; sleep 0.05; done; return 1; }
# A box of the game as a window manager sees it: transient for the game's window, a dialog,
# and Motif hints that leave out minimise (8), maximise (16) and close (32) unless allowed.
check_box() { # window what [close]
  local transient type motif flags functions
  transient=$(xprop -id "$1" WM_TRANSIENT_FOR)
  [[ $transient == *"window id # "* ]] || fail "the $2 is transient for no window: $transient"
  (($(awk '{print $NF}' <<<"$transient") == wid)) || fail "the $2 is transient for another window: $transient"
  type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE)
  [[ $type == *"= _NET_WM_WINDOW_TYPE_DIALOG"* ]] || fail "the $2 is no dialog: $type"
  motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  read -r flags functions _ <<<"$motif"
  ((flags & 1)) || fail "the $2's Motif hints leave its functions to the window manager: $motif"
  ((!(functions & 1) && !(functions & 8) && !(functions & 16))) ||
    fail "the $2's Motif hints allow minimise or maximise: $motif"
  if [[ ${3:-} == close ]]; then
    ((functions & 32)) || fail "the $2 cannot be closed: $motif"
  else
    ((!(functions & 32))) || fail "the $2's Motif hints allow close: $motif"
  fi
  # Openbox keeps minimise and close on every dialog with a title bar; minimised, the box
  # and the game's window come back at once.
  xdotool windowminimize "$1"
  sleep 0.5
  wait_viewable "$1" || fail "the $2 stays hidden once minimised"
  wait_viewable "$wid" || fail "the game's window stays hidden once the $2 was minimised"
}

openbox --sm-disable >"$shots/openbox.log" 2>&1 &
wm=$!
sleep 0.5
# No launcher on the path: the rules open in the game's own window.
PATH=/nonexistent ./tessarin >"$shots/game-openbox.log" 2>&1 &
game=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
  fail "no window titled ТЕССАРИН appeared under openbox"
sleep 0.3
# Reparented by the window manager: xwininfo tells where the client area is on the screen.
X=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $NF}')
Y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $NF}')
menu=$(($(xwininfo -id "$wid" | awk '/^  Height:/ {print $2}') - 456))

# The question of the first set.
xdotool mousemove --sync $((X + 411 + 2 + 5 + 70)) $((Y + menu + 2 + 5 + 70)) click 1
box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vurivovevo$' | head -1) ||
  fail "no message box appeared under openbox"
sleep 0.3
shot message-box
check_box "$box" "message box"
sleep 0.3
shot message-box-back
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 60); do viewable "$box" || break; sleep 0.05; done
viewable "$box" && fail "the message box did not close by its button"

# "Помощь", "О программе".
xdotool windowfocus --sync "$wid"
xdotool mousemove --sync $((X + 111)) $((Y + menu / 2)) click 1
sleep 0.3
xdotool key Down Down Return
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^О программе$' | head -1) ||
  fail "no About box appeared"
sleep 0.3
shot about-box
check_box "$about" "About box" close
# Alt+F4 is openbox's close: the box's close box.
xdotool windowactivate --sync "$about" key alt+F4
for _ in $(seq 60); do viewable "$about" || break; sleep 0.05; done
viewable "$about" && fail "the About box did not close by its close box"

# F1 without a launcher: "Правила" in a window of the game.
xdotool windowfocus --sync "$wid"
xdotool key F1
rules=$(timeout 10 xdotool search --sync --onlyvisible --name '^Правила$' | head -1) ||
  fail "F1 showed no rules without a desktop launcher"
sleep 0.5
shot rules-viewer
kill "$game"
wait "$game" 2>/dev/null || true
game=""
echo "window checked; screenshots in $shots"
