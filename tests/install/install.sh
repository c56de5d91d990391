#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` of a built tree into a fresh prefix: exactly the files a player and a
# distribution need (the game, the set maker and the set editor), icons of the sizes their
# folders name, and a launcher that works from any working folder.
#   install.sh BUILD_DIR APP_ID GAMESDIR GAMEDATADIR GAMELIBEXECDIR BINDIR DATADIR MANDIR
set -euo pipefail
build=$1 id=$2 games=$3 data=$4 libexec=$5 bin=$6 share=$7 man=$8
for dir in "$games" "$data" "$libexec" "$bin" "$share" "$man"; do
  [[ $dir != /* ]] || { echo "absolute install folders: scripts/package checks such a layout"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

editor=${id}Editor
expected=(
  "$games/tessarin" "$bin/tessarin-pack" "$libexec/tessarin" "$bin/tessarin-editor"
  "$share/applications/$editor.desktop" "$share/metainfo/$editor.metainfo.xml"
  "$share/applications/$id.Editor.desktop"
  "$man/man1/tessarin-editor.1"
  "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml"
  "$share/icons/hicolor/scalable/apps/$id.svg"
  "$share/mime/packages/$id.xml" "$share/icons/hicolor/scalable/mimetypes/application-x-tessarin-set.svg"
  "$man/man1/tessarin-pack.1" "$man/man6/tessarin.6"
  "$data/CREDITS.md" "$data/credits.html" "$data/rules.htm"
)
# The rules page of every language the game ships.
for language in en de uk fr es it pt_BR pl cs nl tr zh_CN ja; do
  expected+=("$data/rules.$language.htm")
done
# The game's manual page in every language the game speaks, Russian first.
for language in ru de uk fr es it pt_BR pl cs nl tr zh_CN ja; do
  expected+=("$man/$language/man6/tessarin.6")
done
for size in 16 32 48 64 128 256; do
  expected+=("$share/icons/hicolor/${size}x$size/apps/$id.png")
  expected+=("$share/icons/hicolor/${size}x$size/apps/$editor.png")
  expected+=("$share/icons/hicolor/${size}x$size/mimetypes/application-x-tessarin-set.png")
done
for n in $(seq 1000 1011); do expected+=("$data/$n.p_g"); done
for licence in CC-BY-4.0 CC-BY-SA-3.0 CC-BY-SA-4.0 CC0-1.0 GPL-2.0; do
  expected+=("$data/licenses/$licence.txt")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the expected ones (< expected, > installed)"

# identify comes with ImageMagick, which a package build does not install.
if command -v identify >/dev/null; then
  for size in 16 32 48 64 128 256; do
    for name in "$id" "$editor"; do
      got=$(identify -format '%wx%h' "$prefix/$share/icons/hicolor/${size}x$size/apps/$name.png")
      [[ $got == "${size}x$size" ]] || fail "the ${size}x$size icon of $name is $got"
    done
  done
fi
[[ -x $prefix/$games/tessarin && -x $prefix/$bin/tessarin-pack && -x $prefix/$bin/tessarin-editor ]] ||
  fail "the programs are not executable"
# The editor's desktop entry names its own icon.
grep -qx "Icon=$editor" "$prefix/$share/applications/$editor.desktop" || fail "the editor's entry names another icon"
[[ ! -x $prefix/$data/rules.htm ]] || fail "the data files are executable"

# The launcher from another working folder, and after the tree was moved.
mkdir "$work/elsewhere"
got=$(cd "$work/elsewhere" && env -u DISPLAY "$prefix/$games/tessarin" --version)
[[ $got == tessarin\ * ]] || fail "the installed launcher answers '$got'"
mv "$prefix" "$work/moved"
runtime=$work/runtime
mkdir -m 700 "$runtime"
(cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime TESSARIN_QUIT_WHEN_SHOWN=1 \
   XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
   timeout 60 "$work/moved/$games/tessarin") >"$work/game.log" 2>&1 || { cat "$work/game.log"; fail "the moved game did not start"; }
if ! command -v identify >/dev/null; then
  # The rest was checked; the skip code makes ctest report the part that was not.
  echo "installed tree checked, but not the sizes of the icons: identify (imagemagick) is not installed"
  exit 77
fi
echo "installed tree checked"
