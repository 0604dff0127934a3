#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A set-up file opened as a desktop opens it on a double click: the Lab's menu entry's Exec line
# with the file for %f, on a virtual X screen under openbox, as a fresh user. The field must show
# the file's pieces, not the designed ones; played, the chase must end where the runner's
# --setup of the same file ends it; Ctrl+Q quits cleanly and silently.
# Usage: lab_setup_e2e.sh CORVANE_LAB PROBE DESKTOP_ENTRY CORVANE_CHASE
set -euo pipefail
SCREEN=1600x1000x24
source "$(dirname "$0")/../e2e/lib.sh" "$@"
LAB=$CORVANE ENTRY=$3 CHASE=$4

WORK=$(mktemp -d)
LAB_PID=
cleanup() {
  kill $LAB_PID "$WM_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
ERR="$WORK/stderr"

# A lesson's set-up: the rabbit moved west and down, a faster dog, a quick pace; a name with a
# blank, as files in a teacher's folder have.
SETUP="$WORK/my lesson.corvane"
cat >"$SETUP" <<'SETUP'
corvane-setup 1
# the rabbit starts lower and further west
rabbit-at = 300,400
dog-at = 64,488
dog-speed = 7
pace = 1
SETUP

# The runner's end of the same chase: where the rabbit stands at its last step.
end=$("$CHASE" --setup "$SETUP" | tail -n 1)
[[ $end =~ rabbit=(-?[0-9]+),(-?[0-9]+) ]] || fail "the runner's end line: $end"
RL=${BASH_REMATCH[1]} RT=${BASH_REMATCH[2]}

# The entry's command, as a desktop runs it: the program's own name for the built one, the file
# for %f (one argument, blanks and all).
exec_line=$(sed -n 's/^Exec=//p' "$ENTRY")
read -r -a words <<<"$exec_line"
[ "${words[0]}" = corvane-lab ] || fail "the entry runs ${words[0]}"
[ "${#words[@]}" -eq 2 ] && [ "${words[1]}" = %f ] || fail "the entry's Exec is '$exec_line'"
"$LAB" "$SETUP" 2>"$ERR" &
LAB_PID=$!
WIN=$("$PROBE" wait-window "Corvane Lab" 20000) || fail "no main window appeared"

GREEN=31CE41 RABBIT=767847
find_field $GREEN

# The file's rabbit (its top-left 300,400), and none at the designed 552,488.
wait_px 312 430 $RABBIT "the file's rabbit"
wait_not_px 304 420 $GREEN "the file's rabbit, beside its middle"
wait_px 564 518 $GREEN "the designed rabbit's place"

# Played to its end: the rabbit's top row (its ears, drawn dark) where the runner ends it, and
# the field there before.
wait_px $((RL + 12)) $((RT + 1)) $GREEN "the field where the chase will end"
xdotool windowactivate --sync "$WIN" 2>/dev/null || true
xdotool key space
wait_not_px $((RL + 12)) $((RT + 1)) $GREEN "the rabbit where the runner ends the chase"
wait_px 304 420 $GREEN "the rabbit's start, left behind (beside its white line)"

quit_with_ctrl_q "$LAB_PID" "$ERR"
echo "lab set-up e2e: opened by the entry's Exec, played to the runner's end, quit"
