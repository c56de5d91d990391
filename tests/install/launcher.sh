#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher for relative and absolute install folders: it must change to the data folder
# and start the game there with the arguments it was given, from any working folder and after
# the installed tree was moved (when its folders are relative).   launcher.sh LAUNCHER_CMAKE
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"

# prefix | launcher folder | data folder | game binary; @ stands for the prefix in use.
cases=(
  "/usr|bin|share/tessarin|libexec/tessarin/tessarin"
  "/usr|games|share/games/tessarin|libexec/tessarin/tessarin"
  "/usr|games|/usr/share/games/tessarin|/usr/libexec/tessarin/tessarin"
  "/usr|/usr/games|share/games/tessarin|/usr/lib/games/tessarin/tessarin"
  "/opt/tessarin|/opt/tessarin/bin|/opt/tessarin/data|/opt/tessarin/lib/tessarin"
  "/opt/my games|local/bin|share/it's \"here\" \$HOME|lib/game \`x\`/tessarin"
)
n=0
for case in "${cases[@]}"; do
  IFS='|' read -r prefix launcher data binary <<<"$case"
  n=$((n + 1))
  root=$work/$n
  at() { [[ $1 == /* ]] && echo "$root$1" || echo "$root$prefix/$1"; }
  # The test installs below $root: absolute folders are taken as given there too, so the
  # launcher is written for the prefix as seen below $root.
  abs() { [[ $1 == /* ]] && echo "$root$1" || echo "$1"; }
  cmake -DOUTPUT="$work/launcher-$n" -DLAUNCHER_DIR="$(abs "$launcher")" -DDATA_DIR="$(abs "$data")" \
        -DBINARY="$(abs "$binary")" -DPREFIX="$root$prefix" -P "$script"
  mkdir -p "$(at "$launcher")" "$(at "$data")" "$(dirname "$(at "$binary")")"
  install -m 755 "$work/launcher-$n" "$(at "$launcher")/tessarin"
  printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$PWD" "$*"\n' >"$(at "$binary")"
  chmod 755 "$(at "$binary")"
  expected="$(cd "$(at "$data")" && pwd)|one two  three"
  got=$(cd / && "$(at "$launcher")/tessarin" one "two  three")
  [[ $got == "$expected" ]] || fail "case $n ($case): got '$got', expected '$expected'"
  # Started through a symbolic link elsewhere, as a menu or a PATH folder may.
  ln -s "$(at "$launcher")/tessarin" "$work/link-$n"
  got=$(cd "$work" && "./link-$n" one "two  three")
  [[ $got == "$expected" ]] || fail "case $n through a link: got '$got'"
  # A set file named relative to the starting folder is passed on by its whole path.
  mkdir -p "$work/sets-$n"
  touch "$work/sets-$n/my set.p_g"
  got=$(cd "$work/sets-$n" && "$(at "$launcher")/tessarin" "my set.p_g" --language en)
  [[ $got == "$(cd "$(at "$data")" && pwd)|$work/sets-$n/my set.p_g --language en" ]] ||
    fail "case $n with a relative set file: got '$got'"
done

# A tree with relative folders still works after it was moved.
mv "$work/1" "$work/moved"
got=$(cd / && "$work/moved/usr/bin/tessarin" x)
[[ $got == "$work/moved/usr/share/tessarin|x" ]] || fail "moved tree: got '$got'"
echo "launcher checked in $n layouts"
