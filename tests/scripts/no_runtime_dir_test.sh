#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt programs the build runs (the icon tool; each test program, which gtest_discover_tests
# runs to list its tests) and the test programs as the suite runs them say nothing about a missing
# XDG_RUNTIME_DIR, as root on a bare machine has none, and leave nothing behind in the temporary
# folder. Usage: no_runtime_dir_test.sh ICON_TOOL WINDOW_TESTS LAB_TESTS RUNNER_TESTS
set -euo pipefail
icon_tool=$1 window_tests=$2 lab_tests=$3 runner_tests=$4
failures=0

# check NAME COMMAND...: runs COMMAND with no XDG_RUNTIME_DIR and a temporary folder of its own.
check() {
  local name=$1 tmp status=0
  shift
  tmp=$(mktemp -d)
  env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM TMPDIR="$tmp" "$@" >"$tmp.out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name: exit status $status: $(tail -n 5 "$tmp.out")" >&2
    failures=$((failures + 1))
  elif grep -q XDG_RUNTIME_DIR "$tmp.out"; then
    echo "FAIL: $name: $(grep XDG_RUNTIME_DIR "$tmp.out")" >&2
    failures=$((failures + 1))
  elif [ -n "$(ls -A "$tmp")" ]; then
    echo "FAIL: $name: left $(ls -A "$tmp") in the temporary folder" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$tmp" "$tmp.out"
}

icons=$(mktemp -d)
trap 'rm -rf "$icons"' EXIT
check "the icon tool, as the build runs it" env QT_QPA_PLATFORM=offscreen "$icon_tool" "$icons" \
  org.corvane.corvane
check "the Lab's tests listed, as the build does" "$lab_tests" --gtest_list_tests
check "a Lab test run" "$lab_tests" --gtest_filter='*AScenarioSurvivesARestart'
check "the runner's tests listed, as the build does" "$runner_tests" --gtest_list_tests
check "a window test run" "$window_tests" --gtest_filter=MainWindowFixture.FieldIsTheModelsDesignedField
[ "$failures" -eq 0 ] || exit 1
echo "no-runtime-dir: no word of XDG_RUNTIME_DIR, nothing left behind"
