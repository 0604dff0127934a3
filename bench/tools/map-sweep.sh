#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner's --map over a sweep of rabbit speeds x dog speeds x both hungers, from the 32-bit
# ends through the slow and the huge: each map's wall time, worst first, so that a family of
# settings whose chases all run to the step limit shows at the top.
# usage: map-sweep.sh CORVANE_CHASE [STEP] [SECONDS_LIMIT]
#   STEP (default 1) samples every STEP-th start, SECONDS_LIMIT (default 120) ends a map early.
set -u
chase=${1:?usage: map-sweep.sh CORVANE_CHASE [STEP] [SECONDS_LIMIT]}
step=${2:-1}
limit=${3:-120}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rabbits=(-2147483648 -2147483647 -1000000000 -10000000 -1000000 -100000 -30000 -10000 -1000 -100
  -20 -5 -2 -1 0 1 2 100 1000000 2147483647)
dogs=(-2147483648 -1000000000 -1000000 -1000 -5 -1 0 1 2 5 100 1000 10000 100000 1000000 10000000
  1000000000 2147483647)

for hungry in "" --hungry; do
  for r in "${rabbits[@]}"; do
    for d in "${dogs[@]}"; do
      start=$EPOCHREALTIME
      timeout "$limit" "$chase" --map "$work/m.png" --step "$step" --rabbit-speed "$r" \
        --dog-speed "$d" $hungry >/dev/null 2>&1
      code=$?
      seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
      ((code == 124)) && seconds="$limit+"  # sorts as the limit, marked as cut short
      printf '%s rabbit=%s dog=%s %s\n' "$seconds" "$r" "$d" "${hungry:-not-hungry}"
    done
  done
done | sort -rn
