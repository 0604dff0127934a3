#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak memory and time of the runner's heaviest pictures: an SVG of a chase that never ends, at
# the default step limit and at two billion steps (the second takes a minute or two), and the
# full-resolution map. Prints one line per run; the design's bound is 50 MB. Build the dev
# preset first.
set -euo pipefail
cd "$(dirname "$0")/../.."
chase=./build/dev/tools/corvane-chase
# GNU time, not the shell's keyword: it gives the peak memory.
if [ ! -x /usr/bin/time ]; then
  echo "run-runner-memory: needs /usr/bin/time (Debian package time; scripts/install-deps.sh" \
    "installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
measure() {
  local name=$1
  shift
  /usr/bin/time -f "%M %e" -o "$work/time" "$chase" "$@" >/dev/null || true
  # time puts a line about a non-zero exit code first (the step limit gives 3).
  read -r kilobytes seconds < <(tail -n 1 "$work/time")
  awk -v name="$name" -v kb="$kilobytes" -v s="$seconds" \
    'BEGIN { printf "%-40s peak %6.1f MB  %7.2f s\n", name, kb / 1000, s }'
}
measure "svg, standing chase, 100000 steps" --svg "$work/a.svg" --rabbit-speed 0 --dog-speed 0
measure "svg, standing chase, 2000000000 steps" --svg "$work/b.svg" --rabbit-speed 0 \
  --dog-speed 0 --max-steps 2000000000
measure "map, every start" --map "$work/map.png"
