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
xvfb_before_exit() { [[ -n $game ]] && xvfb_kill "$game"; }

source "$(dirname "$0")/progress-steps.sh"
work=$xvfb_runtime/work
mkdir -p "$work/sets"
progress_make_set "$pack" "$srcdir" "$work/sets/1000.p_g"
progress=$XDG_STATE_HOME/tessarin/progress.json
xvfb_start || exit 1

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
cd "$work/sets"
progress_win_two_levels
progress_go_on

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
