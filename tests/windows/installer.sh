#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer in a fresh Wine prefix on Xvfb: /S installs silently into Program Files, with
# the Start-menu entries and the uninstaller listed in Apps; the game starts from its
# Start-menu entry (in the display language: English for Wine's en-US); the uninstaller's /S
# removes everything the installer put there.
#   installer.sh SETUP.exe [SHOT_DIR]
set -euo pipefail
setup=$(realpath "$1")
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../e2e/screen.sh"
game=""
xvfb_before_exit() {
  [[ -n $game ]] && kill "$game" 2>/dev/null
  wineserver -k 2>/dev/null || true
}
export WINEPREFIX=$xvfb_runtime/wine WINEDEBUG=-all
xvfb_start || exit 1
wineboot --init >/dev/null 2>&1 || fail "Wine made no prefix"
wineserver -w
before=$(cd "$WINEPREFIX/drive_c" && find . | sort)

wine "$setup" /S >"$shots/setup.log" 2>&1 || fail "the installer failed: $(cat "$shots/setup.log")"
wineserver -w
dir="$WINEPREFIX/drive_c/Program Files/Tessarin"
for file in tessarin.exe tessarin-editor.exe tessarin-pack.exe platforms/qwindows.dll Qt6Core.dll \
            1000.p_g 1011.p_g rules.htm credits.html uninstall.exe; do
  [[ -f $dir/$file ]] || fail "the installer put no $file into Program Files"
done
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
[[ -f $menu/Тессарин.lnk ]] || fail "no Start-menu entry for the game: $(ls "$menu")"
[[ -f "$menu/Тессарин — мастерская наборов.lnk" ]] || fail "no Start-menu entry for the editor"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin'
apps=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
grep -q 'UninstallString.*uninstall.exe' <<<"$apps" || fail "the uninstaller is not listed in Apps: $apps"
# reg prints the name in the console's code page: its letters are not compared.
grep -Eq 'DisplayName +REG_SZ +.{8}$' <<<"$apps" || fail "Apps shows no name: $apps"

# From the Start menu, as a player starts it.
mkdir "$xvfb_runtime/elsewhere"
cd "$xvfb_runtime/elsewhere"
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Тессарин.lnk' >"$shots/start.log" 2>&1 &
wid=$(wait_window '^(TESSARIN|ТЕССАРИН)$' 60) ||
  fail "the Start-menu entry started no game window: $(cat "$shots/start.log")"
shot_until installed || fail "the game's window did not settle"
title=$(xdotool getwindowname "$wid")
[[ $title == TESSARIN ]] || fail "the game's title is '$title': not the display language's (en-US)"
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

wine "$dir/uninstall.exe" /S >"$shots/uninstall.log" 2>&1 || fail "the uninstaller failed"
# It goes on from a copy of itself in the temporary folder.
removed() { [[ ! -e $dir ]]; }
wait_for 10 removed || true
wineserver -w
[[ ! -e $dir ]] || fail "the uninstaller left $(cd "$dir" && find . | head -5)"
[[ ! -e $menu/Тессарин.lnk ]] || fail "the uninstaller left the Start-menu entry"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left its entry in Apps"
after=$(cd "$WINEPREFIX/drive_c" && find . | sort)
# The uninstaller's own copy in the temporary folder goes at the next start of Windows.
left=$(comm -13 <(echo "$before") <(echo "$after") |
  grep -Ev -e '^\./users/[^/]*/(AppData/Local/)?Temp(/|$)' -e '^\./windows(/|$)' || true)
[[ -z $left ]] || fail "the installer left files after the uninstaller: $left"
echo "installed silently, started from the Start menu, uninstalled without a trace; screenshots in $shots"
