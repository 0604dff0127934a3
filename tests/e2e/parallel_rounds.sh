#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shows that suites may run at once: runs the end-to-end label COPIES times at once from one build
# (`ctest --test-dir BUILD -L e2e`), ROUNDS rounds in a row, and stops at the first round where a
# copy fails, printing that copy's failed tests and their output. All copies share one temporary
# folder of this script's own (TMPDIR), which must be empty again at the end: whatever a test made
# there and left is named. Also lists what is new directly under /tmp since the start, where a
# fixed name would land (other programs on the machine may add entries there too). Not part of
# the suite; run it by hand, best while the machine is busy.
# Usage: parallel_rounds.sh [BUILD_DIR [COPIES [ROUNDS]]]   (build/dev, 3 and 10 unless given)
set -euo pipefail
BUILD=$(realpath "${1:-build/dev}")
COPIES=${2:-3} ROUNDS=${3:-10}
[ -f "$BUILD/CTestTestfile.cmake" ] || {
  echo "parallel_rounds: no tests in $BUILD (build the dev preset first)" >&2
  exit 2
}

shared=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$shared" "$logs"' EXIT
before=$(ls -A /tmp | LC_ALL=C sort)

echo "$COPIES copies of the e2e label at once, $ROUNDS rounds; load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$ROUNDS"); do
  start=$(date +%s)
  pids=()
  for copy in $(seq "$COPIES"); do
    TMPDIR=$shared ctest --test-dir "$BUILD" -L e2e --output-on-failure \
      >"$logs/$copy.log" 2>&1 &
    pids+=($!)
  done
  failed=()
  for copy in $(seq "$COPIES"); do
    wait "${pids[copy - 1]}" || failed+=("$copy")
  done
  summary=$(for copy in $(seq "$COPIES"); do
    grep -o '[0-9]*% tests passed, [0-9]* tests failed out of [0-9]*' "$logs/$copy.log" ||
      echo "no summary"
  done | sort | uniq -c | sed 's/^ *//' | paste -sd ';')
  echo "round $round: $((${#failed[@]} == 0 ? COPIES : COPIES - ${#failed[@]}))/$COPIES copies passed in $(($(date +%s) - start)) s ($summary); load $(cut -d' ' -f1-3 /proc/loadavg)"
  if ((${#failed[@]} > 0)); then
    for copy in "${failed[@]}"; do
      echo "--- copy $copy:"
      sed -n '/The following tests FAILED/,$p' "$logs/$copy.log"
      grep -B2 -A30 -E '\*\*\*(Failed|Timeout)|Failed  ' "$logs/$copy.log" | head -n 120
    done
    echo "FAIL: round $round of $ROUNDS" >&2
    exit 1
  fi
done

left=$(ls -A "$shared")
new=$(comm -13 <(echo "$before") <(ls -A /tmp | LC_ALL=C sort))
echo "new directly under /tmp since the start: ${new:-nothing}" | paste -sd ' '
if [ -n "$left" ]; then
  echo "FAIL: the tests left in their temporary folder: $left" | paste -sd ' ' >&2
  exit 1
fi
echo "parallel rounds: $ROUNDS rounds of $COPIES copies at once passed; nothing left behind"
