#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the window's benchmarks on virtual X screens and prints their figures: start-up at the
# layout's 120 pixels per inch, and the pace and jitter of the default chase at 96, 120 and 192
# (where the window has grown with its controls, on a screen large enough to hold it). Build the
# dev preset first.
set -euo pipefail
# As a fresh user of its own, beside any suite running at once (isolate.sh).
source "$(dirname "$0")/../tests/common/isolate.sh" "$0" "$@"
cd "$(dirname "$0")/.."

# at PPI SCREEN PROGRAM: runs PROGRAM on a fresh virtual screen of that size and density.
at() {
  bash tests/common/with-xvfb.sh --screen "$2" \
    env QT_QPA_PLATFORM=xcb QT_FONT_DPI="$1" QT_ENABLE_HIGHDPI_SCALING=0 "$3"
}

echo "== 120 pixels per inch, 1920x1080"
at 120 1920x1080x24 ./build/dev/bench/corvane_startup_bench
for density in "96 1920x1080x24" "120 1920x1080x24" "192 3840x2160x24"; do
  read -r ppi screen <<<"$density"
  echo "== pace at $ppi pixels per inch, $screen"
  at "$ppi" "$screen" ./build/dev/bench/corvane_pace_bench
done
