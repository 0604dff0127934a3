#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Only source belongs in the repository: fails, naming the file, when a tracked file is larger
# than 1 MiB or is an ELF file (a process dump, an object, an executable).
set -euo pipefail
cd "$(dirname "$0")/.."
limit=$((1024 * 1024))
bad=0
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  size=$(stat -c %s -- "$f")
  if [ "$size" -gt "$limit" ]; then
    echo "check-tree: $f: $size bytes, over the 1 MiB limit" >&2
    bad=1
  fi
  if [ "$(head -c 4 -- "$f" | od -An -tx1 | tr -d ' \n')" = "7f454c46" ]; then
    echo "check-tree: $f: an ELF file (dump, object or executable)" >&2
    bad=1
  fi
done < <(git ls-files -z)
[ "$bad" -eq 0 ] && echo "check-tree: every tracked file is source under 1 MiB"
exit "$bad"
