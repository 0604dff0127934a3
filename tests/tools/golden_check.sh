#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one case of golden/cases.txt and compares what the runner writes with the kept files, byte
# for byte. With --update it writes the kept files instead (review the diff before committing).
# usage: golden_check.sh [--update] CORVANE_CHASE GOLDEN_DIR NAME
set -u
update=0
if [[ ${1-} == --update ]]; then
  update=1
  shift
fi
chase=$1
golden=$2
name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

line=$(grep -E "^$name( |\$)" "$golden/cases.txt") || {
  echo "no case $name in $golden/cases.txt"
  exit 1
}
read -r -a words <<<"$line"
args=()
picture=""
for ((i = 1; i < ${#words[@]}; ++i)); do
  word=${words[i]}
  if [[ $word == FILE ]]; then
    [[ ${words[i - 1]} == --map ]] && picture="$name.png" || picture="$name.svg"
    word="$work/$picture"
  fi
  args+=("$word")
done

"$chase" "${args[@]}" >"$work/out" 2>"$work/err"
echo "exit=$?" >>"$work/out"
# The map's own timing is the one figure that changes from run to run.
sed -E -i 's/ in [0-9]+\.[0-9]+ s: / in * s: /' "$work/out"

outputs=("$name.txt")
[[ -n $picture ]] && outputs+=("$picture")
if ((update)); then
  cp "$work/out" "$golden/$name.txt"
  [[ -n $picture ]] && cp "$work/$picture" "$golden/$picture"
  echo "updated ${outputs[*]}"
  exit 0
fi
failures=0
for file in "${outputs[@]}"; do
  got="$work/$file"
  [[ $file == "$name.txt" ]] && got="$work/out"
  if ! cmp -s "$got" "$golden/$file"; then
    echo "FAIL $name: $file differs from the kept one"
    [[ $file == *.txt || $file == *.svg ]] && diff "$golden/$file" "$got" | head -20
    failures=$((failures + 1))
  fi
done
((failures == 0)) && echo "ok   $name (${outputs[*]})"
exit $((failures > 0))
