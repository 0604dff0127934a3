#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Static checks: only source in the tree (check-tree.sh), then clang-tidy (.clang-tidy) and
# cppcheck over the program's own code. Needs the dev preset configured (its
# compile_commands.json). Exits non-zero on any finding.
#
# clang-tidy is pinned to version 14, Debian 12's, for which the checks in .clang-tidy were
# written and judged: every bugprone-* check is an error, and a later version brings new checks
# and changes old ones, so it would fail a tree this one passes. Moving to another version is a
# change of its own: raise the number here and in scripts/install-deps.sh and fix what it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_tidy=clang-tidy-14
if ! command -v "$clang_tidy" >/dev/null; then
  echo "lint: $clang_tidy not found: the checks are written for clang-tidy 14" \
    "(Debian 12's clang-tidy-14; scripts/install-deps.sh installs it)" >&2
  exit 1
fi
echo "lint: $("$clang_tidy" --version | grep -m 1 -o 'LLVM version [0-9.]*')"
bash scripts/check-tree.sh
sources=(model/*.cpp fastchase/*.cpp lab/*.cpp platform/*.cpp ui/*.cpp tools/*.cpp packaging/*.cpp Corvane_A.cpp
  labwindow/*.cpp)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 "$clang_tidy" -p build/dev --quiet \
  >"$log" 2>&1; then
  grep -v "warnings generated" "$log" >&2
  exit 1
fi
cppcheck --quiet --std=c++20 --language=c++ --enable=warning,performance,portability \
  --inline-suppr --error-exitcode=1 --suppress=missingIncludeSystem \
  -I model -I fastchase -I lab -I platform -I ui -I tools -I labwindow model fastchase lab platform \
  ui tools packaging Corvane_A.cpp labwindow
echo "lint: clang-tidy and cppcheck found nothing"
