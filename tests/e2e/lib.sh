# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts: runs the real program as a fresh user of its own (isolate.sh:
# home, runtime folder, buses), on a virtual X screen of its own (one Xvfb per script, whose
# display number Xvfb picks itself), under a real window manager (openbox), at 120 pixels per
# inch, and gives the scripts its window. Each script starts with
#   source "$(dirname "$0")/lib.sh" "$@"      # arguments: CORVANE PROBE
# SCREEN (the virtual screen, 1920x1080x24 unless set) may be set before. Every wait below is for
# a condition, through the probe, with a time-out that fails the script naming what it waited for.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/isolate.sh" "$0" "$@"
CORVANE=$1 PROBE=$2
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/../common/with-xvfb.sh" --screen "${SCREEN:-1920x1080x24}" \
    bash "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The window manager runs for the rest of the script; the program is started only once it
# manages windows (not only claims the screen: openbox loses the windows mapped while it is still
# starting up), so that its windows are framed from the first.
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null || true' EXIT
"$PROBE" wait-wm 20000 || fail "the window manager did not start"

# Starts the program; sets PID and WIN (its main window) or fails, saying whether the program is
# still running or how it ended (a lost X connection and a hang look alike from outside).
start_program() {
  local status=0
  "$CORVANE" &
  PID=$!
  WIN=$("$PROBE" wait-window Corvane 20000) && return 0
  if kill -0 "$PID" 2>/dev/null; then
    # Ended before the screen goes, so that its complaint of a lost X connection does not read
    # as the cause.
    kill -KILL "$PID" 2>/dev/null || true
    fail "no main window appeared within 20 s (the program was still running)"
  fi
  wait "$PID" || status=$?
  fail "no main window appeared (the program ended with status $status)"
}

# Asks the main window to close, as a window manager's close button does, and waits up to 10 s
# for the program to end; fails unless it ended with exit code 0. The request is repeated each
# second: on a loaded machine the X server or Qt now and then loses a WM_DELETE_WINDOW message
# that arrives early in the program's life.
close_and_expect_exit() {
  local ended=0
  for _ in $(seq 10); do
    "$PROBE" close "$WIN"
    # tail returns when the process ends; timeout gives up on it after a second.
    if timeout 1 tail --pid="$PID" -s 0.05 -f /dev/null; then
      ended=1
      break
    fi
  done
  if [ "$ended" -eq 0 ]; then
    kill "$PID"
    fail "the program did not end within 10 s of the close request"
  fi
  wait "$PID" || fail "the program ended with an error"
}

# expect_pixel X Y RRGGBB WHAT: the main window's pixel at client X, Y.
expect_pixel() {
  local got
  got=$("$PROBE" pixel "$WIN" "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel at $1,$2 is $got, not $3"
}

# wait_pixel X Y RRGGBB WHAT: as expect_pixel, allowing the window up to 20 s to paint it.
wait_pixel() {
  local last
  last=$("$PROBE" wait-pixel "$WIN" "$1" "$2" "$3" 20000) ||
    fail "$4: pixel at $1,$2 is still $last after 20 s, not $3"
}

# wait_focus WINDOW WHAT: the keyboard goes to the window within 10 s.
wait_focus() {
  "$PROBE" wait-focus "$1" 10000 || fail "$2 did not get the keyboard focus within 10 s"
}

# expect_centred WINDOW WHAT: the window's frame, as the window manager made it, stands centred on
# the screen to within a pixel; allows the window up to 10 s to settle (it may move once after it
# is first mapped). Prints the frame's offset from centre.
expect_centred() {
  local sw sh x y w h frame centred=1
  read -r sw sh < <("$PROBE" screen)
  frame=$("$PROBE" wait-centred "$1" 10000) || centred=0
  read -r x y w h <<<"$frame"
  [ -n "${h:-}" ] || fail "$2: no frame"
  awk -v what="$2" -v x=$((2 * x + w - sw)) -v y=$((2 * y + h - sh)) -v f="$w x $h at $x,$y" \
    'BEGIN { printf "%s: frame %s, centre off by %+.1f, %+.1f px\n", what, f, x / 2, y / 2 }'
  [ "$centred" -eq 1 ] || fail "$2 is not centred"
}

# The field's helpers, for a window that shows the chase's field (the Lab's): find_field COLOUR
# sets FX, FY to the field's top-left corner in WIN, the first pixel of the field's COLOUR down
# and across from 300, 300, waiting up to 20 s for the field to show there.
find_field() {
  for _ in $(seq 200); do
    [ "$("$PROBE" pixel "$WIN" 300 300)" = "$1" ] && break
    sleep 0.1
  done
  [ "$("$PROBE" pixel "$WIN" 300 300)" = "$1" ] || fail "the field never showed"
  FY=300
  while [ "$("$PROBE" pixel "$WIN" 300 $((FY - 1)))" = "$1" ]; do FY=$((FY - 1)); done
  FX=300
  while [ "$("$PROBE" pixel "$WIN" $((FX - 1)) 300)" = "$1" ]; do FX=$((FX - 1)); done
}

# px X Y: the window's pixel at field X, Y (after find_field).
px() { "$PROBE" pixel "$WIN" $((FX + $1)) $((FY + $2)); }

# wait_px X Y COLOUR WHAT: up to 20 s for the field to show COLOUR at X, Y.
wait_px() {
  for _ in $(seq 200); do
    [ "$(px "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  fail "$4: field pixel $1,$2 is $(px "$1" "$2"), not $3"
}

# wait_not_px X Y COLOUR WHAT: up to 20 s for the field to show anything but COLOUR at X, Y.
wait_not_px() {
  for _ in $(seq 200); do
    [ "$(px "$1" "$2")" != "$3" ] && return 0
    sleep 0.1
  done
  fail "$4: field pixel $1,$2 is still $3"
}

# quit_with_ctrl_q PID STDERR_FILE: Ctrl+Q to WIN; the program must end by itself within 10 s,
# with exit code 0, having written nothing to STDERR_FILE.
quit_with_ctrl_q() {
  xdotool windowactivate --sync "$WIN" 2>/dev/null || true
  xdotool key ctrl+q
  timeout 10 tail --pid="$1" -s 0.05 -f /dev/null || fail "Ctrl+Q did not end the program"
  wait "$1" || fail "the program ended with an error"
  if [ -s "$2" ]; then fail "the program wrote to stderr: $(cat "$2")"; fi
}
