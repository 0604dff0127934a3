#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the layers without Qt (model, fast chase, lab, games) and their tests for other
# architectures with Debian's cross compilers, and runs the tests under qemu-user-static: the
# exact chase must give amd64's bits on each. The runner, built without Qt, gives its kept text
# outputs (tests/tools/golden) byte for byte under the emulator too; a build without it fails,
# unless CORVANE_CROSS_GOLDEN=0 leaves them out on purpose. The pictures need Qt and are left to
# the native suite.
#   tests/cross/run.sh TARGET...   TARGET: arm64 armhf i386 ppc64el s390x (cmake/toolchains/)
# Each target builds into build/cross/TARGET. Prints each target's time and test counts; exits
# non-zero if any target fails to build or any test fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${CORVANE_CROSS_JOBS:-6}
gtest=${CORVANE_GTEST_SOURCE:-/usr/src/googletest}
[[ $# -gt 0 ]] || {
  echo "usage: tests/cross/run.sh TARGET... (arm64 armhf i386 ppc64el s390x)" >&2
  exit 2
}
[[ -f $gtest/CMakeLists.txt ]] || {
  echo "cross: no GoogleTest sources in $gtest (Debian's googletest package)" >&2
  exit 1
}

# The test programs of the layers without Qt: what is built, no more. CORVANE_CROSS_TESTS names
# others (a layer's alone, say).
targets=(corvane_model_tests corvane_fastchase_tests corvane_stop_tests corvane_lab_tests
  corvane_lab_budget_tests corvane_games_tests corvane_fuzz_replay_chase_model
  corvane_fuzz_replay_fast_chase)
[[ -z ${CORVANE_CROSS_TESTS-} ]] || read -r -a targets <<<"$CORVANE_CROSS_TESTS"

# golden_cases BUILD EMULATOR...: the runner's kept text cases, under the emulator. The cases that
# write a picture (FILE) are left out: they need the runner's Qt part.
golden_cases() {
  local build=$1
  shift
  local runner
  if [[ ${CORVANE_CROSS_GOLDEN-1} == 0 ]]; then
    echo "golden: left out (CORVANE_CROSS_GOLDEN=0)"
    return 0
  fi
  runner=$(find "$build" -name corvane-chase -type f -perm -u+x -print -quit)
  [[ -n $runner ]] || {
    echo "golden: FAIL: no runner in this build, so its outputs were not checked"
    return 1
  }
  local wrapper=$build/corvane-chase-emulated
  printf '#!/bin/sh\nexec %s %q "$@"\n' "$*" "$runner" >"$wrapper"
  chmod +x "$wrapper"
  local golden=$root/tests/tools/golden passed=0 failed=0 name
  while read -r name; do
    if bash "$root/tests/tools/golden_check.sh" "$wrapper" "$golden" "$name"; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
    fi
  done < <(grep -E '^[a-z]' "$golden/cases.txt" | grep -v ' FILE' | cut -d' ' -f1)
  echo "golden: $passed passed, $failed failed"
  ((failed == 0))
}

# foreign_libraries SYSROOT PROGRAM EMULATOR...: the libraries the target's loader takes for the
# program under the emulator that are not the target's own (under SYSROOT), one a line; nothing
# when all are. A loader that mixes in the host's libraries of the same architecture (say the
# host's 32-bit C library in /lib32, from its /etc/ld.so.cache) pairs two builds of glibc, and a
# program that starts a thread can hang in it: this says so before any test runs. The emulator
# (-L SYSROOT) finds a path the loader names under SYSROOT first, so a path counts as the
# target's if it is under SYSROOT or SYSROOT holds it.
foreign_libraries() {
  local sysroot=$1 program=$2 trace
  shift 2
  trace=$(LD_TRACE_LOADED_OBJECTS=1 "$@" "$program" 2>&1) || {
    echo "$program: its loader could not list its libraries: $trace"
    return 0
  }
  local line path
  while read -r line; do
    [[ $line == *"not found"* ]] && { echo "$line"; continue; }
    path=${line##*=> }
    path=${path%% (*}
    [[ $path == /* ]] || continue # the kernel's own (linux-vdso, linux-gate)
    [[ $path == "$sysroot"/* || -e $sysroot$path ]] || echo "${line% (0x*}"
  done <<<"$trace"
}

failures=()
summary=()
for target in "$@"; do
  toolchain=$root/cmake/toolchains/$target.cmake
  [[ -f $toolchain ]] || {
    echo "cross: no toolchain file $toolchain" >&2
    exit 2
  }
  compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "$toolchain")
  emulator=$(sed -n 's/^set(CMAKE_CROSSCOMPILING_EMULATOR \(.*\))$/\1/p' "$toolchain")
  sysroot=$(sed -n 's/^set(CMAKE_FIND_ROOT_PATH \(.*\))$/\1/p' "$toolchain")
  for tool in "$compiler" "${emulator%% *}"; do
    command -v "$tool" >/dev/null || {
      echo "cross $target: $tool is missing (scripts/install-deps.sh test)" >&2
      exit 1
    }
  done
  build=$root/build/cross/$target
  log=$build/cross.log
  mkdir -p "$build"
  echo "== cross $target ==" >&2
  start=$SECONDS
  status=ok
  if ! cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCORVANE_WITH_QT=OFF -DCORVANE_BUILD_TESTS=ON -DCORVANE_BUILD_BENCH=OFF \
    -DCORVANE_GTEST_SOURCE="$gtest" >"$log" 2>&1; then
    status="configure failed"
  else
    wanted=("${targets[@]}")
    # The runner, where its text core builds without Qt. (The list is read whole first: grep -q
    # would stop reading early, and under pipefail cmake's broken pipe would hide the runner.)
    help=$(cmake --build "$build" --target help 2>/dev/null || true)
    if grep -qx '\.\.\. corvane-chase' <<<"$help"; then
      wanted+=(corvane-chase)
    fi
    if ! cmake --build "$build" -j "$jobs" --target "${wanted[@]}" >>"$log" 2>&1; then
      status="build failed"
    fi
  fi
  built=$((SECONDS - start))
  if [[ $status == ok ]]; then
    foreign=$(for name in "${wanted[@]}"; do
      program=$(find "$build" -name "$name" -type f -perm -u+x -print -quit)
      # shellcheck disable=SC2086 # the emulator's command and its arguments
      [[ -z $program ]] || foreign_libraries "$sysroot" "$program" $emulator
    done | sort -u)
    if [[ -n $foreign ]]; then
      status="host libraries"
      echo "cross $target: the loader takes libraries that are not the target's (in $sysroot):" >&2
      echo "$foreign" >&2
    fi
  fi
  counts="no tests run"
  if [[ $status == ok ]]; then
    # Under emulation a test takes several times its native time.
    ctest_out=$build/ctest.log
    # The tests of programs left out of the build (CORVANE_CROSS_TESTS) are left out of the run.
    # A test's program is the first word of its command in the build folder (after the emulator).
    if ! skip=$(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, os, re, sys
build = sys.argv[1]
def missing(t):
    programs = [w for w in t.get("command", []) if w.startswith(build + "/")]
    return t["name"].endswith("_NOT_BUILT") or (programs and not os.path.exists(programs[0]))
names = [t["name"] for t in json.load(sys.stdin)["tests"] if missing(t)]
print("|".join("^" + re.escape(n) + "$" for n in names))' "$build" 2>"$build/list.err"); then
      echo "cross $target: could not list the tests built:" >&2
      cat "$build/list.err" >&2
      status="tests not listed"
    elif ! ctest --test-dir "$build" -j "$jobs" --timeout 900 --output-on-failure \
      ${skip:+-E "$skip"} >"$ctest_out" 2>&1; then
      status="tests failed"
    fi
    counts=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$ctest_out" || echo "ctest gave no count")
    # shellcheck disable=SC2086 # the emulator's command and its arguments
    if ! golden_cases "$build" $emulator >>"$ctest_out" 2>&1; then
      status="golden outputs differ"
    fi
    grep '^golden:' "$ctest_out" | tail -1 | sed 's/^/  /' >&2 || true
  fi
  if [[ $status != ok ]]; then
    failures+=("$target")
    if [[ $status == "host libraries" ]]; then
      : # named above
    elif [[ $status == *"tests failed"* || $status == golden* ]]; then
      { sed -n '/The following tests FAILED/,$p' "$ctest_out" | head -30
        grep -A8 ': Failure$' "$ctest_out" | head -60
        grep '^FAIL' "$ctest_out" | head -20; } >&2 || true
    else
      tail -30 "$log" >&2
    fi
  fi
  line="cross $target: $status; built in ${built} s, all in $((SECONDS - start)) s; $counts"
  echo "$line" >&2
  summary+=("$line")
done
printf '%s\n' "${summary[@]}" >&2
if [[ ${#failures[@]} -gt 0 ]]; then
  echo "cross: failed on ${failures[*]} (logs in build/cross/TARGET/)" >&2
  exit 1
fi
