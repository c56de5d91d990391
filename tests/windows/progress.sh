#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game remembers its player under Wine, with the steps of tests/e2e/progress.sh: the
# unpacked zip's game, its first set replaced by one of a single cell, for the player "Андрей"
# in a fresh prefix. Wins two levels, quits: the progress is in %APPDATA%\Tessarin\progress.json
# (a path that is not ASCII) and nowhere else; started again, the thumbnail carries the mark,
# the set goes on at level 2 with "Продолжим?" and Page Down browses both earned photos.
#   progress.sh ZIP PACK [SHOT_DIR]     (PACK: the Linux set maker)
set -euo pipefail
zip=$(realpath "$1")
pack=$(realpath "$2")
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/screen.sh"
source "$here/../e2e/progress-steps.sh"
bootstrap="scripts/bootstrap --windows"
need Xvfb xdotool xwininfo wine unzip import localedef
game=""
xvfb_before_exit() {
  [[ -n $game ]] && xvfb_kill "$game"
  wineserver -k 2>/dev/null || true
}
xvfb_start || exit 1

# Wine names the user's folder after USER; the locale is made here, the machine need not have it.
user='Андрей'
locales=$xvfb_runtime/locale
mkdir -p "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>/dev/null ||
  [[ -e $locales/ru_RU.UTF-8/LC_CTYPE ]] || fail "cannot make the locale ru_RU.UTF-8"
export LOCPATH=$locales LANG=ru_RU.UTF-8 USER=$user HOME=$xvfb_runtime/home
export WINEPREFIX=$xvfb_runtime/wine WINEDEBUG=-all
mkdir -p "$HOME"
# The game must find its own place on Windows, not the folders xvfb.sh gives a Linux game.
unset XDG_STATE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
LC_ALL=$LANG wineboot --init >/dev/null 2>&1 || fail "Wine made no prefix"
wineserver -w
appdata=$WINEPREFIX/drive_c/users/$user/AppData/Roaming
[[ -d $appdata ]] || fail "no profile folder $appdata"
progress=$appdata/Tessarin/progress.json

unzip -q "$zip" -d "$xvfb_runtime/unpacked"
folder=$(echo "$xvfb_runtime/unpacked"/tessarin-*)
[[ -f $folder/tessarin.exe ]] || fail "no tessarin.exe in the zip's folder"
progress_make_set "$pack" "$here/../.." "$folder/1000.p_g"
mkdir "$xvfb_runtime/elsewhere"
cd "$xvfb_runtime/elsewhere"

start_game() { # shot [option]
  LC_ALL=$LANG wine "$folder/tessarin.exe" --language ru "${@:2}" >>"$shots/game.log" 2>&1 &
  game=$!
  wid=$(wait_window '^ТЕССАРИН$' 60) || fail "no window titled ТЕССАРИН appeared: $(cat "$shots/game.log")"
  game_geometry "$wid"
  xdotool windowfocus --sync "$wid" || true
  shot_until "$1" thumbnails_seen "$1" 1 || fail "the catalogue did not show its thumbnails"
}
quits=0
quit_game() {
  quit_through_menu "menu-$((++quits))"
  [[ -n ${xvfb_status:-} ]] || xvfb_wait_exit "$game"
  [[ ${xvfb_status:-} == 0 ]] || fail "the game did not end well after Игра > Выход: $(cat "$shots/game.log")"
  game=""
  wineserver -w
}

progress_win_two_levels
# Only there: not under a mangled user name, nor in the program's, the home or the working folder.
others=$(find "$WINEPREFIX/drive_c" "$folder" "$HOME" "$xvfb_runtime/elsewhere" -name progress.json | grep -vxF "$progress" || true)
[[ -z $others ]] || fail "progress kept elsewhere too: $others"
progress_go_on
echo "under Wine, $user: won two levels, progress.json kept in %APPDATA%\\Tessarin only, went on at level 2 with both photos browsable; screenshots in $shots"
