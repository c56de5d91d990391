#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows set maker reads every shipped set as the Linux one does: `tessarin-pack.exe info`
# prints the same, line endings aside.
#   pack-info.sh WINE_RUN FOLDER LINUX_PACK   (FOLDER: the unpacked zip's, with tessarin-pack.exe)
set -euo pipefail
wine_run=$1
folder=$2
linux_pack=$3
source "$(dirname "$0")/../support/fail.sh"
cd "$folder"
sets=(*.p_g)
[[ ${#sets[@]} == 12 ]] || fail "${#sets[@]} sets in $folder, not 12"
for set in "${sets[@]}"; do
  linux=$("$linux_pack" info "$set")
  windows=$("$wine_run" ./tessarin-pack.exe info "$set" | tr -d '\r')
  [[ -n $linux ]] || fail "the Linux set maker printed nothing for $set"
  [[ $windows == "$linux" ]] || fail "tessarin-pack.exe info $set differs: $(diff <(echo "$linux") <(echo "$windows") | head -5)"
done
echo "tessarin-pack.exe info matches the Linux set maker on ${#sets[@]} sets"
