#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak memory of the lab's long runs beside the runner's floor, `--version`, measured in the same
# run: a chase that neither ends nor repeats should stay within a few MB of the floor however
# many steps it runs. Prints one line per run with its peak, its ratio to the floor and its time.
# usage: run-lab-memory.sh [CORVANE_CHASE...] (default the dev build's); several runners, e.g.
# an older build, are measured one after the other, each against its own floor.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ ! -x /usr/bin/time ]; then
  echo "run-lab-memory: needs /usr/bin/time (Debian package time; scripts/install-deps.sh" \
    "installs it)" >&2
  exit 1
fi
[ $# -gt 0 ] || set -- ./build/dev/tools/corvane-chase
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure CHASE NAME ARGS...: prints the run's peak in kB on its own line first.
measure() {
  local chase=$1 name=$2
  shift 2
  /usr/bin/time -f "%M %e" -o "$work/time" "$chase" "$@" >/dev/null 2>&1 || true
  # time puts a line about a non-zero exit code first (the step limit gives 3).
  read -r kilobytes seconds < <(tail -n 1 "$work/time")
  rm -f "$work/steps.csv"
  awk -v name="$name" -v kb="$kilobytes" -v s="$seconds" -v floor="${floor:-$kilobytes}" \
    'BEGIN { printf "%-44s peak %7.1f MB  %6.2f x floor  %6.2f s\n", name, kb / 1000, kb / floor, s }'
  last_kb=$kilobytes
}

fog=(--scenario fog --ratio 1.0000001 --heading 180)
swinging=(--hungry --rabbit-speed 1 --dog-speed 2 --rounding carry --path line --heading 90)
for chase in "$@"; do
  echo "$chase"
  unset floor
  measure "$chase" "floor: --version" --version
  floor=$last_kb
  measure "$chase" "fog never meeting, 5000000 steps" "${fog[@]}" --max-steps 5000000
  measure "$chase" "its CSV into a file, 2000000 steps" "${fog[@]}" --max-steps 2000000 \
    --csv "$work/steps.csv"
  measure "$chase" "lab chase's CSV into a file, 2000000 steps" "${swinging[@]}" \
    --max-steps 2000000 --csv "$work/steps.csv"
  measure "$chase" "the same chase, no CSV" "${swinging[@]}" --max-steps 2000000
  measure "$chase" "pond, its twelve laps" --scenario pond --max-steps 2000000000
  measure "$chase" "twelve mice, carried" --scenario mice --mice 12 --rounding carry
done
