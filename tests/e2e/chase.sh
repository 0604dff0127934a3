#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program with its real 50 ms pause: start the default chase with a click, wait for the
# outcome's box, answer it with Enter, and find the field reset. Prints the pace: the chase's wall
# time over 135 steps of 50 ms. Usage: chase.sh CORVANE PROBE
source "$(dirname "$0")/lib.sh" "$@"

start_program
wait_pixel 1013 309 31CE41 "field"
xdotool mousemove --window "$WIN" 433 605
start=$(date +%s%N)
xdotool click 1
# The box's caption is the program's title, the executable's name.
BOX=$("$PROBE" wait-window corvane 30000) || fail "no message box"
end=$(date +%s%N)
awk -v ns=$((end - start)) 'BEGIN { printf "pace: %.3f (chase %.0f ms for 135 steps of 50 ms)\n", ns / (135 * 50e6), ns / 1e6 }'
# Enter goes to the window with the focus: the box's, once the window manager has given it.
wait_focus "$BOX" "the message box"
xdotool key Return
"$PROBE" wait-gone "$BOX" 5000 || fail "Enter did not close the box"
# The reset repaints the field after the box has gone.
wait_pixel 1277 409 31CE41 "rabbit's line painted over"
wait_pixel 1013 516 31CE41 "dog's asterisks painted over"
wait_pixel 796 516 B85E47 "dog back at its start"
close_and_expect_exit
echo "chase: box shown, answered with Enter, field reset"
