#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the optimised program and starts its window on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target corvane
exec ./build/dev/corvane
