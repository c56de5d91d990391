#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the game with a progress file of many sets against start-up without one: to
# the first painted frame, each run started by bench/timed_start (as bench/startup.sh does),
# in paired rounds (every other round in the opposite order), with the shipped sets. The
# progress file holds COUNT sets (by default 10,000), each with a best time for three levels,
# the shipped sets among them. Printed: the median and spread of the paired ratios.
#   bench/progress_startup.sh [BUILD_DIR] [ROUNDS] [COUNT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-11}
count=${3:-10000}
game=$build/run/tessarin
launch=$build/bench/timed_start
for program in "$game" "$launch"; do
  [[ -x $program ]] || { echo "build $build first (the game and bench/timed_start)"; exit 1; }
done

source "$root/tests/e2e/xvfb.sh"
if command -v Xvfb >/dev/null; then
  xvfb_start || exit 1
  platform="Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

# No player sets; the progress as the game writes it (compact, keys in order).
export XDG_DATA_HOME=$xvfb_runtime/data
none=$xvfb_runtime/none
full=$xvfb_runtime/full
mkdir -p "$none" "$full/tessarin"
awk -v n="$count" 'BEGIN {
  srand(28); printf "{\"sets\":["
  for (i = 0; i < n; i++) {
    key = sprintf("%08x%08x", i * 2654435761 % 4294967296, int(rand() * 4294967296))
    printf "%s{\"best\":[", i ? "," : ""
    for (l = 0; l < 3; l++)
      printf "%s{\"level\":%d,\"moves\":%d,\"ms\":%d}", l ? "," : "", l, 10 + l, 30000 + i + l
    printf "],\"fullVictories\":0,\"level\":3,\"levels\":8,\"name\":\"player-%05d.p_g\",\"resetAt\":0,\"set\":\"%s\"}", i, key
  }
  print "],\"version\":1}" }' >"$full/tessarin/progress.json"
bytes=$(stat -c %s "$full/tessarin/progress.json")

time_to_paint() {
  local state=$1 out started painted
  out=$(XDG_STATE_HOME=$state TESSARIN_QUIT_WHEN_SHOWN=1 "$launch" "$game" 2>/dev/null)
  started=$(awk '$1 == "started" {print $2}' <<<"$out")
  painted=$(awk '$1 == "painted-monotonic" {print $2}' <<<"$out")
  [[ -n $started && -n $painted ]] || { echo "FAIL: the game did not report its first frame" >&2; exit 1; }
  echo $(((painted - started) / 1000))
}

cd "$build/run"
for _ in 1 2; do time_to_paint "$none" >/dev/null; time_to_paint "$full" >/dev/null; done
results=$xvfb_runtime/results
: >"$results"
for round in $(seq "$rounds"); do
  if ((round % 2)); then
    a=$(time_to_paint "$none"); b=$(time_to_paint "$full")
  else
    b=$(time_to_paint "$full"); a=$(time_to_paint "$none")
  fi
  echo "$a $b" >>"$results"
done
# The file is never rewritten by a start: it is the same after every round.
[[ $(stat -c %s "$full/tessarin/progress.json") == "$bytes" ]] || { echo "FAIL: the progress file changed"; exit 1; }

summary() {
  sort -g | awk -v scale="$1" -v fmt="$2" '{a[NR] = $1 * scale}
    function q(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return a[f] + (i - f) * (a[f + 1 < NR ? f + 1 : NR] - a[f]) }
    END { printf fmt " (quartiles " fmt " to " fmt ", range " fmt " to " fmt ")\n", q(0.5), q(0.25), q(0.75), a[1], a[NR] }'
}
echo "platform: $platform, progress file: $count sets, $bytes bytes, rounds: $rounds"
printf '%-34s %s' "without a progress file:" "$(awk '{print $1}' "$results" | summary 0.001 '%.1f ms')"
echo
printf '%-34s %s' "with it:" "$(awk '{print $2}' "$results" | summary 0.001 '%.1f ms')"
echo
printf '%-34s %s' "ratio, with to without (paired):" "$(awk '{print $2 / $1}' "$results" | summary 1 '%.3f')"
echo
