# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A virtual X screen for the scripts that need one; source this file. Xvfb picks a free display
# number itself and writes it on a pipe (-displayfd), so that any number of suites started at once
# never race for a number, as `xvfb-run -a` does by guessing one. with-xvfb.sh runs one command on
# such a screen; a script that needs the screen for only a part of its work calls xvfb_start.

# xvfb_start [WIDTHxHEIGHTxDEPTH]: starts Xvfb (1920x1080x24 unless given), exports DISPLAY and
# sets XVFB_PID, which the caller ends (kill "$XVFB_PID") when done. In a run of isolate.sh the
# display is handed to the run's session bus too, for the services it starts from then on (the
# accessibility bus and its registry). Fails, with Xvfb's last words on standard error, when no
# display number comes within 30 s.
xvfb_start() {
  local screen=${1:-1920x1080x24} dir number=
  dir=$(mktemp -d)
  mkfifo "$dir/display"
  # -noreset: the screen stays as it is when its last client goes, between one probe and the next.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" \
    >"$dir/log" 2>&1 &
  XVFB_PID=$!
  # The number arrives once the server listens; end of file means it died first.
  read -r -t 30 number <"$dir/display" || true
  if [[ ! $number =~ ^[0-9]+$ ]]; then
    echo "xvfb: Xvfb gave no display number (it ended, or took over 30 s); its last words:" >&2
    tail -n 5 "$dir/log" | sed 's/^/  /' >&2
    kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$dir"
    return 1
  fi
  # Xvfb keeps its log open; the name is no longer needed.
  rm -rf "$dir"
  export DISPLAY=":$number"
  # Only the run's own bus: a person's desktop session is never told of a test's display.
  if [ -n "${CORVANE_ISOLATION:-}" ]; then
    dbus-update-activation-environment DISPLAY || {
      echo "xvfb: could not hand DISPLAY=$DISPLAY to the run's session bus" >&2
      kill "$XVFB_PID" 2>/dev/null || true
      return 1
    }
  fi
}
