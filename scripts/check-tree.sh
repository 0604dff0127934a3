#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Only source belongs in the repository: fails, naming the file, when a tracked file is larger
# than 1 MiB or is an ELF file (a process dump, an object, an executable). The tracked files are
# git's: outside a git checkout, or without git, it says so and fails, since it could check nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v git >/dev/null; then
  echo "check-tree: git not found: the tracked files are git's (scripts/install-deps.sh test" \
    "installs it)" >&2
  exit 1
fi
if ! top=$(git rev-parse --show-toplevel 2>&1) || [ "$top" != "$(pwd -P)" ]; then
  echo "check-tree: $PWD is not the top of a git checkout (${top%%$'\n'*}): get the sources" \
    "with git clone" >&2
  exit 1
fi
tracked=$(mktemp)
trap 'rm -f "$tracked"' EXIT
git ls-files -z >"$tracked"
if [ ! -s "$tracked" ]; then
  echo "check-tree: git tracks no file here" >&2
  exit 1
fi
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
done <"$tracked"
[ "$bad" -eq 0 ] && echo "check-tree: every tracked file is source under 1 MiB"
exit "$bad"
