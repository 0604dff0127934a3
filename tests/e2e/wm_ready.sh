#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The probe's wait for the window manager (wait-wm, which the end-to-end scripts start the program
# after) holds until the window manager really manages windows, not only once it has claimed the
# screen: openbox sets its claim early in its start-up and loses a map request that comes before
# the start-up is done, so that a program started then never gets its window on the screen. The
# start-up is held at that point by stopping openbox right after its claim (on a loaded machine
# the start-up is slow there of itself): the wait must not return while it is stopped, and once
# it goes on and the wait returns, the program's window is shown. Usage: wm_ready.sh CORVANE PROBE
set -euo pipefail
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
CORVANE=$1 PROBE=$2
source "$(dirname "$0")/verdicts.sh"
source "$(dirname "$0")/../common/xvfb.sh"
command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
command -v openbox >/dev/null || skip "no openbox (Debian package openbox)"
WM_PID= PID=
cleanup() {
  [ -z "$PID" ] || kill -KILL "$PID" 2>/dev/null
  [ -z "$WM_PID" ] || kill -KILL "$WM_PID" 2>/dev/null
  [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null
}
trap 'cleanup || true' EXIT
xvfb_start || fail "no virtual X screen"
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0

openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
"$PROBE" wait-wm-claim 20000 || fail "openbox did not claim the screen"
kill -STOP "$WM_PID"
! "$PROBE" wait-wm 1000 || fail "wait-wm returned while the window manager was stopped in its start-up"
kill -CONT "$WM_PID"
"$PROBE" wait-wm 20000 || fail "wait-wm: openbox managed no window within 20 s of going on"

"$CORVANE" &
PID=$!
"$PROBE" wait-window Corvane 20000 >/dev/null ||
  fail "the window mapped after wait-wm was not shown: the window manager lost it"
echo "wm_ready: wait-wm held while openbox was stopped in its start-up; the window came after it"
