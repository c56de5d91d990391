#!/usr/bin/env bash
# Start-up time of the game against a bare Qt window with a menu, to the first painted frame:
# each program is started from the game's run folder and quits once its window has been painted
# (TESSARIN_QUIT_WHEN_SHOWN=1), printing when that was. Three programs per round, one after the
# other: the bare window, the game with the shipped sets, and the game with 100 player sets of
# 8 photos each besides (made here, in the player set folder of a private XDG_DATA_HOME). Each
# round gives a pair of ratios; the script prints their median with the quartiles and the
# extremes, and the cost of one player set. Under Xvfb when it is installed, otherwise offscreen.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-21}
game=$build/run/tessarin
bare=$build/bench/bare_window
pack=$build/tools/pack/tessarin-pack
for program in "$game" "$bare" "$pack"; do
  [[ -x $program ]] || { echo "build $build first (the game, bench/bare_window, tessarin-pack)"; exit 1; }
done

source "$root/tests/e2e/xvfb.sh"
if command -v Xvfb >/dev/null; then
  xvfb_start || exit 1
  platform="Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

# The player sets: one set of 8 shipped photos, under 100 names.
empty_data=$xvfb_runtime/no-player-sets
player_data=$xvfb_runtime/player-sets
player_sets=$player_data/tessarin/sets
mkdir -p "$empty_data" "$player_sets"
mapfile -t photos < <(find "$root/content" -name 'photo-*.jpg' | sort | head -8)
[[ ${#photos[@]} -eq 8 ]] || { echo "need 8 photos under content/"; exit 1; }
printf '3 4 5 6 7 8 9 10\n' >"$xvfb_runtime/counts.txt"
"$pack" build --out "$xvfb_runtime/player.p_g" --thumbnail "$root/content/1000/thumbnail.jpg" \
  --pattern "$root/content/1000/pattern.txt" --counts "$xvfb_runtime/counts.txt" "${photos[@]}" >/dev/null
for i in $(seq -w 0 99); do
  cp "$xvfb_runtime/player.p_g" "$player_sets/player-$i.p_g"
done
player_bytes=$(stat -c %s "$xvfb_runtime/player.p_g")

# Microseconds from the start of the program to its first painted frame.
time_to_paint() {
  local data=$1 program=$2 start painted
  start=${EPOCHREALTIME/./}
  painted=$(XDG_DATA_HOME=$data TESSARIN_QUIT_WHEN_SHOWN=1 "$program" 2>/dev/null |
    awk '$1 == "painted" {print $2}')
  [[ -n $painted ]] || { echo "FAIL: $program did not report its first frame" >&2; exit 1; }
  echo $((painted / 1000 - start))
}

cd "$build/run"
sets=$(find . -maxdepth 1 -name '10[01][0-9].p_g' | wc -l)
for _ in 1 2 3; do # warm the caches
  time_to_paint "$empty_data" "$bare" >/dev/null
  time_to_paint "$player_data" "$game" >/dev/null
done
results=$xvfb_runtime/results
: >"$results"
for round in $(seq "$rounds"); do
  # Every other round in the opposite order, so that neither program always goes first.
  if ((round % 2)); then
    b=$(time_to_paint "$empty_data" "$bare")
    g=$(time_to_paint "$empty_data" "$game")
    p=$(time_to_paint "$player_data" "$game")
  else
    p=$(time_to_paint "$player_data" "$game")
    g=$(time_to_paint "$empty_data" "$game")
    b=$(time_to_paint "$empty_data" "$bare")
  fi
  echo "$b $g $p" >>"$results"
done

echo "platform: $platform, shipped set files: $sets, player sets: 100 of $player_bytes bytes" \
  "(8 photos each), rounds: $rounds"
# Median, quartiles and extremes of one column of numbers.
summary() {
  sort -g | awk -v scale="$1" -v fmt="$2" '{a[NR] = $1 * scale}
    function q(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return a[f] + (i - f) * (a[f + 1 < NR ? f + 1 : NR] - a[f]) }
    END { printf fmt " (quartiles " fmt " to " fmt ", range " fmt " to " fmt ")\n", q(0.5), q(0.25), q(0.75), a[1], a[NR] }'
}
printf 'bare Qt window with a menu:        %s' "$(awk '{print $1}' "$results" | summary 0.001 '%.1f ms')"
echo
printf 'Тессарин, shipped sets:           %s' "$(awk '{print $2}' "$results" | summary 0.001 '%.1f ms')"
echo
printf 'Тессарин, with 100 player sets:   %s' "$(awk '{print $3}' "$results" | summary 0.001 '%.1f ms')"
echo
printf 'ratio game / bare:                %s' "$(awk '{print $2 / $1}' "$results" | summary 1 '%.3f')"
echo
printf 'ratio game with 100 sets / bare:  %s' "$(awk '{print $3 / $1}' "$results" | summary 1 '%.3f')"
echo
printf 'cost of one player set:           %s' "$(awk '{print ($3 - $2) / 100}' "$results" | summary 1 '%.0f µs')"
echo
