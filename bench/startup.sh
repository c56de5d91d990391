#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of the game against a bare Qt window with a menu, to the first
# painted frame: each program is started from the game's run folder by bench/timed_start,
# which reads the monotonic clock and becomes the program; the program quits once its window
# has been painted (TESSARIN_QUIT_WHEN_SHOWN=1), printing the monotonic clock of that moment.
# A round starts the bare window and the game with the shipped sets only and with 100, 1,000
# and 10,000 player sets besides (one set of 8 photos under that many names, hard links in the
# player set folder of a private XDG_DATA_HOME), every other round in the opposite order.
# Each round gives a ratio to the bare window for each count, and the cost of one player set
# as the slope of the round's times over the counts (least squares). Printed are medians with
# quartiles and extremes. The peak RSS comes from /usr/bin/time, in a few rounds of its own,
# the game's with every set read (TESSARIN_QUIT_WHEN_LOADED=1).
# Under Xvfb when it is installed, otherwise offscreen.
#   bench/startup.sh [--language CODE] [BUILD_DIR] [ROUNDS] [COUNTS...]
# (counts by default 100 1000 10000; 0 alone: the shipped sets only). --language plays the game
# in that language (zh_CN: its own font for the Chinese script).
set -euo pipefail
game_args=()
if [[ ${1:-} == --language ]]; then
  game_args=(--language "$2")
  shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-11}
