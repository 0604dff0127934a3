#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-tree.sh passes a tree of source and names each file it refuses: one over 1 MiB, one that
# is an ELF file.
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
mkdir scripts
cp "$script" scripts/check-tree.sh
echo 'int main() {}' >main.cpp
git add -A
bash scripts/check-tree.sh >/dev/null || { echo "FAIL: a tree of source was refused"; exit 1; }

head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' 'a' >big.txt
cp "$(type -P true)" tool
git add -A
if bash scripts/check-tree.sh 2>err.txt; then
  echo "FAIL: a large file and an ELF file were let through"
  exit 1
fi
grep -q 'big.txt' err.txt || { echo "FAIL: the large file is not named"; cat err.txt; exit 1; }
grep -q 'tool' err.txt || { echo "FAIL: the ELF file is not named"; cat err.txt; exit 1; }
grep -q 'main.cpp' err.txt && { echo "FAIL: a source file was named"; exit 1; }
echo "check-tree refuses and names both files"
