#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game remembers its player, played under Xvfb with xdotool as a player would: a set of
# three photos whose pattern is one cell (putting the one figure down wins). Wins two levels,
# quits, starts again: the thumbnail carries the mark of two levels won, the choice goes on at
# level 2 with "Продолжим?" showing the last photo earned, and Page Down browses back to both
# earned photos. Then a whole game with --no-save under strace: the designed game from its
# first level, and nothing made or opened for writing under the home, XDG or working folders.
# Screenshots of each step stay in SHOT_DIR.
#   progress.sh RUN_DIR PACK SOURCE_DIR [SHOT_DIR]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
for tool in xdotool xwininfo xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
convert=/usr/bin/convert

run=$(cd "$1" && pwd)
pack=$2
srcdir=$(cd "$3" && pwd)
shots=${4:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin ]] || { echo "FAIL: $run/tessarin is not built"; exit 1; }

source "$(dirname "$0")/xvfb.sh"
game=""
xvfb_before_exit() { [[ -n $game ]] && kill "$game" 2>/dev/null; }
fail() { echo "FAIL: $*"; exit 1; }

# The set: one pattern cell, three levels of one figure, three different photos.
work=$xvfb_runtime/work
mkdir -p "$work/sets"
{
  for y in $(seq 0 17); do
    if ((y == 8)); then echo "......#........."; else echo "................"; fi
  done
} >"$work/pattern.txt"
printf '1\n1\n1\n' >"$work/counts.txt"
mapfile -t photos < <(find "$srcdir/content" -name 'photo-*.jpg' | sort | head -3)
env -u TESSARIN_CONTENT_KEY "$pack" build --out "$work/sets/1000.p_g" --fit \
  --thumbnail "$srcdir/content/1000/thumbnail.jpg" --pattern "$work/pattern.txt" \
  --counts "$work/counts.txt" "${photos[@]}" >/dev/null || fail "the set maker could not make the test's set"
progress=$XDG_STATE_HOME/tessarin/progress.json
xvfb_start || exit 1

