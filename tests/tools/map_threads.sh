#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The map as a process, where threads, memory limits and terminals are real: the same picture on
# any number of threads, threads the system will not start, and a progress line only for a
# terminal.
# usage: map_threads.sh CORVANE_CHASE GOLDEN_DIR
set -u
chase=$1
golden=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

# check NAME ARGS...: runs the default map at a coarse step and compares it with the kept one.
same_map() {
  local name=$1
  shift
  "$chase" --map "$work/map.png" --step 16 "$@" >/dev/null 2>"$work/err"
  local code=$?
  if ((code != 0)); then
    fail "$name" "exit code $code: $(cat "$work/err")"
  elif [[ -s $work/err ]]; then
    fail "$name" "stderr [$(cat "$work/err")]"
  elif ! cmp -s "$work/map.png" "$golden/map_default.png"; then
    fail "$name" "the map differs from the kept one"
  else
    ok "$name"
  fi
}

same_map "one thread" --threads 1
same_map "three threads" --threads 3
same_map "more threads than rows" --threads 1000

# The lab's table and map share their work the same way: each as on one thread. The table runs
# on the CPUs the process may use, so one CPU makes it one thread.
taskset -c 0 "$chase" --table --speeds 1..6 >"$work/table_one" 2>&1
lab_map=(--step 16 --law pronav --rounding round)
"$chase" --map "$work/lab_one.png" "${lab_map[@]}" --threads 1 >/dev/null 2>&1
# same_run NAME WHAT ARGS...: WHAT is "table" (the printed table) or "lab map" (the picture).
same_run() {
  local name=$1 what=$2
  shift 2
  local code
  if [[ $what == table ]]; then
    "$chase" --table --speeds 1..6 "$@" >"$work/run" 2>"$work/err"
    code=$?
    cp "$work/table_one" "$work/wanted"
  else
    "$chase" --map "$work/run.png" "${lab_map[@]}" "$@" >/dev/null 2>"$work/err"
    code=$?
    mv "$work/run.png" "$work/run"
    cp "$work/lab_one.png" "$work/wanted"
  fi
  if ((code != 0)); then
    fail "$name" "exit code $code: $(tail -c 300 "$work/err")"
  elif ! cmp -s "$work/run" "$work/wanted"; then
    fail "$name" "the $what differs from the one on one thread"
  else
    ok "$name"
  fi
}
same_run "table on every CPU" table
same_run "lab map on three threads" "lab map" --threads 3

# Too little address space for 64 thread stacks: the map is drawn, and the table is made, on the
# threads that started.
if sanitized "$chase"; then
  echo "skip a memory limit under the address sanitizer"
else
  (
    ulimit -v 150000
    same_map "threads beyond a memory limit" --threads 64
    same_run "table threads beyond a memory limit" table
    same_run "lab map threads beyond a memory limit" "lab map" --threads 64
    exit $failures
  )
  failures=$((failures + $?))
fi

# A map of some seconds (a dog far faster than the rabbit, which it bounces past): its progress
# line is for a terminal. Into a file, stderr stays empty; the summary's seconds show the map was
# long enough for a line to be due.
slow=(--map "$work/slow.png" --step 16 --threads 1 --rabbit-speed -30000 --dog-speed 1000000000)
"$chase" "${slow[@]}" >"$work/out" 2>"$work/err"
seconds=$(sed -nE 's/.* in ([0-9]+)\.[0-9]+ s:.*/\1/p' "$work/out")
if [[ -z $seconds ]]; then
  fail "slow map" "no summary: $(cat "$work/out" "$work/err")"
elif ((seconds < 1)); then
  echo "skip progress into a file: the map took under a second"
elif [[ -s $work/err ]]; then
  fail "progress into a file" "stderr [$(tr '\r' '|' <"$work/err")]"
else
  ok "progress into a file"
fi
# The same on a terminal (script gives it one) shows the line.
script -qec "$(printf '%q ' "$chase" "${slow[@]}") >/dev/null" /dev/null >"$work/tty"
if grep -q "map: [0-9]*% of 1440 chases" "$work/tty"; then
  ok "progress on a terminal"
else
  fail "progress on a terminal" "printed [$(tr '\r' '|' <"$work/tty")]"
fi

# --threads past the CPUs the process may use is capped there: on two CPUs (taskset), the slow
# map asked for a thousand threads runs on at most two for its chases (besides the main thread
# and what Qt starts), and its progress line on a terminal says so.
capped=(--map "$work/capped.png" --step 8 --threads 1000 --rabbit-speed -30000
  --dog-speed 1000000000)
taskset -c 0,1 "$chase" "${capped[@]}" >/dev/null 2>&1 &
pid=$!
most=0
while [[ -r /proc/$pid/status ]]; do
  now=$(sed -n 's/^Threads:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
  [[ -n $now ]] && ((now > most)) && most=$now
  sleep 0.005
done
wait "$pid"
code=$?
if ((code != 0)); then
  fail "threads capped at the CPUs" "exit code $code"
elif ((most < 2 || most > 6)); then
  fail "threads capped at the CPUs" "$most threads at most on two CPUs"
else
  ok "threads capped at the CPUs ($most at most)"
fi
script -qec "taskset -c 0,1 $(printf '%q ' "$chase" "${capped[@]}") >/dev/null" /dev/null \
  >"$work/tty"
if grep -q "map: [0-9]*% of 5760 chases on 2 threads (--threads 1000 capped" "$work/tty"; then
  ok "the progress line says the threads were capped"
else
  fail "the progress line says the threads were capped" "printed [$(tr '\r' '|' <"$work/tty")]"
fi

((failures == 0))
