#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-tree.sh passes a tree of source and names each file it refuses: one over 1 MiB, one that
# is an ELF file; and it fails, saying why, where it cannot see the tracked files at all.
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
outside=$(mktemp -d)
trap 'rm -rf "$work" "$outside"' EXIT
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

# refuse NAME REASON DIR [ENV...]: check-tree.sh copied into DIR/scripts, run there with the
# environment ENV, must fail and say REASON.
refuse() {
  local name=$1 reason=$2 dir=$3
  shift 3
  mkdir -p "$dir/scripts"
  cp "$script" "$dir/scripts/check-tree.sh"
  if env "$@" bash "$dir/scripts/check-tree.sh" >"$work/out.txt" 2>&1; then
    echo "FAIL: $name: passed: $(cat "$work/out.txt")"
    exit 1
  fi
  grep -q "$reason" "$work/out.txt" || { echo "FAIL: $name: $(cat "$work/out.txt")"; exit 1; }
}
# The work folder is a checkout; these two are not inside it.
mkdir "$outside/plain" "$outside/empty"
echo 'int main() {}' >"$outside/plain/main.cpp"
git -C "$outside/empty" init -q .
# Only the tools the script needs besides git.
mkdir "$work/nogit"
for tool in bash dirname stat head od tr mktemp rm; do ln -s "$(type -P "$tool")" "$work/nogit/"; done
refuse "not a git checkout" "not the top of a git checkout" "$outside/plain"
refuse "a folder inside another checkout" "not the top of a git checkout" "$work/sub"
refuse "a checkout that tracks nothing" "tracks no file" "$outside/empty"
refuse "git missing" "git not found" "$work/sub" PATH="$work/nogit"
echo "check-tree refuses and names both files, and fails where it cannot see the tracked files"
