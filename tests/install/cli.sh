#!/usr/bin/env bash
# --version and --help of both programs, without a display:   cli.sh GAME PACK VERSION
set -euo pipefail
game=$1 pack=$2 version=$3
fail() { echo "FAIL: $*"; exit 1; }

[[ $("$game" --version) == "tessarin $version" ]] || fail "tessarin --version: $("$game" --version)"
[[ $("$game" -v) == "tessarin $version" ]] || fail "tessarin -v"
help=$("$game" --help)
grep -q '^Usage: tessarin \[options\]$' <<<"$help" || fail "tessarin --help: $help"
grep -q -- '--version' <<<"$help" || fail "tessarin --help names no --version"
# Help wins over anything else on the line, even an option Qt would have taken.
"$game" -style fusion --help >/dev/null || fail "tessarin -style fusion --help"
[[ $("$pack" --version) == "tessarin-pack $version" ]] || fail "tessarin-pack --version: $("$pack" --version)"
"$pack" --help | grep -q -- '--version' || fail "tessarin-pack --help names no --version"
echo "both programs answer --help and --version"
