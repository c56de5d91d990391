# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that run the game under Xvfb; sourced, not run.
# On sourcing: a private folder $xvfb_runtime (XDG_RUNTIME_DIR lies inside it, mode 0700, and
# XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME, so the game finds no player sets, choices
# or progress of the machine's player and keeps its own there), and
# a trap that on exit calls xvfb_before_exit if the script defines it, stops the server and
# removes the folder with everything in it.
# xvfb_start: starts Xvfb on a display it picks itself (-displayfd), so scripts running side
# by side never share one; waits until it answers and exports DISPLAY. Its screen is 1024 x 768
# unless xvfb_screen (WIDTHxHEIGHTxDEPTH) says otherwise.

# Titles are Cyrillic: xdotool matches them only in a UTF-8 locale.
export LC_ALL=C.UTF-8

xvfb_runtime=$(mktemp -d)
mkdir -m 700 "$xvfb_runtime/xdg"
export XDG_RUNTIME_DIR=$xvfb_runtime/xdg
# The player's sets folder lies inside too: empty unless a script saves sets there.
export XDG_DATA_HOME=$xvfb_runtime/data
# So are the choices and the progress the game keeps.
export XDG_CONFIG_HOME=$xvfb_runtime/config XDG_STATE_HOME=$xvfb_runtime/state
xvfb_pid=""

# xvfb_kill PID...: ends those of the programs this script started that still run. The number
# of a program that has ended soon belongs to another (they come round within minutes on a busy
# machine, and tests run side by side), so a number whose process this shell no longer parents
# is left alone: a late kill must not end another test's server or game.
xvfb_kill() {
  local pid stat fields
  for pid; do
    [[ -n $pid ]] && stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    # After the name in parentheses: the state, then the parent's number.
    read -ra fields <<<"${stat##*) }"
    [[ ${fields[1]} == "$$" ]] && kill "$pid" 2>/dev/null
  done
  return 0
}

xvfb_cleanup() {
  if declare -F xvfb_before_exit >/dev/null; then
    xvfb_before_exit || true
  fi
  xvfb_kill "$xvfb_pid"
  wait 2>/dev/null || true
  rm -rf "$xvfb_runtime"
}
trap xvfb_cleanup EXIT

# xvfb_wait_exit PID: waits up to 5 s for the program to end and leaves its exit code in
# $xvfb_status, or nothing there when it is still running. Not in a subshell: only this shell
# can wait for its own children.
xvfb_wait_exit() {
  xvfb_status=""
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      xvfb_status=0
      wait "$1" || xvfb_status=$?
      return
    fi
    sleep 0.05
  done
}

xvfb_try_start() {
  rm -f "$xvfb_runtime/display"
  # -noreset: the server never starts over when its last client leaves (the check below, a game
  # that quits), so a program that starts then finds it as the one before left it.
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset \
    3>"$xvfb_runtime/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [[ -s $xvfb_runtime/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [[ -s $xvfb_runtime/display ]] || return 1
  export DISPLAY=":$(head -1 "$xvfb_runtime/display")"
  for _ in $(seq 400); do
    xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# A server that dies or stays silent on a busy machine is replaced, up to three times.
xvfb_start() {
  local attempt
  for attempt in 1 2 3; do
    if xvfb_try_start; then
      unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
      return 0
    fi
    xvfb_kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "FAIL: Xvfb did not start or does not answer${DISPLAY:+ on $DISPLAY}"
  return 1
}
