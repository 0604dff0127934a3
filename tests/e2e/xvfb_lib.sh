# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# start_xvfb: a virtual X screen (1920x1080x24) numbered by the server itself, so that parallel
# runs never collide; exports DISPLAY and sets XVFB_PID. Needs fail and skip.
start_xvfb() {
  command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
  local dir
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  [ -s "$dir/display" ] || fail "Xvfb gave no display number in 10 s"
  DISPLAY=":$(head -n1 "$dir/display")"
  export DISPLAY
  rm -rf "$dir"
}
