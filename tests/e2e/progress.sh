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
source "$(dirname "$0")/screen.sh"
skip_unless Xvfb
need xdotool xwininfo xdpyinfo import

run=$(cd "$1" && pwd)
pack=$2
srcdir=$(cd "$3" && pwd)
shots=${4:-$(mktemp -d)}
mkdir -p "$shots"
[[ -x $run/tessarin ]] || fail "$run/tessarin is not built"

game=""
xvfb_before_exit() { [[ -n $game ]] && kill "$game" 2>/dev/null; }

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

# The message boxes are titled "Vurivovevo", as designed.
box_title='^Vurivovevo$'

# The colours of a few points of the photo panel, which tell the three photos apart.
photo_seen() {
  local x
  for x in 40 150 260; do
    pixel "$1" $((left + x)) $((top + 60))
  done | tr '\n' ' '
}
start_game() { # shot [option]
  "$run/tessarin" "${@:2}" >>"$shots/game.log" 2>&1 &
  game=$!
  wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared"
  game_geometry "$wid"
  xdotool windowfocus --sync "$wid" || true
  shot_until "$1" || fail "the game's window did not settle"
}
quits=0
quit_game() {
  quit_through_menu "menu-$((++quits))"
  [[ ${xvfb_status:-} == 0 ]] || fail "the game did not end well after Игра > Выход: $(cat "$shots/game.log")"
  game=""
}
choose_the_set() {
  local tx ty
  read -r tx ty <<<"$(first_thumbnail)"
  xdotool mousemove --sync "$tx" "$ty" click 1
}
# A pixel of the mark, in the lower right corner of the first thumbnail: black inside its
# white outline, where the thumbnail itself is a photo.
mark_pixel() { pixel "$1" $((left + 5 + 128)) $((top + 5 + 138)); }

cd "$work/sets"
start_game catalogue-first
[[ $(mark_pixel catalogue-first) != "0,0,0" ]] || fail "a mark before anything was won"
choose_the_set
answer shall-we-start
put_down_the_figure level-1
answer you-won
shot_until photo-1 || fail "the photo panel did not settle"
photo1=$(photo_seen photo-1)
answer shall-we-go-on
put_down_the_figure level-2
answer you-won-again
shot_until photo-2 || fail "the photo panel did not settle"
photo2=$(photo_seen photo-2)
answer shall-we-go-on-at-level-2
[[ $photo1 != "$photo2" ]] || fail "the two photos look the same: $photo1"
quit_game
[[ -f $progress ]] || fail "no progress file after two won levels"
grep -q '"level":2' "$progress" || fail "the progress file does not keep level 2: $(cat "$progress")"

# Again: the mark, then the set goes on at level 2 with the last photo, and both earlier ones
# are there to browse.
start_game catalogue-again
[[ $(mark_pixel catalogue-again) == "0,0,0" ]] || fail "no mark on the thumbnail of the set played"
choose_the_set
answer shall-we-go-on-after-the-restart
shot_until continued || fail "the window did not settle"
[[ $(photo_seen continued) == "$photo2" ]] || fail "the set did not go on with the last photo earned"
after browsed-back-1 xdotool key Next || fail "Page Down changed nothing"
[[ $(photo_seen browsed-back-1) == "$photo1" ]] || fail "Page Down did not show the first photo earned"
after browsed-back-0 xdotool key Next || fail "Page Down changed nothing the second time"
photo0=$(photo_seen browsed-back-0)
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
start_game() { # shot [option]
  "${tracer[@]}" "$run/tessarin" "${@:2}" >>"$shots/game.log" 2>&1 &
  game=$!
  wid=$(wait_window '^ТЕССАРИН$') || fail "no window titled ТЕССАРИН appeared"
  game_geometry "$wid"
  xdotool windowfocus --sync "$wid" || true
  shot_until "$1" || fail "the game's window did not settle"
}
start_game catalogue-no-save --no-save
[[ $(mark_pixel catalogue-no-save) != "0,0,0" ]] || fail "a mark with --no-save"
choose_the_set
answer shall-we-start-no-save
shot_until no-save piece_dealt no-save || fail "no level dealt with --no-save"
[[ $(photo_seen no-save) == "$photo0" ]] || fail "--no-save did not begin at the first photo"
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
