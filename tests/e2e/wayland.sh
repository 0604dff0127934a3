#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a Wayland-only session (a headless Weston, no X display): it starts
# without a word from Qt, its controls are there, a chase driven over the accessibility bus ends
# in its announced box, it stays up, and SIGTERM, the close request a session sends, ends it
# with exit status 0. Usage: wayland.sh CORVANE
set -euo pipefail
CORVANE=$1
source "$(dirname "$0")/verdicts.sh"
source "$(dirname "$0")/a11y_lib.sh" "$@"
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q "ok installed" ||
  skip "no Qt Wayland plugin (Debian package qt6-wayland)"
source "$(dirname "$0")/wayland_lib.sh"

"$CORVANE" 2>"$WORK/err" &
PID=$!
screen_reader tree >/dev/null || fail "the window's controls on Wayland"
screen_reader chase || fail "the chase on Wayland"
kill -0 "$PID" 2>/dev/null || fail "the program ended after the chase"
! grep -q "qt.qpa" "$WORK/err" || fail "Qt complained at start: $(cat "$WORK/err")"

kill -TERM "$PID"
for _ in $(seq 200); do
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$PID" 2>/dev/null; then
  kill -KILL "$PID"
  fail "the program did not end within 10 s of SIGTERM"
fi
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after SIGTERM: $(cat "$WORK/err")"
echo "wayland: started on Weston alone, chase announced, SIGTERM ended it with 0"
