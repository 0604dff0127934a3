#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The lab's long runs as a process under a small memory limit: a chase that neither ends nor
# repeats runs to its step limit in memory that does not grow with its steps, its CSV written
# row by row. Each run holds millions of steps, which at a hundred bytes a step would be far past
# the limit.
# usage: lab_memory.sh CORVANE_CHASE
set -u
chase=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

if sanitized "$chase"; then
  echo "skip the memory limit under the address sanitizer"
  exit 0
fi
# About twice what the runner needs to start at all.
limit_kb=150000

# expect NAME WANTED_CODE WANTED_TEXT FILE CODE: the run's exit code and a line of FILE.
expect() {
  if [[ $5 != "$2" ]]; then
    fail "$1" "exit code $5, wanted $2: $(tail -c 300 "$4")"
  elif ! grep -qF -- "$3" "$4"; then
    fail "$1" "no [$3] in [$(tail -c 300 "$4")]"
  else
    ok "$1"
  fi
}

# The fog's spiral for k near 1 meets no boat within any step limit.
fog=(--scenario fog --ratio 1.0000001 --heading 180)
(
  ulimit -v $limit_kb
  "$chase" "${fog[@]}" --max-steps 20000000 >"$work/out" 2>&1
  expect "a fog that never meets" 3 "discrete no meeting after 20000000 steps" "$work/out" $?
  exit "$failures"
)
failures=$((failures + $?))

# Its CSV: a header and a row for every step from the start.
(
  ulimit -v $limit_kb
  "$chase" "${fog[@]}" --max-steps 2000000 --csv - 2>"$work/err" | wc -l >"$work/rows"
  expect "the fog's CSV row by row" 3 "no meeting after 2000000 steps" "$work/err" \
    "${PIPESTATUS[0]}"
  [[ $(<"$work/rows") == 2000002 ]] || fail "the fog's CSV row count" "$(<"$work/rows") rows"
  exit "$failures"
)
failures=$((failures + $?))

# A lab chase whose hungry dog swings about the rabbit for ever (the carried fractions keep its
# state from repeating), its CSV through a named file: a header, the start and every step, then
# the summary, whole (a CSV held in memory past the limit was cut short without a word).
(
  ulimit -v $limit_kb
  "$chase" --hungry --rabbit-speed 1 --dog-speed 2 --rounding carry --path line --heading 90 \
    --max-steps 3000000 --csv /dev/stdout 2>"$work/err" |
    awk '{ last = $0 } END { print NR; print last }' >"$work/out"
  expect "a lab chase's CSV file" 3 "steps=3000000 outcome=none" "$work/out" "${PIPESTATUS[0]}"
  [[ $(head -n 1 "$work/out") == 3000003 ]] ||
    fail "a lab chase's CSV row count" "$(head -n 1 "$work/out") lines"
  exit "$failures"
)
failures=$((failures + $?))

((failures == 0))
