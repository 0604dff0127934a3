# Shared by the end-to-end scripts: runs the real program on a virtual X screen at 120 pixels per
# inch and gives the scripts its window. Source it with CORVANE and PROBE set.

export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program; sets PID and WIN (its main window) or fails.
start_program() {
  "$CORVANE" &
  PID=$!
  WIN=$("$PROBE" wait-window Corvane 20000) || fail "no main window appeared"
}

# Asks the main window to close, as a window manager's close button does, and waits up to 10 s
# for the program to end; fails unless it ended with exit code 0. The request is repeated each
# second: on a loaded machine the X server or Qt now and then loses a WM_DELETE_WINDOW message
# that arrives early in the program's life.
close_and_expect_exit() {
  for i in $(seq 100); do
    [ $((i % 10)) -eq 1 ] && "$PROBE" close "$WIN"
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$PID" 2>/dev/null; then
    kill "$PID"
    fail "the program did not end"
  fi
  wait "$PID" || fail "the program ended with an error"
}

# expect_pixel X Y RRGGBB WHAT: the main window's pixel at client X, Y.
expect_pixel() {
  local got
  got=$("$PROBE" pixel "$WIN" "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel at $1,$2 is $got, not $3"
}
