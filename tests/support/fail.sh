# SPDX-License-Identifier: GPL-3.0-or-later
# How every test script fails; sourced, not run.
# fail MESSAGE: says why and ends the script with 1.
# fail_later MESSAGE: says why and goes on; $failed is 1 from then on, for the script's end.

fail() {
  echo "FAIL: $*"
  exit 1
}

failed=0
fail_later() {
  echo "FAIL: $*"
  failed=1
}
