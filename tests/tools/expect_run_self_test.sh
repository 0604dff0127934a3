#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# expect_run.sh judges the exit code and the output both: a run with the right line and the wrong
# code fails it, as does the right code with the wrong line or a word on standard error.
# usage: expect_run_self_test.sh EXPECT_RUN
set -u
expect_run=$1
failures=0
# judge NAME WANTED_STATUS PROGRAM_SCRIPT: expect_run.sh 3 "last" on bash -c PROGRAM_SCRIPT.
judge() {
  local status=0
  bash "$expect_run" 3 last bash -c "$3" >/dev/null || status=$?
  if [[ $status != "$2" ]]; then
    echo "FAIL $1: status $status, wanted $2"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}
judge "right code and line pass" 0 'echo first; echo last; exit 3'
judge "wrong code fails" 1 'echo last; exit 0'
judge "wrong last line fails" 1 'echo last; echo more; exit 3'
judge "standard error fails" 1 'echo last; echo oops >&2; exit 3'
((failures == 0))
