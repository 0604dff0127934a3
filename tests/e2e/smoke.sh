#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a virtual X screen: it starts, shows its window with the green field,
# and ends on a close request. Usage: smoke.sh CORVANE PROBE
source "$(dirname "$0")/lib.sh" "$@"

start_program
# The field lies at (713, 9) in the window: green inside, the dog brown at its start.
wait_pixel 1013 309 31CE41 "field"
expect_pixel 796 516 B85E47 "dog"
close_and_expect_exit
echo "smoke: started, showed the field, closed on request"
