#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Static checks: only source in the tree (check-tree.sh), then clang-tidy (.clang-tidy) and
# cppcheck over the program's own code. Needs the dev preset configured (its
# compile_commands.json). Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-tree.sh
sources=(model/*.cpp lab/*.cpp platform/*.cpp ui/*.cpp tools/*.cpp packaging/*.cpp Corvane_A.cpp
  labwindow/*.cpp)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p build/dev --quiet \
  >"$log" 2>&1; then
  grep -v "warnings generated" "$log" >&2
  exit 1
fi
cppcheck --quiet --std=c++20 --language=c++ --enable=warning,performance,portability \
  --inline-suppr --error-exitcode=1 --suppress=missingIncludeSystem \
  -I model -I lab -I platform -I ui -I tools -I labwindow model lab platform ui tools packaging \
  Corvane_A.cpp labwindow
echo "lint: clang-tidy and cppcheck found nothing"
