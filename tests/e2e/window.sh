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
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xwininfo xprop xdpyinfo import

run=$(cd "$1" && pwd)
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin ]] || fail "$run/tessarin is not built"

game=""
wm=""
xvfb_before_exit() {
  [[ -n $game ]] && xvfb_kill "$game"
  [[ -n $wm ]] && xvfb_kill "$wm"
}
xvfb_start || exit 1

expect_pixel() { # shot x y colour what
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "$5 at $2,$3 is $got, not $4"
}
width_of() { xwininfo -id "$1" | awk '/^  Width:/ {print $2}'; }
width_is() { [[ $(width_of "$1") == "$2" ]]; }
wait_width() { wait_for 5 width_is "$1" "$2"; }

cd "$run"
./tessarin >"$shots/game.log" 2>&1 &
game=$!
wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared"
[[ $(xdotool getwindowname "$wid") == "ТЕССАРИН" ]] || fail "the title is '$(xdotool getwindowname "$wid")'"

# The client area is 718 x 456 below the menu bar, in the middle of the screen, fixed.
game_geometry "$wid"
[[ $WIDTH == 718 ]] || fail "the window is $WIDTH pixels wide"
((menu >= 14 && menu <= 40)) || fail "the window is $HEIGHT pixels high: a menu bar of $menu"
((X >= 152 && X <= 154)) || fail "the window's left edge is at $X, not centred"
centre_y=$(((768 - HEIGHT) / 2))
((Y >= centre_y - 1 && Y <= centre_y + 1)) || fail "the window's top is at $Y, not centred"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "minimum size: 718 by $HEIGHT" <<<"$hints" && grep -q "maximum size: 718 by $HEIGHT" <<<"$hints" ||
  fail "the window can be resized: $hints"

# The empty board: button face with grey grid lines, inside a lowered bevel.
face="212,208,200"
line="128,128,128"
pixel_is() { [[ $(pixel "$1" "$2" "$3") == "$4" ]]; }
shot_until start pixel_is start $((bx + 25)) $((by + 12)) "$line" || true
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
game_geometry "$wid"
((X >= 152 && X <= 154)) || fail "the narrow window moved to $X"
xdotool key space
wait_width "$wid" 718 || fail "Space did not widen the window again (width $(width_of "$wid"))"

# "Игра" opens with a click; "Выход", its last item, ends the game.
quit_through_menu menu
status=$xvfb_status
[[ -n $status ]] || fail "the game did not end after Игра > Выход"
game=""
[[ $status == 0 ]] || fail "the game ended with exit code $status: $(cat "$shots/game.log")"

if ! command -v openbox >/dev/null; then
  echo "window checked (openbox is not installed: dialogs under a window manager not checked); screenshots in $shots"
  exit 0
fi

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
wait_viewable() { wait_for 3 viewable "$1"; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# A window's states as xprop -spy wrote them: two changes since the first, the last normal.
came_back() { (($(grep -c 'window state' "$1") >= 3)) && [[ $(grep 'window state' "$1" | tail -1) == *Normal* ]]; }
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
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
  # and the game's window come back at once: the box's state is watched changing twice (it
  # may read normal both times, so quick is the way back), and then both must be shown.
  local states=$xvfb_runtime/states-$1 spy
  xprop -id "$1" -spy WM_STATE >"$states" 2>/dev/null &
  spy=$!
  wait_for 5 grep -q 'window state' "$states" || true
  xdotool windowminimize "$1"
  wait_for 2 came_back "$states" || true
  xvfb_kill "$spy"
  wait_viewable "$1" || fail "the $2 stays hidden once minimised"
  wait_viewable "$wid" || fail "the game's window stays hidden once the $2 was minimised"
}

openbox --sm-disable >"$shots/openbox.log" 2>&1 &
wm=$!
wait_for 10 wm_running || fail "openbox did not start"
# No launcher on the path: the rules open in the game's own window.
PATH=/nonexistent ./tessarin >"$shots/game-openbox.log" 2>&1 &
game=$!
wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared under openbox"
# Reparented by the window manager: its client area is where it lies once framed.
wait_for 10 framed "$wid" || fail "openbox did not frame the window"
game_geometry "$wid"

# The question of the first set.
read -r tx ty <<<"$(first_thumbnail)"
xdotool mousemove --sync "$tx" "$ty" click 1
box=$(wait_window '^Vurivovevo$') || fail "no message box appeared under openbox"
wait_for 10 framed "$box" || fail "openbox did not frame the message box"
shot_until message-box || fail "the message box did not settle"
check_box "$box" "message box"
shot_until message-box-back || fail "the message box did not settle again"
xdotool windowfocus --sync "$box" key Return
wait_for 3 hidden "$box" || fail "the message box did not close by its button"

# "Помощь", "О программе".
xdotool windowfocus --sync "$wid"
xdotool mousemove --sync $((X + 111)) $((Y + menu / 2))
after help-menu xdotool click 1 || fail "the menu Помощь did not open"
xdotool key Down Down Return
about=$(wait_window '^О программе$' 10) || fail "no About box appeared"
wait_for 10 framed "$about" || fail "openbox did not frame the About box"
shot_until about-box || fail "the About box did not settle"
check_box "$about" "About box" close
# Alt+F4 is openbox's close: the box's close box.
xdotool windowactivate --sync "$about" key alt+F4
wait_for 3 hidden "$about" || fail "the About box did not close by its close box"

# F1 without a launcher: "Правила" in a window of the game.
xdotool windowfocus --sync "$wid"
xdotool key F1
rules=$(wait_window '^Правила$' 10) || fail "F1 showed no rules without a desktop launcher"
shot_until rules-viewer || fail "the rules did not settle"
xvfb_kill "$game"
wait "$game" 2>/dev/null || true
game=""
echo "window checked; screenshots in $shots"
