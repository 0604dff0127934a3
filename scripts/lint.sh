#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Static checks: only source in the tree (check-tree.sh), then clang-tidy (.clang-tidy) and
# cppcheck over the program's own code, saying every few seconds how many files they have
# checked. Needs the dev preset configured (its compile_commands.json). Exits non-zero on any
# finding.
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
# The suite, its fuzz targets (as their replay programs, which the dev preset builds) and the
# benchmarks too.
sources=(model/*.cpp fastchase/*.cpp lab/*.cpp desktop/*.cpp platform/*.cpp ui/*.cpp tools/*.cpp
  tools/pictures/*.cpp packaging/*.cpp
  Corvane_A.cpp labwindow/*.cpp games/*.cpp tests/*/*.cpp bench/*/*.cpp)

# pace TOOL [TOTAL]: shows how far TOOL has come, at least every few seconds while it runs and once
# at its end. With TOTAL each line read is one file checked, and it counts them; without, each
# line is the tool's own count, and the latest is shown.
pace() {
  local tool=$1 total=${2:-} n=0 latest="" line got last=$EPOCHSECONDS
  while :; do
    got=0
    IFS= read -r -t 3 line || got=$?
    [ "$got" -gt 128 ] || [ "$got" -eq 0 ] || break
    if [ "$got" -eq 0 ]; then
      n=$((n + 1)) latest=$line
    fi
    if [ $((EPOCHSECONDS - last)) -ge 3 ]; then
      [ -z "$total" ] || latest="$n of $total files checked"
      [ -z "$latest" ] || echo "lint: $tool: $latest"
      last=$EPOCHSECONDS
    fi
  done
  [ -z "$total" ] || latest="$n of $total files checked"
  echo "lint: $tool: ${latest:-nothing checked}"
}

# Each file's findings go to a log of its own, and its name, once checked, to the count.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
echo "lint: clang-tidy over ${#sources[@]} files, $(nproc) at a time"
if ! printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 1 bash -c 'status=0
    "$0" -p build/dev --quiet "$2" >"$1/${2//\//_}.log" 2>&1 || status=$?
    echo "$2"
    exit "$status"' "$clang_tidy" "$logs" |
  pace clang-tidy "${#sources[@]}"; then
  cat "$logs"/*.log | grep -v "warnings generated" >&2
  exit 1
fi
# cppcheck's findings come on standard error; on its output, one line per file checked and its
# own count of them, of which the count is kept.
cppcheck --std=c++20 --language=c++ --enable=warning,performance,portability \
  --inline-suppr --error-exitcode=1 --suppress=missingIncludeSystem \
  -I model -I fastchase -I lab -I games -I desktop -I platform -I ui -I tools -I tools/pictures \
  -I labwindow model \
  fastchase lab games desktop platform ui tools packaging Corvane_A.cpp labwindow |
  { grep --line-buffered ' files checked ' || true; } | pace cppcheck
echo "lint: clang-tidy and cppcheck found nothing"
