#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A window program on a virtual X screen takes SIGTERM, which a desktop session sends as it ends,
# as a request to close: its window closes and it exits with 0 (the Lab keeps its choices, as its
# close button does). Started where XDG_RUNTIME_DIR is not set, as in a root shell, it makes its
# own private runtime folder where Qt would fall back to one, and Qt says nothing about it: standard
# error stays empty. Run for each window program.
# Usage: terminate.sh PROGRAM NAME PROBE TITLE [KEPT]
#   TITLE: the main window's title; KEPT: a file below XDG_CONFIG_HOME the close must have written
set -euo pipefail
# A session bus of its own (isolate.sh), as every end-to-end script has, so that suites run at
# once never meet on one; the runtime folder it names is taken away again below, on purpose.
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
PROGRAM=$1 NAME=$2 PROBE=$3 TITLE=$4 KEPT=${5:-}
source "$(dirname "$0")/verdicts.sh"
source "$(dirname "$0")/../common/xvfb.sh"
command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
WORK=$(mktemp -d)
PID=
cleanup() {
  [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap 'cleanup || true' EXIT
xvfb_start || fail "no virtual X screen"

# A fresh user of the script's own, with no runtime folder named; temporary files in the work
# folder, so that the one the program makes is the script's to look at and to remove.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$TMPDIR"
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$PROGRAM" >"$WORK/out" 2>"$WORK/err" &
PID=$!
"$PROBE" wait-window "$TITLE" 20000 >/dev/null || fail "$NAME: no window '$TITLE': $(cat "$WORK/err")"
# The program's session bus is this run's own, never one another suite may be using.
bus=$(tr '\0' '\n' <"/proc/$PID/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
[[ -n ${CORVANE_ISOLATION:-} && $bus == *"$CORVANE_ISOLATION"* ]] ||
  fail "$NAME runs on a session bus not of its own: '${bus}'"

kill -TERM "$PID"
for _ in $(seq 200); do
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$PID" 2>/dev/null; then
  fail "$NAME did not end within 10 s of SIGTERM"
fi
status=0
wait "$PID" || status=$?
PID=
[ "$status" -eq 0 ] || fail "$NAME ended with status $status after SIGTERM: $(cat "$WORK/err")"
[ ! -s "$WORK/err" ] || fail "$NAME wrote to standard error: $(cat "$WORK/err")"
[ -z "$KEPT" ] || [ -s "$XDG_CONFIG_HOME/$KEPT" ] || fail "$NAME closed without writing $KEPT"

runtime="$TMPDIR/runtime-$(id -un)"
[ -d "$runtime" ] && [ ! -L "$runtime" ] || fail "$NAME made no runtime folder at $runtime"
[ "$(stat -c %a "$runtime")" = 700 ] || fail "$runtime is open to others: $(stat -c %a "$runtime")"
echo "$NAME: SIGTERM closed it with exit status 0, and no word from Qt without XDG_RUNTIME_DIR"
