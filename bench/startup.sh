#!/usr/bin/env bash
# Start-up time of the game against a bare Qt window with a menu: each program is started
# from the game's run folder (with the shipped sets, if built) and quits as soon as its window
# has been painted (TESSARIN_QUIT_WHEN_SHOWN=1). Under Xvfb when it is installed, otherwise
# on the offscreen platform. Prints the median of each and their ratio.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-21}
game=$build/run/tessarin
bare=$build/bench/bare_window
[[ -x $game && -x $bare ]] || { echo "build $build first (the game and bench/bare_window)"; exit 1; }

source "$root/tests/e2e/xvfb.sh"
if command -v Xvfb >/dev/null; then
  xvfb_start || exit 1
  platform="Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

# Median start-to-painted time of a program in milliseconds.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    TESSARIN_QUIT_WHEN_SHOWN=1 "$1" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

cd "$build/run"
sets=$(find . -maxdepth 1 -name '10[01][0-9].p_g' | wc -l)
median_ms "$bare" >/dev/null # warm the caches
bare_ms=$(median_ms "$bare")
game_ms=$(median_ms "$game")
echo "platform: $platform, set files: $sets, runs: $runs"
echo "bare Qt window with a menu: $bare_ms ms"
echo "Тессарин:                   $game_ms ms"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "ratio game / bare: %.2f\n", g / b}'
