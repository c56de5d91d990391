#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --version and --help of the programs, without a display:   cli.sh GAME PACK VERSION EDITOR
set -euo pipefail
game=$1 pack=$2 version=$3 editor=${4:-}
source "$(dirname "$0")/../support/fail.sh"

[[ $("$game" --version) == "tessarin $version" ]] || fail "tessarin --version: $("$game" --version)"
[[ $("$game" -v) == "tessarin $version" ]] || fail "tessarin -v"
help=$("$game" --help)
grep -q '^Usage: tessarin \[options\] \[SET.p_g\]$' <<<"$help" || fail "tessarin --help: $help"
grep -q -- '--version' <<<"$help" || fail "tessarin --help names no --version"
# Help wins over anything else on the line, even an option Qt would have taken.
"$game" -style fusion --help >/dev/null || fail "tessarin -style fusion --help"
# An option of the game's own without its value is refused before any display is needed.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --language 2>&1) || status=$?
[[ $status == 2 && $out == *"Missing value"* ]] || fail "tessarin --language: $status $out"
[[ $("$pack" --version) == "tessarin-pack $version" ]] || fail "tessarin-pack --version: $("$pack" --version)"
"$pack" --help | grep -q -- '--version' || fail "tessarin-pack --help names no --version"
if [[ -n $editor ]]; then
  [[ $("$editor" --version) == "tessarin-editor $version" ]] ||
    fail "tessarin-editor --version: $("$editor" --version)"
  help=$("$editor" --help)
  grep -q '^Usage: tessarin-editor \[options\] \[SET.p_g\]$' <<<"$help" || fail "tessarin-editor --help: $help"
  grep -q -- '--language <CODE>' <<<"$help" || fail "tessarin-editor --help names no --language"
  status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$editor" --language 2>&1) || status=$?
  [[ $status == 2 && $out == *"Missing value"* ]] || fail "tessarin-editor --language: $status $out"
fi
echo "the programs answer --help and --version"
