#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a virtual X screen under a window manager, read and driven from outside
# over the accessibility bus only: its tree of controls, then a chase started by the start
# button's action and its outcome announced. Ends with the window manager's close request.
# Usage: screen_reader.sh CORVANE PROBE
set -euo pipefail
source "$(dirname "$0")/a11y_lib.sh" "$@"
source "$(dirname "$0")/lib.sh" "$@"

start_program
screen_reader tree || fail "the tree is not what a screen reader should find"
screen_reader chase || fail "the chase through the accessibility bus"
close_and_expect_exit
echo "screen reader: every control named, speeds with value and range, the outcome announced"