shift $(($# > 2 ? 2 : $#))
counts=("$@")
((${#counts[@]})) || counts=(100 1000 10000)
[[ ${counts[*]} == 0 ]] && counts=()
game=$build/run/tessarin
bare=$build/bench/bare_window
launch=$build/bench/timed_start
pack=$build/tools/pack/tessarin-pack
for program in "$game" "$bare" "$launch" "$pack"; do
  [[ -x $program ]] || { echo "build $build first (the game, bench/bare_window, bench/timed_start, tessarin-pack)"; exit 1; }
done

source "$root/tests/e2e/xvfb.sh"
if command -v Xvfb >/dev/null; then
  xvfb_start || exit 1
  platform="Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

# The player sets: one set of 8 shipped photos, under many names.
empty_data=$xvfb_runtime/no-player-sets
mkdir -p "$empty_data"
mapfile -t photos < <(find "$root/content" -name 'photo-*.jpg' | sort | head -8)
[[ ${#photos[@]} -eq 8 ]] || { echo "need 8 photos under content/"; exit 1; }
printf '3 4 5 6 7 8 9 10\n' >"$xvfb_runtime/counts.txt"
"$pack" build --out "$xvfb_runtime/player.p_g" --thumbnail "$root/content/1000/thumbnail.jpg" \
  --pattern "$root/content/1000/pattern.txt" --counts "$xvfb_runtime/counts.txt" "${photos[@]}" >/dev/null
player_bytes=$(stat -c %s "$xvfb_runtime/player.p_g")
for n in "${counts[@]}"; do
  folder=$xvfb_runtime/sets-$n/tessarin/sets
  mkdir -p "$folder"
  for ((i = 0; i < n; i++)); do
    ln "$xvfb_runtime/player.p_g" "$folder/player-$(printf %05d "$i").p_g"
  done
done
data_for() { [[ $1 == 0 ]] && echo "$empty_data" || echo "$xvfb_runtime/sets-$1"; }

# Microseconds from the start of the program to its first painted frame.
time_to_paint() {
  local data=$1 program=$2 out started painted
  local args=()
  [[ $program == "$game" ]] && args=("${game_args[@]}")
  out=$(XDG_DATA_HOME=$data TESSARIN_QUIT_WHEN_SHOWN=1 "$launch" "$program" "${args[@]}" 2>/dev/null)
  started=$(awk '$1 == "started" {print $2}' <<<"$out")
  painted=$(awk '$1 == "painted-monotonic" {print $2}' <<<"$out")
  [[ -n $started && -n $painted ]] || { echo "FAIL: $program did not report its first frame" >&2; exit 1; }
  echo $(((painted - started) / 1000))
}
# Peak RSS in KiB: the bare window once painted, the game once every set is in its catalogue
# (the window shows before the last of many sets are read).
peak_rss() {
  local data=$1 program=$2 quit=TESSARIN_QUIT_WHEN_SHOWN
  [[ $program == "$game" ]] && quit=TESSARIN_QUIT_WHEN_LOADED
  local args=()
  [[ $program == "$game" ]] && args=("${game_args[@]}")
  env XDG_DATA_HOME="$data" "$quit=1" /usr/bin/time -f 'rss %M' "$program" "${args[@]}" 2>&1 >/dev/null |
    awk '$1 == "rss" {print $2}'
}

cd "$build/run"
sets=$(find . -maxdepth 1 -name '10[01][0-9].p_g' | wc -l)
all=(0 "${counts[@]}")
for _ in 1 2; do # warm the caches
  time_to_paint "$empty_data" "$bare" >/dev/null
  for n in "${all[@]}"; do time_to_paint "$(data_for "$n")" "$game" >/dev/null; done
done
results=$xvfb_runtime/results
rss=$xvfb_runtime/rss
: >"$results"
: >"$rss"
for round in $(seq "$rounds"); do
  # Every other round in the opposite order, so that no program always goes first.
  declare -A t=()
  if ((round % 2)); then
    t[bare]=$(time_to_paint "$empty_data" "$bare")
    for n in "${all[@]}"; do t[$n]=$(time_to_paint "$(data_for "$n")" "$game"); done
  else
    for ((i = ${#all[@]} - 1; i >= 0; i--)); do
      n=${all[i]}
      t[$n]=$(time_to_paint "$(data_for "$n")" "$game")
    done
    t[bare]=$(time_to_paint "$empty_data" "$bare")
  fi
  line="${t[bare]}"
  for n in "${all[@]}"; do line+=" ${t[$n]}"; done
  echo "$line" >>"$results"
  unset t
done
for _ in 1 2 3; do
  line=$(peak_rss "$empty_data" "$bare")
  for n in "${all[@]}"; do line+=" $(peak_rss "$(data_for "$n")" "$game")"; done
  echo "$line" >>"$rss"
done

echo "platform: $platform, game arguments: ${game_args[*]:-none}, shipped set files: $sets, player sets: ${counts[*]:-none} of $player_bytes bytes" \
  "(8 photos each, hard links to one file), rounds: $rounds"
# Median, quartiles and extremes of one column of numbers.
summary() {
  sort -g | awk -v scale="$1" -v fmt="$2" '{a[NR] = $1 * scale}
    function q(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return a[f] + (i - f) * (a[f + 1 < NR ? f + 1 : NR] - a[f]) }
    END { printf fmt " (quartiles " fmt " to " fmt ", range " fmt " to " fmt ")\n", q(0.5), q(0.25), q(0.75), a[1], a[NR] }'
}
# Least-squares slope of columns 3.. (the game with 0, then counts[] player sets) over the counts.
slope() {
  awk -v xs="0 ${counts[*]}" -v first="$1" '{n = split(xs, x, " "); sx = sy = sxx = sxy = 0
    for (i = 1; i <= n; i++) { y = $(first + i - 1); sx += x[i]; sy += y; sxx += x[i] * x[i]; sxy += x[i] * y }
    print (n * sxy - sx * sy) / (n * sxx - sx * sx) }'
}
printf '%-36s %s' "bare Qt window with a menu:" "$(awk '{print $1}' "$results" | summary 0.001 '%.1f ms')"
echo
col=2
for n in "${all[@]}"; do
  label=$([[ $n == 0 ]] && echo "shipped sets" || echo "$n player sets")
  printf '%-36s %s' "Тессарин, $label:" "$(awk -v c=$col '{print $c}' "$results" | summary 0.001 '%.1f ms')"
  echo
  printf '%-36s %s' "  ratio to bare (paired):" "$(awk -v c=$col '{print $c / $1}' "$results" | summary 1 '%.3f')"
  echo
  ((col += 1))
done
if ((${#counts[@]})); then
  printf '%-36s %s' "cost of one player set (slope):" "$(slope 2 <"$results" | summary 1 '%.1f µs')"
  echo
fi
printf '%-36s %s' "peak RSS, bare window:" "$(awk '{print $1}' "$rss" | summary 1 '%.0f KiB')"
echo
col=2
for n in "${all[@]}"; do
  label=$([[ $n == 0 ]] && echo "shipped sets" || echo "$n player sets")
  printf '%-36s %s' "peak RSS, $label:" "$(awk -v c=$col '{print $c}' "$rss" | summary 1 '%.0f KiB')"
  echo
  printf '%-36s %s' "  ratio to bare:" "$(awk -v c=$col '{print $c / $1}' "$rss" | summary 1 '%.2f')"
  echo
  ((col += 1))
done
if ((${#counts[@]})); then
  printf '%-36s %s' "memory of one player set (slope):" "$(slope 2 <"$rss" | summary 1 '%.1f KiB')"
  echo
fi
