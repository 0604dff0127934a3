#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program asked to close while the left button is held on the dog: the drag is still
# running when the event loop returns and the window is destroyed, and the program must still
# end cleanly. Usage: close_mid_drag.sh CORVANE PROBE
source "$(dirname "$0")/lib.sh" "$@"

start_program
sleep 0.5
# The dog at its start, in the window's pixels.
xdotool mousemove --window "$WIN" 796 516
xdotool mousedown 1
sleep 0.3
xdotool mousemove --window "$WIN" 780 500
sleep 0.3
close_and_expect_exit
xdotool mouseup 1
echo "close mid-drag: the program ended with status 0"
