#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A runner killed (SIGKILL, which no handler sees) while it writes a long CSV leaves nothing beside
# the target: no file where there was none, the old file as it was where there was one.
# usage: kill_during_write.sh CORVANE_CHASE
set -u
chase=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

# A lab chase that runs to its step limit, its CSV a row a step: long enough to be caught writing.
long=(--hungry --rabbit-speed 1 --dog-speed 2 --rounding carry --path line --heading 90
  --max-steps 3000000)

# Whether process $1 holds a file open in folder $2 with bytes in it: the CSV under way.
writing_in() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ $target == "$2"/* ]] || continue
    (($(stat -L -c %s "$fd" 2>/dev/null || echo 0) > 0)) && return 0
  done
  return 1
}

# row NAME OLD_CONTENT: kills the runner mid-write into a folder holding the target with
# OLD_CONTENT (none when empty), then lists what the folder holds.
row() {
  local name=$1 old=$2
  local dir
  dir=$(mktemp -d -p "$work")
  local target=$dir/chase.csv
  [[ -n $old ]] && printf '%s\n' "$old" >"$target"
  "$chase" "${long[@]}" --csv "$target" >/dev/null 2>&1 &
  local pid=$!
  local seen=0
  # Polled until the runner has written some of it, or has ended without being seen writing.
  while kill -0 "$pid" 2>/dev/null; do
    if writing_in "$pid" "$dir"; then
      seen=1
      break
    fi
    sleep 0.01
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ((seen == 0)); then
    fail "$name" "the runner ended before it was seen writing: the kill was never tested"
    return
  fi
  local held
  held=$(cd "$dir" && ls -A | tr '\n' ' ')
  if [[ -z $old ]]; then
    if [[ -z $held ]]; then ok "$name"; else fail "$name" "left [$held]"; fi
  elif [[ $held != "chase.csv " ]]; then
    fail "$name" "left [$held]"
  elif [[ $(<"$target") != "$old" ]]; then
    fail "$name" "the old file changed: [$(head -c 200 "$target")]"
  else
    ok "$name"
  fi
}

row "a new CSV killed mid-write leaves no file" ""
row "a CSV replacing a file killed mid-write leaves the old file alone" "the old content"

((failures == 0))
