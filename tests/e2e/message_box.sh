#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The outcome's message box as the window manager sees it: its Motif hints allow moving and
# closing only, with a border and a title; the window manager offers no resizing or maximising
# and keeps moving and closing; and a box minimised all the same (openbox offers that on every
# dialog, whatever its hints) is shown again at once. Usage: message_box.sh CORVANE PROBE
source "$(dirname "$0")/lib.sh" "$@"

start_program
wait_pixel 1013 309 31CE41 "field"
# Start the chase and interrupt it at once: the box says "Chase interrupted".
xdotool mousemove --window "$WIN" 433 605 click 1
xdotool mousemove --window "$WIN" 792 613 click 1
BOX=$("$PROBE" wait-window corvane 30000) || fail "no message box"

# Flags: functions and decorations given; functions: move (0x4) and close (0x20); decorations:
# border (0x2) and title (0x8).
hints=$("$PROBE" motif-hints "$BOX") || fail "the box has no Motif hints"
[ "$hints" = "0x3 0x24 0xa" ] || fail "the box's Motif hints are $hints, not 0x3 0x24 0xa"

actions=$("$PROBE" wait-allowed-actions "$BOX" 10000) ||
  fail "the window manager set no allowed actions on the box"
for wanted in _NET_WM_ACTION_MOVE _NET_WM_ACTION_CLOSE; do
  grep -qx "$wanted" <<<"$actions" || fail "the box does not allow $wanted: $(echo $actions)"
done
for unwanted in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
  if grep -qx "$unwanted" <<<"$actions"; then fail "the box allows $unwanted"; fi
done

"$PROBE" minimise-and-wait-back "$BOX" 10000 ||
  fail "the box was not minimised and shown again within 10 s"

wait_focus "$BOX" "the message box"
xdotool key Return
"$PROBE" wait-gone "$BOX" 5000 || fail "Enter did not close the box"
close_and_expect_exit
echo "message box: moves and closes only; minimised, it came back"
