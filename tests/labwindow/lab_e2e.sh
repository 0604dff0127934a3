#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Corvane Lab as a user drives it, on a virtual X screen under a real window manager: start, drag
# the rabbit, play the designed chase to its end, scrub back, export the view and the chase
# through the file dialogs, quit with Ctrl+Q; the program must say nothing on stderr.
# Usage: lab_e2e.sh CORVANE_LAB PROBE
set -euo pipefail
# A fresh user of its own (no remembered choices, its own buses) on a virtual X screen of its own
# under openbox, as every end-to-end script runs (lib.sh).
SCREEN=1600x1000x24
source "$(dirname "$0")/../e2e/lib.sh" "$@"
LAB=$CORVANE

fail() {
  echo "FAIL: $*" >&2
  # LAB_E2E_SHOT=FILE.png keeps a picture of the screen at the failure, for a person to look at.
  [ -n "${LAB_E2E_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] && "$(dirname "$PROBE")/../labwindow/corvane_lab_screen_grab" "$LAB_E2E_SHOT"
  [ -s "${ERR:-/dev/null}" ] && { echo "stderr of the Lab:" >&2; cat "$ERR" >&2; }
  exit 1
}

# Files are saved into the work folder.
WORK=$(mktemp -d)
LAB_PID=
cleanup() {
  kill $LAB_PID "$WM_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

ERR="$WORK/stderr"
"$LAB" 2>"$ERR" &
LAB_PID=$!
WIN=$("$PROBE" wait-window "Corvane Lab" 20000) || fail "no main window appeared"

# The field's top-left corner in the window, for px and the waits on its pixels (lib.sh).
GREEN=31CE41
find_field $GREEN
RABBIT=767847 TRAIL=FFFFFF

# Drag the rabbit from its designed place (centre 564, 508) up and to the left.
wait_px 564 518 $RABBIT "the rabbit at its start"
xdotool mousemove --window "$WIN" $((FX + 564)) $((FY + 512)) mousedown 1
xdotool mousemove --window "$WIN" $((FX + 500)) $((FY + 480))
xdotool mousemove --window "$WIN" $((FX + 400)) $((FY + 452)) mouseup 1
wait_px 400 462 $RABBIT "the rabbit where it was dropped"
wait_px 564 518 $GREEN "the rabbit's old place"

# The designed chase, played at its designed pace. The rabbit runs 2 pixels a step from its top at
# 488: it covers the pixel one below its top, 488 - 2 * 135 + 1, only at the last step.
xdotool key alt+shift+1
wait_px 564 518 $RABBIT "the designed chase puts the rabbit back"
xdotool key space
wait_not_px 564 219 $GREEN "the chase played to its end"
wait_px 564 400 $TRAIL "the rabbit's line"
# Scrub back twenty steps: the rabbit is back where it stood at step 115.
for _ in $(seq 20); do xdotool key ctrl+Left; done
wait_px 564 219 $GREEN "twenty steps back"
wait_not_px 564 259 $GREEN "the rabbit at step 115"

# save_through_dialog KEYS TITLE FILE: opens the export dialog and saves to FILE.
save_through_dialog() {
  xdotool key "$1"
  local dialog
  dialog=$(xdotool search --sync --onlyvisible --name "$2" | head -1) || fail "no $2 dialog"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  xdotool key ctrl+a
  xdotool type --delay 5 "$3"
  # The name's completer may hold on to Return: the Save button's mnemonic saves whatever pops up.
  xdotool key alt+s
  for _ in $(seq 100); do
    [ -s "$3" ] && return 0
    sleep 0.1
  done
  fail "$2 wrote no $3"
}
save_through_dialog ctrl+e "Export view as PNG" "$WORK/field.png"
[ "$(head -c 8 "$WORK/field.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "field.png is not a PNG"
save_through_dialog ctrl+t "Export chase as CSV" "$WORK/chase.csv"
head -1 "$WORK/chase.csv" | grep -q '^step,rabbit_x,rabbit_y,dog_x,dog_y,distance,ideal_rabbit_x' ||
  fail "chase.csv has no header: $(head -1 "$WORK/chase.csv")"
rows=$(wc -l <"$WORK/chase.csv")
[ "$rows" -eq 137 ] || fail "chase.csv has $rows lines, not a header and steps 0 to 135"

# Quit from the keyboard; the program ends by itself, cleanly and silently.
quit_with_ctrl_q "$LAB_PID" "$ERR"
echo "lab e2e: dragged, played, scrubbed, exported a PNG and a CSV, quit"
