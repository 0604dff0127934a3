#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window and the outcome's message box stand centred on the screen, each by the frame the
# window manager gave it. Usage: frame.sh CORVANE PROBE
source "$(dirname "$0")/lib.sh" "$@"

start_program
expect_centred "$WIN" "main window"
wait_pixel 1013 309 31CE41 "field"
# Start the chase and interrupt it at once: the box says "Chase interrupted".
xdotool mousemove --window "$WIN" 433 605 click 1
xdotool mousemove --window "$WIN" 792 613 click 1
BOX=$("$PROBE" wait-window corvane 30000) || fail "no message box"
expect_centred "$BOX" "message box"
wait_focus "$BOX" "the message box"
xdotool key Return
"$PROBE" wait-gone "$BOX" 5000 || fail "Enter did not close the box"
close_and_expect_exit
echo "frame: the window and the box are centred by their frames"
