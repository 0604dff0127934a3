#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as a fresh user of its own, so that any number of suites may run at once on one
# machine and none of them touches the real user's files: a private HOME, runtime folder, temporary
# folder, session bus and (started on demand by that bus) accessibility bus. Everything lives
# below one folder made for the run, which is removed at the end, after every process the run
# started is ended.
#
# As a command:
#   isolate.sh [--] COMMAND [ARGUMENT...]
# As the first line of a script (after `set -euo pipefail`), which re-runs the script isolated
# unless it already is; nothing happens when it is:
#   source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
#
# The command finds:
#   CORVANE_ISOLATION   the run's folder (also the mark of an isolated run; do not change it)
#   HOME                $CORVANE_ISOLATION/home, with XDG_CONFIG_HOME (.config), XDG_CACHE_HOME
#                       (.cache), XDG_DATA_HOME (.local/share) and XDG_STATE_HOME (.local/state)
#   XDG_RUNTIME_DIR     $CORVANE_ISOLATION/run, mode 0700 (where the accessibility bus puts its
#                       socket, and a Wayland compositor its own)
#   TMPDIR              $CORVANE_ISOLATION/tmp (mktemp, QTemporaryDir and the like land there)
#   DBUS_SESSION_BUS_ADDRESS  a session bus of its own; org.a11y.Bus on it starts the
#                       accessibility bus when a program or a screen reader first asks for it
# DISPLAY and WAYLAND_DISPLAY are left as they come (an empty DISPLAY is dropped). A display
# started later must be handed to the services the bus starts (xvfb_start in xvfb.sh does it):
#   dbus-update-activation-environment DISPLAY
# The exit status is the command's. At the end every process that still carries this run's
# CORVANE_ISOLATION in its environment (the buses, and whatever the command left running, unless
# it was started with an emptied environment) is ended: asked with SIGTERM, then killed after
# 5 s; nothing else is touched. Needs dbus-daemon (Debian package dbus): without it the run says
# so and fails. A signal to this script waits for the command to end, as the shell does; ctest's
# time-out ends the whole tree.

# Sourced by a script: re-run it isolated, or go on when it already is.
if [[ ${BASH_SOURCE[0]} != "$0" ]]; then
  if [ -z "${CORVANE_ISOLATION:-}" ]; then
    (($# > 0)) || {
      echo "isolate.sh: source it with the script and its arguments: \"\$0\" \"\$@\"" >&2
      exit 2
    }
    exec bash "${BASH_SOURCE[0]}" -- bash "$@"
  fi
  return 0
fi

set -euo pipefail
[ "${1:-}" != "--" ] || shift
if (($# == 0)); then
  echo "usage: isolate.sh [--] COMMAND [ARGUMENT...]" >&2
  exit 2
fi
for tool in dbus-daemon grep; do
  command -v "$tool" >/dev/null || {
    echo "isolate.sh: no $tool (Debian package ${tool%%-*}); cannot isolate the run" >&2
    exit 1
  }
done

# A run nested in another gets a folder of its own below the outer one's temporary folder.
root=$(mktemp -d "${TMPDIR:-/tmp}/corvane-run.XXXXXXXX")
bus_pid=

# The pids that carried this run's mark in their environment as one grep read every environment
# the user may read, besides this shell's. Some have ended since (the grep itself among them).
marked_processes() {
  local file pid
  for file in $(grep -lzxF "CORVANE_ISOLATION=$root" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || echo "$pid"
  done
}

# Whether PID is still one of this run's processes. Asked again before every signal: the pid of
# a process that ended may at once be another program's, which must never be signalled. (A
# zombie's environment reads as empty: it is no longer a process to end.)
ours() {
  grep -qzxF "CORVANE_ISOLATION=$root" "/proc/$1/environ" 2>/dev/null
}

teardown() {
  local pid pids left=()
  mapfile -t pids < <(marked_processes)
  for pid in "${pids[@]}"; do
    if ours "$pid"; then kill -TERM "$pid" 2>/dev/null || true; fi
  done
  for _ in $(seq 100); do
    left=()
    for pid in "${pids[@]}"; do
      if ours "$pid"; then left+=("$pid"); fi
    done
    ((${#left[@]} > 0)) || break
    sleep 0.05
  done
  for pid in "${left[@]}"; do
    if ours "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  done
  [ -z "$bus_pid" ] || wait "$bus_pid" 2>/dev/null || true
  rm -rf "$root"
}
trap teardown EXIT
# A signal still tears the run down (the EXIT trap runs on the way out).
trap 'exit 143' TERM
trap 'exit 130' INT

export CORVANE_ISOLATION=$root
export HOME="$root/home" XDG_RUNTIME_DIR="$root/run" TMPDIR="$root/tmp"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DATA_HOME="$HOME/.local/share" XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing of the caller's session may leak in: its buses, its session manager, its desktop.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER XDG_SESSION_ID \
  XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
# The accessibility registry takes the bus's DISPLAY; an empty one makes it fail at start.
[ -n "${DISPLAY:-}" ] || unset DISPLAY

mkfifo "$root/bus-address"
# Its socket too lies in the run's folder, not under /tmp.
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
  3>"$root/bus-address" >"$root/bus.log" 2>&1 </dev/null &
bus_pid=$!
address=
# The address arrives once the bus listens; end of file means it ended first.
read -r -t 30 address <"$root/bus-address" || true
rm -f "$root/bus-address"
if [ -z "$address" ]; then
  echo "isolate.sh: the session bus did not start within 30 s; it said:" >&2
  sed 's/^/  /' "$root/bus.log" >&2
  exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=$address

status=0
"$@" || status=$?
exit "$status"
