#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display a window program says why in one line on standard error, after its name, and
# exits with 1: no abort, no core file, nothing on standard output. So too where the display
# answers the program's own check but not Qt's connection after it (a display that answers once,
# one_answer_display.py, in front of a virtual X screen), where Qt itself gives up. Run for each
# window program. Usage: no_display.sh PROGRAM NAME
set -euo pipefail
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
PROGRAM=$1 NAME=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/verdicts.sh"
source "$HERE/../common/xvfb.sh"
command -v Xvfb >/dev/null || fail "no Xvfb (Debian package xvfb): cannot check Qt's own refusal"
command -v python3 >/dev/null || fail "no python3: cannot check Qt's own refusal"
work=$(mktemp -d)
XVFB_PID= relay=
cleanup() {
  [ -z "$relay" ] || kill "$relay" 2>/dev/null
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
}
trap 'cleanup || true' EXIT
cd "$work"
ulimit -c unlimited 2>/dev/null || true

# A display number nobody serves: no socket, abstract (as Xvfb and one_answer_display.py listen
# first, the latter alone) nor in the file system, and no lock file for it.
served() {
  [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] ||
    grep -q " @/tmp/.X11-unix/X$1\$" /proc/net/unix
}
free=93
while served "$free"; do free=$((free + 1)); done

# expect_refusal EXPECTED_LINE ENV...: runs the program with exactly these display variables.
expect_refusal() {
  local expected=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$PROGRAM" >out 2>err || status=$?
  [ "$status" -eq 1 ] || fail "$*: exit status $status, not 1 ($(cat err))"
  [ ! -s out ] || fail "$*: wrote to standard output: $(cat out)"
  [ "$(wc -l <err)" -eq 1 ] || fail "$*: standard error is not one line: $(cat err)"
  [ "$(cat err)" = "$expected" ] || fail "$*: said '$(cat err)', not '$expected'"
  if compgen -G "core*" >/dev/null; then fail "$*: left a core file"; fi
}

expect_refusal "$NAME: cannot open a window: no display (DISPLAY is not set)" QT_QPA_PLATFORM=xcb
expect_refusal \
  "$NAME: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
expect_refusal "$NAME: cannot open a window: the display \":$free\" does not answer" \
  DISPLAY=":$free"
# Nobody serves this Wayland socket either; without Qt's Wayland plugin the plugin is what is
# missing.
wayland="nobody-$free"
if dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q "ok installed"; then
  expect_refusal "$NAME: cannot open a window: the Wayland display \"$wayland\" does not answer" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland" XDG_RUNTIME_DIR="$work"
  expect_refusal "$NAME: cannot open a window: the display \":$free\" nor the Wayland display \"$wayland\" answers" \
    DISPLAY=":$free" WAYLAND_DISPLAY="$wayland" XDG_RUNTIME_DIR="$work"
else
  expect_refusal "$NAME: cannot open a window: the Wayland display \"$wayland\" needs Qt's Wayland plugin (package qt6-wayland)" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland" XDG_RUNTIME_DIR="$work"
fi

# The check passes, Qt's connection is hung up on: Qt's fatal message becomes the one line.
xvfb_start || fail "no virtual X screen"
mkfifo "$work/once"
python3 "$HERE/one_answer_display.py" "${DISPLAY#:}" >"$work/once" &
relay=$!
# The number arrives once it listens; end of file means it ended first.
once=
read -r -t 10 once <"$work/once" || true
[[ $once =~ ^[0-9]+$ ]] || fail "the display that answers once gave no number: $once"
expect_refusal "$NAME: cannot open a window: Qt's platform plugin did not start (could not connect to display :$once)" \
  QT_QPA_PLATFORM=xcb DISPLAY=":$once"
echo "$NAME without a display: one line and exit status 1 (nobody at :$free nor at $wayland, and" \
  "Qt refused at :$once)"
