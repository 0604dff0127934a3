#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Corvane Lab on a virtual X screen under a window manager, read from outside over the
# accessibility bus as a screen reader does, and driven by the keyboard alone: its tree, then a
# scenario picked and played by keys while the readout and the outcome's alert are listened to
# (lab_screen_reader.py). Ends with the window manager's close request.
# Usage: lab_screen_reader.sh CORVANE_LAB PROBE
set -euo pipefail
E2E="$(dirname "$0")/../e2e"
source "$E2E/a11y_lib.sh" "$@"
command -v xdotool >/dev/null || skip "no xdotool (Debian package xdotool)"

# The X screen, numbered by the server itself so that parallel runs never collide.
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
  source "$E2E/../common/xvfb.sh"
  xvfb_start || fail "no virtual X screen"
  a11y_use_display
fi
source "$E2E/lib.sh" "$@"
# The run is a fresh user of its own (a11y_lib.sh isolates it), so the choices the test makes are
# remembered nowhere else.
WORK=$(mktemp -d)
trap 'kill "$WM_PID" ${XVFB_PID:-} 2>/dev/null || true; rm -rf "$WORK"' EXIT
# A failure shows what the Lab said on its way.
fail() {
  echo "FAIL: $*" >&2
  [ -s "$WORK/stderr" ] && { echo "stderr of the Lab:" >&2; cat "$WORK/stderr" >&2; }
  exit 1
}

"$CORVANE" 2>"$WORK/stderr" &
PID=$!
WIN=$("$PROBE" wait-window "Corvane Lab" 20000) || fail "no main window appeared"
wait_focus "$WIN" "the Lab's window"
lab_reader() {
  "$A11Y_PYTHON" "$(dirname "$0")/lab_screen_reader.py" "$@"
}
lab_reader tree || fail "the tree is not what a screen reader should find"
lab_reader chase || fail "the chase as a screen reader follows it"
close_and_expect_exit
echo "lab screen reader: every node named, live readout, the outcome announced, played by keys"
