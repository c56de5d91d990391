#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and the workshop through AT-SPI under Xvfb, in a D-Bus session of their own: a level
# won with the keyboard by reading the board as a screen reader does, and every control named in
# each shipped language (atspi.py).
#   atspi.sh RUN_DIR LANGUAGE...
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
for tool in xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: python3-pyatspi is missing (scripts/bootstrap installs it)"; exit 1; }
run=$(cd "$1" && pwd)
shift
script=$(cd "$(dirname "$0")" && pwd)/atspi.py
source "$(dirname "$0")/xvfb.sh"
xvfb_start || exit 1
dbus-run-session -- /usr/bin/python3 "$script" "$run" "$@"
