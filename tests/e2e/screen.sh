# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen scripts share; sourced, not run, after setting $shots (the screenshots'
# folder). Sources xvfb.sh (the private server) and fail.sh.
#
# What the script needs:
#   skip_unless TOOL...           ends the script as skipped (77) when a tool is not installed
#   need TOOL...                  fails when one is not ($bootstrap says what installs them)
# Waiting: never a fixed time, always for something to hold, up to $screen_timeout seconds
# (10 unless the caller sets it).
#   wait_for SECONDS COMMAND...   runs the command every 50 ms until it succeeds
#   wait_window REGEX [SECONDS]   the id of a visible window whose name matches, once there
#   wait_gone REGEX               no visible window's name matches any more
#   shot_until NAME [COMMAND...]  screenshots NAME until the screen has stopped changing (two
#                                 alike in a row) and the command, if any, succeeds
#   after NAME COMMAND...         runs the command (a key, a click), then screenshots NAME
#                                 until the screen has changed and stopped changing
# Reading screenshots:
#   pixel SHOT X Y                "R,G,B" of one pixel
#   differs A B [WxH+X+Y]         the two shots differ (within the part)
#   box SHOT COLOUR FUZZ WxH+X+Y  "W H X Y" around the pixels of the colour in the part
#   count SHOT COLOUR FUZZ WxH+X+Y  how many pixels of the colour the part holds
# The game's window ($wid):
#   game_geometry WID             X Y WIDTH HEIGHT of its client area on the screen (framed
#                                 by a window manager or not), menu (the menu bar's height),
#                                 bx by (the board's upper left), left top (the catalogue's)
#   first_thumbnail               "X Y" of the first thumbnail's middle
#   board_differs A B             the board differs between the two shots
#   thumbnail_signatures SHOT     one line per thumbnail the catalogue shows whole enough
#   thumbnails_seen SHOT N        it shows at least N
#   find_piece SHOT [wide]        "CX CY" of the first cell of a figure on the board, in
#                                 reading order; wide: of one joined to its right neighbour
#   put_down_the_figure SHOT      screenshots SHOT once a figure is dealt, then presses and
#                                 releases the left button on its first cell
#   answer NAME                   screenshots the message box that must be up now as NAME,
#                                 checks its width and closes it with Enter; a box is a window
#                                 whose name matches $box_title, other than the game's $wid
#   quit_through_menu SHOT        "Игра", its last item: screenshots the open menu as SHOT
#                                 and waits up to 5 s for $game to end ($xvfb_status, as
#                                 xvfb_wait_exit leaves it)
#   drag_and_turn SHOT            picks up a wide figure of the shot with a real press,
#                                 drags it, turns it with the right button and drops it;
#                                 screenshots dragging, turned, dropped; $piece is its cell

screen_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$screen_dir/../support/fail.sh"
source "$screen_dir/xvfb.sh"
convert=/usr/bin/convert
compare=/usr/bin/compare
screen_timeout=${screen_timeout:-10}

skip_unless() {
  local tool
  for tool; do command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }; done
}

need() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (${bootstrap:-scripts/bootstrap} installs it)"
  done
}

