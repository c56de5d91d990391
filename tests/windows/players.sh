#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows players whose names and sets are not plain ASCII, each in a fresh Wine prefix on Xvfb
# of 1366 x 768: "Андрей" (Russian Windows, upgrading from the earlier all-users build when it
# is given), "Jürgen" (German, installing for all users with /AllUsers) and "张伟" (English).
# For each: the installer installs silently (for the player alone without elevation, into
# %LOCALAPPDATA%\Programs), with Start-menu entries and the file type in the display language;
# the set maker builds a set named "Мой набор — ü 漢" from its command line; the workshop opens
# it, fits the screen, saves it into the player folder and keeps its last size among the
# player's choices; the game lists it, plays it and opens it as a double-click does;
# `tessarin-pack.exe info` names it in a console; the uninstaller leaves no file but the
# player's own in %APPDATA%\Tessarin and no registry key but Qt's QtProject (HKCU and HKLM
# exported before and after).
#   players.sh SETUP.exe [PREVIOUS_SETUP.exe | -] [SHOT_DIR]
set -euo pipefail
setup=$(realpath "$1")
previous=${2:--}
[[ $previous == - ]] || previous=$(realpath "$previous")
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

xvfb_screen=1366x768x24
source "$here/../e2e/screen.sh"
bootstrap="scripts/bootstrap --windows"
need Xvfb xdotool wine import localedef script iconv
xvfb_before_exit() { [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null || true; }
xvfb_start || exit 1
export WINEDEBUG=-all
# Wine takes the user's folder and the display language from these; the machine need not
# have the locales: they are made here.
locales=$xvfb_runtime/locale
mkdir -p "$locales"
for locale in ru_RU de_DE en_US; do
  localedef -i $locale -f UTF-8 "$locales/$locale.UTF-8" 2>/dev/null ||
    [[ -e $locales/$locale.UTF-8/LC_CTYPE ]] || fail "cannot make the locale $locale.UTF-8"
done

# The set's pictures: a magenta thumbnail and blue photos, to be found on the screen.
src=$xvfb_runtime/src
mkdir -p "$src"
$convert -size 143x143 'xc:rgb(250,0,250)' -quality 95 "$src/thumb.jpg"
$convert -size 301x450 'xc:rgb(0,100,250)' -quality 95 "$src/photo1.jpg"
$convert -size 301x450 'xc:rgb(0,200,250)' -quality 95 "$src/photo2.jpg"
printf '%s\n' '................' '................' '.....####.......' '.....####.......' \
  '.....####.......' '.....####.......' '................' '................' '................' \
  '................' '................' '................' '................' '................' \
  '................' '................' '................' '................' >"$src/pattern.txt"
printf '3\n4\n' >"$src/counts.txt"
set_name='Мой набор — ü 漢'
winpath() { echo "Z:${1//\//\\}"; }

# w COMMAND...: a command as the player, in the player's prefix and language.
w() { env LOCPATH="$locales" LC_ALL="$locale" LANG="$locale" USER="$user" HOME="$home" "$@"; }
# The question before a level: titled "Vurivovevo" in Russian, the game's name elsewhere, which
# xdotool (matching without case) cannot tell from the game's "TESSARIN": the small window.
question='^(Vurivovevo|Tessarin|Тессарин|Тессарін|ТЕССАРИН|ТЕССАРІН)$'
# A window of the question's names whose width passes the test ("< 600", "== 718").
named_window() {
  local id width
  for id in $(xdotool search --onlyvisible --name "$question" 2>/dev/null); do
    width=$(xwininfo -id "$id" | awk '/^  Width:/ {print $2}')
    ((width $1)) && { echo "$id"; return 0; }
  done
  return 1
}
wait_question() { wait_for "$1" named_window "< 600"; } # SECONDS: the question's id
wait_game() { wait_for "$1" named_window "== 718"; }    # SECONDS: the game's window's id
# Whether a pixel of a screenshot ("R,G,B") is near a colour.
near() { # "R,G,B" R G B
  local r g b
  IFS=, read -r r g b <<<"$1"
  ((${r} - $2 < 30 && $2 - r < 30 && g - $3 < 30 && $3 - g < 30 && b - $4 < 30 && $4 - b < 30))
}
# The set's first photo, blue, is in the photo panel.
photo_shown() { near "$(pixel "$1" $((left + 147)) $((top + 218)))" 0 100 250; }
# Another window than the one given, once one shows.
other_window() { xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$1" | head -1 | grep .; }
# The registry as text, one line per key and value, without Wine's own bookkeeping.
registry() { # FILE
  local hive
  : >"$1"
  for hive in HKEY_CURRENT_USER HKEY_LOCAL_MACHINE; do
    w wine reg export "$hive" "$xvfb_runtime/reg.txt" /y >/dev/null 2>&1 || fail "reg export $hive"
    iconv -f UTF-16 -t UTF-8 "$xvfb_runtime/reg.txt" | tr -d '\r' | sed -n 's/^\(\[.*\]\)$/\1/p' >>"$1"
  done
}

step() { echo "  [${SECONDS}s] $user: $*"; }

player() { # USER LOCALE MODE (upgrade | allusers | user)
  user=$1 locale=$2 mode=$3
  local n=$((++players))
  home=$xvfb_runtime/home-$n
  mkdir -p "$home"
  export WINEPREFIX=$xvfb_runtime/wine-$n
  local shot=$shots/$n
  local c=$WINEPREFIX/drive_c profile=$WINEPREFIX/drive_c/users/$user
  w wineboot --init >/dev/null 2>&1 || fail "$user: Wine made no prefix"
  w wineserver -w
  [[ -d $profile ]] || fail "$user: no profile folder $profile"
  local roaming=$profile/AppData/Roaming winroaming="C:\\users\\$user\\AppData\\Roaming"
  local files_before reg_before=$xvfb_runtime/reg-before-$n
  files_before=$(cd "$c" && find . | sort)
  registry "$reg_before"

  step "prefix made"
  if [[ $mode == upgrade ]]; then
    w wine "$previous" /S >/dev/null 2>&1 || fail "$user: the earlier installer failed"
    w wineserver -w
    [[ -f "$c/Program Files/Tessarin/tessarin.exe" ]] || fail "$user: the earlier build did not install"
    # The player's data of the earlier build.
    mkdir -p "$roaming/Tessarin/sets"
    cp "$c/Program Files/Tessarin/1000.p_g" "$roaming/Tessarin/sets/mine.p_g"
    echo kept >"$roaming/Tessarin/progress.ini"
  fi

  local dir menu
  if [[ $mode == allusers ]]; then
    w wine "$setup" /S /AllUsers >/dev/null 2>&1 || fail "$user: the installer failed"
    dir="$c/Program Files/Tessarin"
    menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  else
    w wine "$setup" /S >/dev/null 2>&1 || fail "$user: the installer failed"
    dir="$profile/AppData/Local/Programs/Tessarin"
    menu="$roaming/Microsoft/Windows/Start Menu/Programs"
  fi
  w wineserver -w
  for file in tessarin.exe tessarin-editor.exe tessarin-pack.exe platforms/qwindows.dll 1000.p_g \
              rules.htm uninstall.exe; do
    [[ -f $dir/$file ]] || fail "$user: no $file in $dir"
  done
  local windir=${dir#"$c"/}
  windir="C:\\${windir//\//\\}"
  if [[ $mode == upgrade ]]; then
    [[ ! -e "$c/Program Files/Tessarin" ]] || fail "$user: the earlier all-users install is still there"
    [[ -f $roaming/Tessarin/sets/mine.p_g && $(cat "$roaming/Tessarin/progress.ini") == kept ]] ||
      fail "$user: the upgrade lost the player's data"
  fi
  local game_link editor_link type_name
  case $locale in
    ru_RU*) game_link='Тессарин (Tessarin)' editor_link='Тессарин — мастерская наборов (Tessarin)'
            type_name='Набор картинок Тессарина' ;;
    de_DE*) game_link=Tessarin editor_link=Tessarin-Sammlungswerkstatt type_name=Tessarin-Bildersammlung ;;
    *) game_link=Tessarin editor_link='Tessarin Set Workshop' type_name='Tessarin picture set' ;;
  esac
  [[ -f $menu/$game_link.lnk && -f $menu/$editor_link.lnk ]] ||
    fail "$user: the Start menu holds $(ls "$menu"), not '$game_link' and '$editor_link'"
  local root=HKEY_CURRENT_USER
  [[ $mode == allusers ]] && root=HKEY_LOCAL_MACHINE
  w wine reg export "$root\\Software\\Classes\\Tessarin.Set" "$xvfb_runtime/type.reg" /y >/dev/null 2>&1 ||
    fail "$user: no file type Tessarin.Set in $root"
  local type
  type=$(iconv -f UTF-16 -t UTF-8 "$xvfb_runtime/type.reg" | tr -d '\r')
  grep -qF "\"FriendlyTypeName\"=\"$type_name\"" <<<"$type" || fail "$user: the file type is not named '$type_name': $type"
  grep -q 'shell\\edit\\command\]' -A1 <<<"$type" && grep -qF 'tessarin-editor.exe' <<<"$type" ||
    fail "$user: the workshop is not a verb of set files: $type"
  w wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessarin" /v UninstallString >/dev/null 2>&1 ||
    fail "$user: no uninstall entry in $root"

  step "installed"
  # The set maker takes the set's name from its command line.
  mkdir -p "$roaming/Tessarin/incoming"
  local incoming="$winroaming\\Tessarin\\incoming\\$set_name.p_g"
  w wine "$dir/tessarin-pack.exe" build --out "$incoming" --thumbnail "$(winpath "$src/thumb.jpg")" \
    --pattern "$(winpath "$src/pattern.txt")" --counts "$(winpath "$src/counts.txt")" \
    "$(winpath "$src/photo1.jpg")" "$(winpath "$src/photo2.jpg")" >"$shot-pack.log" 2>&1 ||
    fail "$user: tessarin-pack.exe build failed: $(cat "$shot-pack.log")"
  [[ -f $roaming/Tessarin/incoming/$set_name.p_g ]] || fail "$user: the set maker wrote no '$set_name.p_g'"

  step "set made"
  # The workshop opens it, fits the screen, and saves it into the player folder: Save as,
  # the folder put before the name it suggests.
  w wine "$dir/tessarin-editor.exe" "$incoming" >"$shot-editor.log" 2>&1 &
  local editor
  editor=$(wait_window "^$set_name\\.p_g" 60) || fail "$user: the workshop showed no window for the set: $(cat "$shot-editor.log")"
  shot_until "$n-editor" || fail "$user: the workshop's window did not settle"
  game_geometry "$editor"
  ((X >= 0 && Y >= 0 && X + WIDTH <= 1366 && Y + HEIGHT <= 768)) ||
    fail "$user: the workshop (${WIDTH}x$HEIGHT at $X,$Y) does not fit the 1366 x 768 screen"
  xdotool windowfocus --sync "$editor"
  xdotool key ctrl+shift+s
  local dialog=""
  dialog=$(wait_for 20 other_window "$editor") || fail "$user: Save as showed no dialog"
  shot_until "$n-save-dialog" || fail "$user: the Save as dialog did not settle"
  xdotool windowfocus --sync "$dialog"
  xdotool key Home
  xdotool type --delay 20 '..\sets\'
  xdotool key Return
  local saved=$roaming/Tessarin/sets/$set_name.p_g
  set_saved() { [[ -s $saved ]]; }
  wait_for 20 set_saved || true
  [[ -s $saved ]] || { shot "$n-save"; fail "$user: the workshop saved no '$set_name.p_g' into the player folder"; }
  # Made smaller and closed, it keeps that size in the player's choices in %APPDATA%\Tessarin.
  shot_until "$n-saved" || fail "$user: the workshop did not settle after saving"
  xdotool windowsize --sync "$editor" 1000 600
  xdotool windowfocus --sync "$editor"
  xdotool key ctrl+q
  local choices=$roaming/Tessarin/settings.json
  size_kept() { grep -q '"workshopSize"' "$choices" 2>/dev/null; }
  wait_for 10 size_kept || true
  tr -d ' \n' <"$choices" 2>/dev/null | grep -q '"workshopSize":{"height":600,"width":1000}' ||
    fail "$user: the workshop kept no size of 1000 x 600 in $choices: $(cat "$choices" 2>/dev/null)"
  w wineserver -k 2>/dev/null || true
  w wineserver -w 2>/dev/null || true

  step "saved by the workshop"
  # The game lists it after the shipped sets (the catalogue scrolled to its end) and plays it.
  w wine "$dir/tessarin.exe" >"$shot-game.log" 2>&1 &
  local game
  game=$(wait_game 60) || fail "$user: no game window: $(cat "$shot-game.log")"
  shot_until "$n-game" || fail "$user: the game's window did not settle"
  game_geometry "$game"
  local found=""
  # The bar's handle dragged to its right end, then its arrow, until the set shows whole.
  xdotool mousemove --sync $((X + 445)) $((top + 456 - 12)) mousedown 1
  xdotool mousemove --sync $((X + 420 + 400)) $((top + 456 - 12)) mouseup 1
  shot_until "$n-catalogue" || true
  xdotool mousemove --sync $((X + 694)) $((top + 456 - 12))
  for _ in $(seq 20); do
    found=$($convert "$shot-catalogue.png" -crop "300x430+$left+$top" +repage \
      -fuzz 12% -fill black +opaque 'rgb(250,0,250)' -trim -format '%w %h %X %Y' info: 2>/dev/null || true)
    read -r fw fh fx fy <<<"${found:-0 0 0 0}"
    ((fw >= 100 && fh >= 100)) && break
    screen_timeout=2 after "$n-catalogue" xdotool click --repeat 3 --delay 30 1 || true
  done
  ((fw >= 100 && fh >= 100)) || fail "$user: the game does not list '$set_name' (see $shot-catalogue.png)"
  xdotool mousemove --sync $((left + ${fx#+} + fw / 2)) $((top + ${fy#+} + fh / 2)) click 1
  wait_question 30 >/dev/null ||
    { shot "$n-clicked"; fail "$user: no question after a click on the set (see $shot-clicked.png)"; }
  xdotool key Return
  shot_until "$n-played" photo_shown "$n-played" ||
    fail "$user: the set's first photo is not shown once its level is dealt"
  w wineserver -k 2>/dev/null || true
  w wineserver -w 2>/dev/null || true

  step "listed and played"
  # A double-click on the set file. Wine 8 looks file types up only in the machine's classes,
  # so a player's own type is followed here as Windows does: the user's classes, then the verb.
  local file="$winroaming\\Tessarin\\sets\\$set_name.p_g"
  if [[ $root == HKEY_LOCAL_MACHINE ]]; then
    w wine start "$file" >"$shot-start.log" 2>&1 || fail "$user: start on the set failed: $(cat "$shot-start.log")"
  else
    local progid command
    w wine reg export 'HKEY_CURRENT_USER\Software\Classes\.p_g' "$xvfb_runtime/extension.reg" /y >/dev/null 2>&1 || true
    progid=$(iconv -f UTF-16 -t UTF-8 "$xvfb_runtime/extension.reg" 2>/dev/null | tr -d '\r' | sed -n 's/^@="\(.*\)"$/\1/p')
    [[ $progid == Tessarin.Set ]] || fail "$user: .p_g is not a Tessarin set in the user's classes: '$progid'"
    command=$(iconv -f UTF-16 -t UTF-8 "$xvfb_runtime/type.reg" | tr -d '\r' |
      sed -n '/shell\\open\\command\]/{n;s/^@="\\"\(.*\)\\" \\"%1\\""$/\1/p}' | sed 's/\\\\/\\/g')
    [[ $command == *tessarin.exe ]] || fail "$user: the open verb runs '$command'"
    w wine "$command" "$file" >"$shot-start.log" 2>&1 &
  fi
  wait_question 60 >/dev/null || fail "$user: the set file did not open in the game: $(cat "$shot-start.log")"
  game=$(wait_game 10) || fail "$user: no game window for the set file"
  game_geometry "$game"
  shot_until "$n-opened" photo_shown "$n-opened" || fail "$user: the game opened another set than the file"
  w wineserver -k 2>/dev/null || true
  w wineserver -w 2>/dev/null || true

  step "opened"
  # In a console (a terminal Wine makes one of) and into a pipe, the name reads right.
  export -f w
  export locales locale user home
  local console
  console=$(SHELL=/bin/bash timeout 60 script -qfec "w wine '$dir/tessarin-pack.exe' info '$file'" /dev/null | tr -d '\r' || true)
  grep -qF "file: $file" <<<"$console" || fail "$user: tessarin-pack.exe info in a console printed: $(head -2 <<<"$console")"
  w wine "$dir/tessarin-pack.exe" info "$file" 2>/dev/null | tr -d '\r' | grep -qxF "file: $file" ||
    fail "$user: tessarin-pack.exe info into a pipe does not name the file in UTF-8"

  step "named"
  # Uninstalled, nothing is left but the player's data and Qt's own key.
  w wine "$dir/uninstall.exe" /S >/dev/null 2>&1 || fail "$user: the uninstaller failed"
  removed() { [[ ! -e $dir ]]; }
  wait_for 10 removed || true
  w wineserver -w
  [[ ! -e $dir ]] || fail "$user: the uninstaller left $(cd "$dir" && find . | head -5)"
  [[ -s $saved ]] || fail "$user: the uninstaller removed the player's set"
  local left
  left=$(comm -13 <(echo "$files_before") <(cd "$c" && find . | sort) |
    grep -Ev -e '^\./users/[^/]*/(AppData/Local/)?Temp(/|$)' -e '^\./windows(/|$)' \
      -e '^\./users/[^/]*/AppData/Roaming/Tessarin(/|$)' || true)
  [[ -z $left ]] || fail "$user: files left after the uninstaller: $left"
  registry "$xvfb_runtime/reg-after-$n"
  # Not the game's: keys every Windows has that a fresh prefix lacks until something writes
  # below them (the user's classes, the list of uninstallers), and what Wine keeps of its
  # display and its explorer.
  left=$(comm -13 <(sort "$reg_before") <(sort "$xvfb_runtime/reg-after-$n") |
    grep -v -e '\\QtProject[]\\]' -e '\\Wine[]\\]' \
      -e '^\[HKEY_CURRENT_USER\\Software\\Classes\]$' \
      -e '^\[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\\(Uninstall\|Explorer\|Explorer\\Advanced\)\]$' \
      -e '^\[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Video\\' || true)
  [[ -z $left ]] || fail "$user: registry keys left after the uninstaller: $left"
  echo "$user ($locale, $mode): installed, '$set_name' made, saved by the workshop, listed, played, opened and named; uninstalled cleanly"
}

players=0
if [[ $previous != - ]]; then
  player 'Андрей' ru_RU.UTF-8 upgrade
else
  echo "no earlier build given: the upgrade from the all-users install is not tried"
  player 'Андрей' ru_RU.UTF-8 user
fi
player 'Jürgen' de_DE.UTF-8 allusers
player '张伟' en_US.UTF-8 user
echo "three players under Wine: every check passed; screenshots in $shots"
