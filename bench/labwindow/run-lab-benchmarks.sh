#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs Corvane Lab's benchmarks and prints their figures, each beside its floor: start-up, memory
# and idle CPU on a virtual X screen of its own under openbox, at 120 pixels per inch; a frame
# with every overlay and the whole map with the event loop's latency offscreen. Build the dev
# preset first.
set -euo pipefail
# As a fresh user of its own, with a runtime folder of its own (isolate.sh).
source "$(dirname "$0")/../../tests/common/isolate.sh" "$0" "$@"
cd "$(dirname "$0")/../.."
bench=./build/dev/bench

probe=./build/dev/tests/e2e/corvane_x11_probe

source tests/common/xvfb.sh
XVFB_PID=
openbox_pid=
trap 'kill $openbox_pid $XVFB_PID 2>/dev/null || true' EXIT
xvfb_start 1920x1080x24
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
# The Lab is started once the window manager has taken over the screen.
"$probe" wait-wm 20000 || {
  echo "run-lab-benchmarks: the window manager did not start" >&2
  exit 1
}

echo "== start-up on X, 120 pixels per inch"
QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0 "$bench/corvane_lab_startup_bench"
echo "== a frame of the field"
QT_QPA_PLATFORM=offscreen "$bench/corvane_lab_frame_bench"
echo "== the whole map in the background"
QT_QPA_PLATFORM=offscreen "$bench/corvane_lab_map_latency_bench"
echo "== a set-up file to its first frame"
QT_QPA_PLATFORM=offscreen QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0 \
  "$bench/corvane_lab_open_setup_bench"
echo "== quitting with the map running"
QT_QPA_PLATFORM=offscreen "$bench/corvane_lab_quit_bench"
