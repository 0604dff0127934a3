#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner's pictures under address-space limits swept from where the runner can barely start
# to where it has room: at every limit a map either is written (exit 0) or the runner says in one
# line that the memory ran short (exit 4), never a crash. Where the memory runs short depends on
# how many threads could take their stacks, so a sweep rather than one limit: it must meet the
# shortage at least once, or it has not tested it.
# usage: picture_memory.sh CORVANE_CHASE
set -u
chase=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

if sanitized "$chase"; then
  echo "skip the memory limits under the address sanitizer"
  exit 0
fi

# The sweep starts at the lowest limit at which the runner reaches its own code at all: below
# it the dynamic loader or a library's start-up fails before main.
floor=
for limit in $(seq 40000 2000 200000); do
  if (ulimit -v "$limit" && exec "$chase" --version) >/dev/null 2>&1; then
    floor=$limit
    break
  fi
done
if [[ -z $floor ]]; then
  fail "the sweep" "the runner did not start under any limit up to 200000 kB"
  exit 1
fi
echo "the runner starts from $floor kB"

short=0
# run NAME ARGS...: the map at every limit of the sweep, on one thread and on many.
run() {
  local name=$1
  shift
  local limit threads code lines
  for limit in $(seq "$floor" 3000 $((floor + 60000))); do
    for threads in 1 15; do
      (
        ulimit -v "$limit"
        exec "$chase" "$@" --map "$work/map.png" --threads "$threads" >"$work/out" 2>"$work/err"
      )
      code=$?
      lines=$(wc -l <"$work/err")
      local at="$name at $limit kB on $threads threads"
      if ((code == 4)); then
        short=$((short + 1))
        if ((lines != 1)) || ! grep -q "^corvane-chase: not enough memory" "$work/err"; then
          fail "$at" "exit 4 with [$(head -c 300 "$work/err")]"
        fi
      elif ((code != 0)); then
        fail "$at" "exit $code: [$(head -c 300 "$work/err")]"
      elif ! grep -q "^map: " "$work/out"; then
        fail "$at" "exit 0 without its summary: [$(head -c 300 "$work/out")]"
      fi
    done
  done
  ok "$name"
}

run "the designed map" --step 2
run "a lab map with its overlay" --law pronav --step 2 --overlay
run "a lab map" --law lead --path circle --step 4

if ((short == 0)); then
  fail "the sweep" "no limit ran the memory short: the failure it checks was never met"
else
  ok "the sweep ran the memory short $short times"
fi
((failures == 0))
