#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs given link neither Qt nor libjpeg: the rules of play build and run where
# neither is installed.
set -eu
status=0
for program in "$@"; do
    libraries=$(ldd "$program")
    if printf '%s\n' "$libraries" | grep -Ei 'libQt|jpeg'; then
        echo "$(basename "$program") links the libraries above" >&2
        status=1
    fi
done
exit $status
