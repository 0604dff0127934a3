#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the optimised program and starts its window on the desktop:
# the designed window, or with the argument "lab" Corvane Lab.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") target=corvane program=./build/dev/corvane ;;
  lab) target=corvane-lab program=./build/dev/labwindow/corvane-lab ;;
  *)
    echo "usage: bash scripts/run.sh [lab]" >&2
    exit 2
    ;;
esac
bash scripts/install-deps.sh build run
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target "$target"
exec "$program"
