#!/usr/bin/env bash
# Runs the window's benchmarks on a virtual X screen at 120 pixels per inch and prints their
# figures. Build the dev preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0
./build/dev/bench/corvane_startup_bench
./build/dev/bench/corvane_pace_bench
