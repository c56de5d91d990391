#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set files in a file manager: on a tree installed into a fresh prefix, xdg-mime names their
# type by the name and, without one, by the first bytes; the type has its icon, both
# desktop entries open it with the file they are given, and the game is the one a double click
# opens, the workshop offered beside it; the workshop's former entry is hidden and offered for
# no type.
#   mime.sh BUILD_DIR APP_ID GAMESDIR GAMEDATADIR BINDIR DATADIR
set -euo pipefail
build=$1 id=$2 games=$3 data=$4 bin=$5 share=$6
type=application/x-tessarin-set
for dir in "$games" "$data" "$bin" "$share"; do
  [[ $dir != /* ]] || { echo "absolute install folders: scripts/package checks such a layout"; exit 77; }
done
for tool in xdg-mime gio update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/bootstrap installs it)"; exit 77; }
done
base_xml=/usr/share/mime/packages/freedesktop.org.xml
[[ -f $base_xml ]] || { echo "shared-mime-info is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
[[ -f $prefix/$share/mime/packages/$id.xml ]] || fail "no $share/mime/packages/$id.xml installed"
# The common types from a database of their own, so that a system-wide install of the game
# cannot stand in for this one.
mkdir -p "$work/base/mime/packages" "$work/home"
cp "$base_xml" "$work/base/mime/packages/"
# The desktop offers only programs it finds on the PATH.
mime() {
  PATH="$prefix/$bin:$prefix/$games:$PATH" XDG_CURRENT_DESKTOP=GNOME \
    XDG_DATA_DIRS="$prefix/$share:$work/base" XDG_DATA_HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home" XDG_CONFIG_DIRS="$work/home" "$@"
}
mime update-mime-database "$work/base/mime" >/dev/null
out=$(mime update-mime-database "$prefix/$share/mime" 2>&1) && [[ -z $out ]] || fail "update-mime-database: $out"

# The cases, made from a shipped set: its bytes and changes of them.
set_file=$prefix/$data/1000.p_g
files=$work/files
mkdir "$files"
cp "$set_file" "$files/mine.p_g"
cp "$set_file" "$files/MINE.P_G"
cp "$set_file" "$files/downloaded"
# Key selector 1, the alternate key's.
{ printf '\001'; tail -c +2 "$set_file"; } >"$files/alternate"
# A thumbnail length of 128 MiB or more: no set.
{ head -c 4 "$set_file"; printf '\010'; tail -c +6 "$set_file"; } >"$files/huge-length"
# The thumbnail alone: a JPEG file, not a set.
length=$(od -An -tu4 -j1 -N4 "$set_file" | tr -d ' ')
head -c $((5 + length)) "$set_file" | tail -c "$length" >"$files/thumbnail"
printf 'a pattern of cells\n' >"$files/notes"
while read -r name expected; do
  got=$(mime xdg-mime query filetype "$files/$name")
  [[ $got == "$expected" ]] || fail "xdg-mime query filetype $name: $got, not $expected"
done <<EOF
mine.p_g      $type
MINE.P_G      $type
downloaded    $type
alternate     $type
huge-length   application/octet-stream
thumbnail     image/jpeg
notes         text/plain
EOF

# Its icon, in the theme's folders for types.
icons=$(mime gio info -a standard::icon "$files/mine.p_g")
[[ $icons == *application-x-tessarin-set* ]] || fail "the type's icons: $icons"
for icon in 16x16/mimetypes/application-x-tessarin-set.png scalable/mimetypes/application-x-tessarin-set.svg; do
  [[ -f $prefix/$share/icons/hicolor/$icon ]] || fail "no icon hicolor/$icon"
done

# Both programs take a set file: the desktop offers them for the type.
for entry in "$id" "${id}Editor"; do
  file=$prefix/$share/applications/$entry.desktop
  grep -qx "MimeType=$type;" "$file" || fail "$entry.desktop names no MimeType=$type;"
  grep -qE '^Exec=[^ ]+ %f$' "$file" || fail "$entry.desktop does not pass the file: $(grep ^Exec= "$file")"
done
# The desktop's index of types and programs, which installing a package also updates.
update-desktop-database -q "$prefix/$share/applications" || fail "update-desktop-database"
offered=$(mime gio mime "$type")
for entry in "$id" "${id}Editor"; do
  grep -qF "$entry.desktop" <<<"$offered" || fail "gio mime $type does not offer $entry: $offered"
done
default=$(mime xdg-mime query default "$type")
[[ $default == "$id.desktop" ]] || fail "xdg-mime query default $type: '$default', not the game"
[[ $(head -1 <<<"$offered") == *": $id.desktop" ]] || fail "gio mime $type: the game is not the default: $offered"
old=$prefix/$share/applications/$id.Editor.desktop
grep -qx 'NoDisplay=true' "$old" || fail "the workshop's former entry is shown in menus"
! grep -q '^MimeType=' "$old" || fail "the workshop's former entry is offered for a file type"
grep -qE '^Exec=tessarin-editor %f$' "$old" || fail "the workshop's former entry does not start it"
echo "set files have their type, icon and programs"
