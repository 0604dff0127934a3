#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program asked to close while the left button is held on the dog: the drag is still
# running when the event loop returns and the window is destroyed, and the program must still
# end cleanly. Usage: close_mid_drag.sh CORVANE PROBE
source "$(dirname "$0")/lib.sh" "$@"

start_program
# The dog at its start, in the window's pixels, once it is drawn there.
wait_pixel 1013 309 31CE41 "field"
wait_pixel 796 516 B85E47 "dog"
xdotool mousemove --window "$WIN" 796 516
cursor=$("$PROBE" cursor)
xdotool mousedown 1
# A drag shows its own cursor from the press on: the drag is running once it does.
"$PROBE" wait-cursor-change "$cursor" 10000 || fail "pressing on the dog started no drag"
xdotool mousemove --window "$WIN" 780 500
close_and_expect_exit
xdotool mouseup 1
echo "close mid-drag: the program ended with status 0"
