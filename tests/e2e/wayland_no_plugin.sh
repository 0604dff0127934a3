#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where Qt has no Wayland plugin. On a Wayland-only session a window program says so in one line
# and exits with 1, with no abort and no core file; where there is an X display as well, it runs
# on that without Qt's warning that the plugin is missing. The plugin is hidden from the program
# alone, in a mount namespace of its own where Qt's platform plugins are a copy without it; that
# needs root. Run for each window program.
# Usage: wayland_no_plugin.sh PROGRAM NAME PROBE TITLE (TITLE: the main window's title)
set -euo pipefail
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
PROGRAM=$1 NAME=$2 PROBE=$3 TITLE=$4
source "$(dirname "$0")/verdicts.sh"
[ "$(id -u)" -eq 0 ] || skip "hiding Qt's Wayland plugin needs root (a mount namespace)"
unshare -m true 2>/dev/null || skip "no mount namespace here (unshare -m)"
qt_lib=$(ldd "$PROGRAM" | awk '$1 ~ /^libQt6Core/ { print $3 }')
platforms="$(dirname "$qt_lib")/qt6/plugins/platforms"
[ -d "$platforms" ] || skip "no Qt platform plugins at $platforms"
command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
source "$(dirname "$0")/wayland_lib.sh"
source "$(dirname "$0")/../common/xvfb.sh"
# What a program keeps between runs stays in the work folder.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"

without="$WORK/platforms"
mkdir "$without"
find "$platforms" -maxdepth 1 -name '*.so' ! -name 'libqwayland*' -exec cp {} "$without" \;
# without_plugin COMMAND...: becomes the command, run where Qt has no Wayland plugin (in a
# subshell, or in the background, so that its process is the program's own).
without_plugin() {
  exec unshare -m bash -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' _ "$without" "$platforms" "$@"
}

cd "$WORK"
ulimit -c unlimited 2>/dev/null || true
status=0
(without_plugin "$PROGRAM") >out 2>err || status=$?
expected="$NAME: cannot open a window: the Wayland display \"$WAYLAND_DISPLAY\" needs Qt's Wayland plugin (package qt6-wayland)"
[ "$status" -eq 1 ] || fail "exit status $status, not 1 ($(cat err))"
[ ! -s out ] || fail "wrote to standard output: $(cat out)"
[ "$(wc -l <err)" -eq 1 ] || fail "standard error is not one line: $(cat err)"
[ "$(cat err)" = "$expected" ] || fail "said '$(cat err)', not '$expected'"
if compgen -G "core*" >/dev/null; then fail "left a core file"; fi

xvfb_start || fail "no virtual X screen"
trap 'kill "$XVFB_PID" 2>/dev/null || true; wayland_cleanup || true' EXIT
without_plugin "$PROGRAM" >out 2>err &
PID=$!
"$PROBE" wait-window "$TITLE" 20000 >/dev/null || fail "no window on the X display: $(cat err)"
kill -TERM "$PID"
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || fail "on X beside Wayland: exit status $status after SIGTERM ($(cat err))"
[ ! -s err ] || fail "on X beside Wayland, Qt said: $(cat err)"
echo "$NAME without Qt's Wayland plugin: one line and exit status 1, and X taken at once beside it"
