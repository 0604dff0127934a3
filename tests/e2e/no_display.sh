#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display a window program says why in one line on standard error, after its name, and
# exits with 1: no abort, no core file, nothing on standard output. Run for each window program.
# Usage: no_display.sh PROGRAM NAME
set -euo pipefail
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
PROGRAM=$1 NAME=$2
source "$(dirname "$0")/verdicts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited 2>/dev/null || true

# A display number nobody serves: no socket and no lock file for it.
free=93
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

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
echo "$NAME without a display: one line and exit status 1 (nobody at :$free nor at $wayland)"
