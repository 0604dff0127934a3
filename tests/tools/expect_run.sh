#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program and checks its exit code and the last line of its standard output, both, with
# nothing on standard error. (A test's PASS_REGULAR_EXPRESSION would ignore the exit code.)
# usage: expect_run.sh WANTED_CODE WANTED_LAST_LINE PROGRAM [ARGUMENT...]
set -u
wanted_code=$1 wanted_line=$2
shift 2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
out=$("$@" 2>"$err")
code=$?
last=$(tail -n 1 <<<"$out")
status=0
if [[ $code != "$wanted_code" ]]; then
  echo "FAIL: exit code $code, wanted $wanted_code"
  status=1
fi
if [[ $last != "$wanted_line" ]]; then
  echo "FAIL: last line [$last], wanted [$wanted_line]"
  status=1
fi
if [[ -s $err ]]; then
  echo "FAIL: standard error: $(cat "$err")"
  status=1
fi
((status == 0)) && echo "ok: exit code $code, last line [$last]"
exit "$status"
