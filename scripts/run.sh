#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the optimised program and starts its window on the desktop:
# the designed window, or with the argument "lab" Corvane Lab. It builds with the run preset, into
# build/run, without the suite and the benchmarks, so that it needs only the build and run groups
# of packages and leaves the test command's own build (build/dev) as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") target=corvane program=./build/run/corvane ;;
  lab) target=corvane-lab program=./build/run/labwindow/corvane-lab ;;
  *)
    echo "usage: bash scripts/run.sh [lab]" >&2
    exit 2
    ;;
esac
bash scripts/install-deps.sh build run
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)" --target "$target"
# Without XDG_RUNTIME_DIR (root on a machine with no login session) each program makes the
# private folder Qt would fall back to itself, before Qt can warn about it.
exec "$program"