shot() { import -window root "$shots/$1.png"; }
pixel() { $convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:; }
width_of() { xwininfo -id "$1" | awk '/^  Width:/ {print $2}'; }
# The message boxes are titled "Vurivovevo", as designed; the game's window is left out by its
# id all the same.
boxes() { xdotool search --onlyvisible --name '^Vurivovevo$' 2>/dev/null | grep -vx "$wid"; }
box() {
  for _ in $(seq 200); do
    boxes | head -1 && return 0
    sleep 0.05
  done
  return 1
}
# The next box may come up at once: wait for this one's window to go.
box_gone() {
  for _ in $(seq 100); do
    boxes | grep -qx "$1" || return 0
    sleep 0.05
  done
  return 1
}
# Answers the message box that must be up now; its name is the step's screenshot.
answer() {
  local dialog
  dialog=$(box) || fail "no message box for '$1'"
  sleep 0.2
  shot "$1"
  [[ $(width_of "$dialog") == 195 ]] || fail "the box for '$1' is $(width_of "$dialog") pixels wide"
  xdotool windowfocus --sync "$dialog" || true
  xdotool key Return
  box_gone "$dialog" || fail "the box for '$1' did not close on Enter"
  xdotool windowfocus --sync "$wid" || true
}
# The first cell of the board whose middle is a figure's blue, as "X Y" (one pixel a cell).
figure_cell() {
  $convert "$shots/$1.png" -crop "400x450+$bx+$by" +repage -define sample:offset=50 \
    -sample '16x18!' -depth 8 txt:- | awk -F'[,: ]+' '/#00AEEF/ && !n++ {print $1, $2}'
}
# Presses and releases the left button on the one figure of the board, once it is drawn.
put_down_the_figure() {
  local cell="" px py
  # The level before may still show its last figure for a moment.
  sleep 0.3
  for _ in $(seq 100); do
    shot "$1"
    cell=$(figure_cell "$1")
    [[ -n $cell ]] && break
    sleep 0.1
  done
  [[ -n $cell ]] || fail "no figure on the board in $1"
  read -r cx cy <<<"$cell"
  px=$((bx + cx * 25 + 12)) py=$((by + cy * 25 + 12))
  xdotool mousemove --sync "$px" "$py" mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# The colours of a few points of the photo panel, which tell the three photos apart.
photo_seen() {
  local x
  for x in 40 150 260; do
    pixel "$1" $((X + 411 + 2 + x)) $((Y + menu + 2 + 60))
  done | tr '\n' ' '
}
# Whether the photo panel comes to show $2 (a screenshot named $1 at each look).
photo_becomes() {
  for _ in $(seq 50); do
    shot "$1"
    [[ $(photo_seen "$1") == "$2" ]] && return 0
    sleep 0.1
  done
  return 1
}
start_game() {
  "$run/tessarin" "$@" >>"$shots/game.log" 2>&1 &
  game=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
    fail "no window titled ТЕССАРИН appeared"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  menu=$((HEIGHT - 456))
  bx=$((X + 5))
  by=$((Y + menu + 2))
  xdotool windowfocus --sync "$wid" || true
  sleep 0.5
}
quit_game() {
  xdotool mousemove --sync $((X + 20)) $((Y + menu / 2)) click 1
  sleep 0.3
  xdotool key Up Return
  xvfb_wait_exit "$game"
  [[ ${xvfb_status:-} == 0 ]] || fail "the game did not end well after Игра > Выход: $(cat "$shots/game.log")"
  game=""
}
choose_the_set() { xdotool mousemove --sync $((X + 411 + 2 + 5 + 70)) $((Y + menu + 2 + 5 + 70)) click 1; }
# A pixel of the mark, in the lower right corner of the first thumbnail: black inside its
# white outline, where the thumbnail itself is a photo.
mark_pixel() { pixel "$1" $((X + 411 + 2 + 5 + 128)) $((Y + menu + 2 + 5 + 138)); }

cd "$work/sets"
start_game
shot catalogue-first
[[ $(mark_pixel catalogue-first) != "0,0,0" ]] || fail "a mark before anything was won"
choose_the_set
answer shall-we-start
put_down_the_figure level-1
answer you-won
sleep 0.2
shot photo-1
photo1=$(photo_seen photo-1)
answer shall-we-go-on
put_down_the_figure level-2
answer you-won-again
sleep 0.2
shot photo-2
photo2=$(photo_seen photo-2)
answer shall-we-go-on-at-level-2
[[ $photo1 != "$photo2" ]] || fail "the two photos look the same: $photo1"
quit_game
[[ -f $progress ]] || fail "no progress file after two won levels"
grep -q '"level":2' "$progress" || fail "the progress file does not keep level 2: $(cat "$progress")"

# Again: the mark, then the set goes on at level 2 with the last photo, and both earlier ones
# are there to browse.
start_game
shot catalogue-again
[[ $(mark_pixel catalogue-again) == "0,0,0" ]] || fail "no mark on the thumbnail of the set played"
choose_the_set
answer shall-we-go-on-after-the-restart
photo_becomes continued "$photo2" || fail "the set did not go on with the last photo earned"
xdotool key Next
photo_becomes browsed-back-1 "$photo1" || fail "Page Down did not show the first photo earned"
xdotool key Next
for _ in $(seq 50); do
  shot browsed-back-0
  photo0=$(photo_seen browsed-back-0)
  [[ $photo0 != "$photo1" ]] && break
  sleep 0.1
done
[[ $photo0 != "$photo1" && $photo0 != "$photo2" ]] || fail "Page Down did not show the set's first photo"
quit_game

# --no-save, a whole game without F1 under strace: as designed, the first level with
# "Начнем игру?", and nothing made or opened for writing in the home, XDG or working folder.
before=$(cat "$progress")
trace=$xvfb_runtime/trace
if command -v strace >/dev/null && strace -f -o /dev/null true 2>/dev/null; then
  tracer=(strace -f -e trace=%file -o "$trace")
  # LeakSanitizer cannot run under ptrace; the sanitizer build checks leaks in the other runs.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
else
  echo "strace cannot trace here: the files of the run are not checked"
  tracer=()
fi
export HOME=$xvfb_runtime/home
mkdir -p "$HOME"
start_game() {
  "${tracer[@]}" "$run/tessarin" "$@" >>"$shots/game.log" 2>&1 &
  game=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^ТЕССАРИН$' | head -1) ||
    fail "no window titled ТЕССАРИН appeared"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  menu=$((HEIGHT - 456))
  bx=$((X + 5))
  by=$((Y + menu + 2))
  xdotool windowfocus --sync "$wid" || true
  sleep 0.5
}
start_game --no-save
shot catalogue-no-save
[[ $(mark_pixel catalogue-no-save) != "0,0,0" ]] || fail "a mark with --no-save"
choose_the_set
answer shall-we-start-no-save
photo_becomes no-save "$photo0" || fail "--no-save did not begin at the first photo"
for level in 1 2; do
  put_down_the_figure no-save-level-$level
  answer no-save-won-$level
  answer no-save-go-on-$level
done
put_down_the_figure no-save-level-3
answer no-save-full-victory
answer no-save-again
xdotool key F8
answer no-save-given-up
answer no-save-go-on-after-giving-up
quit_game
[[ $(cat "$progress") == "$before" ]] || fail "--no-save changed the progress file"
if ((${#tracer[@]})); then
  # Every call that makes, changes or opens for writing a file in those folders.
  # (a relative name is in the working folder; the first quoted argument is the name)
  written=$(grep -E '^[0-9]+ +(open|openat|creat|mkdir|mkdirat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|truncate|chmod|fchmodat|utimensat)\(' "$trace" |
    grep -E '^[0-9]+ +(creat|mkdir|rename|link|symlink|unlink|truncate|chmod|fchmodat|utimensat)|O_WRONLY|O_RDWR|O_CREAT' |
    grep -v ' = -1 ' |
    grep -E "^[^\"]*\"($HOME|$XDG_CONFIG_HOME|$XDG_STATE_HOME|$XDG_DATA_HOME|$work|[^/\"])" || true)
  [[ -z $written ]] || fail "with --no-save the game wrote: $written"
  grep -q 'progress.json\|settings.json' "$trace" && fail "with --no-save the game looked at its files: $(grep 'progress.json\|settings.json' "$trace")"
fi
echo "won two levels, started again and went on at level 2 with both photos browsable; --no-save wrote nothing; screenshots in $shots"
