#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts its window on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target corvane
exec ./build/dev/corvane
