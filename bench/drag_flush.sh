#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drag step with the flush to the X server, under a private Xvfb: today's full repaint
# against the repaint of the held figure's boxes, in paired rounds; prints their ratio.
#   bench/drag_flush.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
program=$build/bench/bench_drag_flush
[[ -x $program ]] || { echo "build $build first (bench/bench_drag_flush)"; exit 1; }
# Room for the window at 200%.
xvfb_screen=1920x1200x24
source "$root/tests/e2e/xvfb.sh"
xvfb_start || exit 1
"$program" "$@"