wait_for() {
  local tries=$(($1 * 20)) i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# xdotool gives up with BadWindow when a window goes while it walks the tree (Wine makes and
# drops windows as it starts), so each search that fails is simply asked again.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
wait_window() {
  local end=$((SECONDS + ${2:-30}))
  while ((SECONDS <= end)); do
    visible_window "$1" && return 0
    sleep 0.05
  done
  return 1
}

no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_gone() { wait_for 10 no_window "$1"; }

# Without the date chunks, a screenshot of the same screen is the same file.
shot() { import -window root -define png:exclude-chunks=date,time "$shots/$1.png"; }

shot_until() {
  local name=$1 end=$((SECONDS + screen_timeout))
  shift
  shot "$name"
  while ((SECONDS <= end)); do
    mv "$shots/$name.png" "$shots/$name-before.png"
    shot "$name"
    if cmp -s "$shots/$name.png" "$shots/$name-before.png" && { (($# == 0)) || "$@"; }; then
      rm -f "$shots/$name-before.png"
      return 0
    fi
  done
  rm -f "$shots/$name-before.png"
  return 1
}

after() {
  local name=$1
  shift
  shot "$name-earlier"
  "$@"
  shot_until "$name" differs "$name-earlier" "$name"
  local status=$?
  rm -f "$shots/$name-earlier.png"
  return $status
}

pixel() {
  $convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

differs() {
  local n
  if [[ -n ${3:-} ]]; then
    n=$($compare -metric AE -crop "$3" "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)
  else
    n=$($compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)
  fi
  n=${n%% *}
  [[ $n =~ ^[0-9]+$ && $n -gt 0 ]]
}

box() {
  local g
  # A black border, so that trimming always takes black for the background.
  g=$($convert "$shots/$1.png" -crop "$4" +repage -fuzz "$3" -fill black +opaque "$2" \
        -fill white -opaque "$2" -bordercolor black -border 1 -format '%@' info: 2>/dev/null) || true
  [[ $g =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  [[ ${BASH_REMATCH[1]} -gt 1 || ${BASH_REMATCH[2]} -gt 1 ]] || return 0
  echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $((BASH_REMATCH[3] - 1)) $((BASH_REMATCH[4] - 1))"
}

count() {
  $convert "$shots/$1.png" -crop "$4" +repage -fuzz "$3" -fill black +opaque "$2" \
    -fill white -opaque "$2" -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

# The game's window: a client area of 718 x 456 below the menu bar; the board 5 pixels in
# and 2 below the bar, the catalogue's viewport at 413.
game_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/^  Width:/ {print $2}' <<<"$info")
  HEIGHT=$(awk '/^  Height:/ {print $2}' <<<"$info")
  menu=$((HEIGHT - 456))
  bx=$((X + 5))
  by=$((Y + menu + 2))
  left=$((X + 413))
  top=$((Y + menu + 2))
}

first_thumbnail() { echo $((left + 5 + 70)) $((top + 5 + 70)); }

board_differs() { differs "$1" "$2" "400x450+$bx+$by"; }

# One signature per thumbnail crossed by a line through each row of the grid: the first 100
# pixels of every run that is not the button face, begins inside the viewport and is at least
# 100 long. The vertical scroll bar takes part of the viewport, so a column is seen whole at
# some scroll positions only.
thumbnail_signatures() {
  local row line
  for row in 0 1 2; do
    $convert "$shots/$1.png" -crop "284x1+$left+$((top + 5 + row * 148 + 20))" +repage -depth 8 txt:- |
      awk -v face=d4d0c8 '
        function done() { if (n >= 100 && !cut) print substr(run, 1, 600); n = 0; run = "" }
        NR > 1 {
          hex = tolower(substr($3, 2, 6))
          if (hex == face) done()
          else { if (n == 0) cut = ($1 ~ /^0,/); n++; run = run hex }
        }
        END { done() }'
  done | while IFS= read -r line; do md5sum <<<"$line" | cut -d' ' -f1; done
}

thumbnails_seen() { (($(thumbnail_signatures "$1" | wc -l) >= $2)); }

# A figure's face is the chip's blue at a cell's middle; a figure joined to its right
# neighbour has it at the cell's last pixel too.
find_piece() {
  local part="400x450+$bx+$by"
  {
    # -sample takes each cell's middle pixel, or with the offset its last but one column's.
    $convert "$shots/$1.png" -crop "$part" +repage -sample 16x18 -depth 8 txt:- | sed 's/^/m /'
    if [[ -n ${2:-} ]]; then
      $convert "$shots/$1.png" -crop "$part" +repage -define sample:offset=97x50 -sample 16x18 \
        -depth 8 txt:- | sed 's/^/e /'
    fi
  } | awk -v wide="${2:-}" -F'[,: ]+' '
      $2 != "#" { face[$1, $2, $3] = $0 ~ /#00AEEF/ }
      END {
        for (cy = 0; cy < 18; cy++)
          for (cx = 0; cx < (wide ? 15 : 16); cx++)
            if (face["m", cx, cy] && (!wide || face["e", cx, cy])) { print cx, cy; exit }
      }'
}

drag_and_turn() {
  local cx cy px py
  piece=$(find_piece "$1" wide)
  [[ -n $piece ]] || fail "no figure of two cells on the board"
  read -r cx cy <<<"$piece"
  px=$((bx + cx * 25 + 12))
  py=$((by + cy * 25 + 12))
  xdotool mousemove --sync "$px" "$py" mousedown 1 mousemove --sync $((px + 50)) $((py + 25))
  shot_until dragging board_differs "$1" dragging || fail "the figure did not follow the pointer"
  after turned xdotool click 3 || true
  board_differs dragging turned || fail "the right button did not turn the figure"
  after dropped xdotool mouseup 1 || true
}

piece_dealt() { [[ -n $(find_piece "$1") ]]; }
put_down_the_figure() {
  local cx cy
  shot_until "$1" piece_dealt "$1" || true
  read -r cx cy <<<"$(find_piece "$1")"
  [[ -n $cx ]] || fail "no figure on the board in $1"
  xdotool mousemove --sync $((bx + cx * 25 + 12)) $((by + cy * 25 + 12)) mousedown 1 mouseup 1
}

boxes() { xdotool search --onlyvisible --name "$box_title" 2>/dev/null | grep -vx "$wid"; }
first_box() { boxes | head -1 | grep .; }
# The next box may come up at once: this one is gone once its window is.
not_a_box() { ! boxes | grep -qx "$1"; }
answer() {
  local dialog width
  dialog=$(wait_for 10 first_box) || fail "no message box for '$1'"
  shot_until "$1" || fail "the box for '$1' did not settle"
  width=$(xwininfo -id "$dialog" | awk '/^  Width:/ {print $2}')
  [[ $width == 195 ]] || fail "the box for '$1' is $width pixels wide"
  xdotool windowfocus --sync "$dialog" || true
  xdotool key Return
  wait_for 5 not_a_box "$dialog" || fail "the box for '$1' did not close on Enter"
  xdotool windowfocus --sync "$wid" || true
}

quit_through_menu() {
  xdotool mousemove --sync $((X + 20)) $((Y + menu / 2))
  after "$1" xdotool click 1 || fail "the menu did not open"
  xdotool key Up Return
  xvfb_wait_exit "$game"
}
