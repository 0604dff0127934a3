#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's chase lab examples are what the runner prints: in each shell block of the section,
# a command is followed by its output as "# " lines (a trailing "  # ..." on a command is a
# remark). The map's seconds are masked.
# usage: readme_examples.sh CORVANE_CHASE README
set -u
chase=$1
readme=$2
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$(realpath "$chase")" "$bin/corvane-chase"
readme=$(realpath "$readme")
export PATH="$bin:$PATH"
# The examples' files (map.png) are written there too, not where the test was started.
cd "$bin" || exit 1

failures=0
checked=0
mask() { sed -E 's/ in [0-9]+\.[0-9]+ s: / in * s: /'; }
# check COMMAND WANTED: runs the command and compares its standard output with WANTED.
check() {
  [[ -z $1 ]] && return
  local got
  got=$(bash -c "$1" 2>/dev/null | mask)
  checked=$((checked + 1))
  if [[ $got != "$(mask <<<"$2")" ]]; then
    echo "FAIL [$1]"
    diff <(echo "$2") <(echo "$got") | head -10
    failures=$((failures + 1))
  fi
}

section=$(sed -n '/^## Chase lab$/,/^## /p' "$readme")
[[ -n $section ]] || { echo "no Chase lab section"; exit 1; }
command="" wanted="" inside=0
while IFS= read -r line; do
  if [[ $line == '```sh' ]]; then
    inside=1 command="" wanted=""
  elif [[ $line == '```' ]] && ((inside)); then
    check "$command" "$wanted"
    inside=0
  elif ((inside)) && [[ $line == "# "* ]]; then
    wanted+="${wanted:+$'\n'}${line#\# }"
  elif ((inside)) && [[ $line == corvane-chase* ]]; then
    check "$command" "$wanted"
    command=${line%%  #*} wanted=""
  fi
done <<<"$section"
echo "checked $checked examples"
((checked > 0 && failures == 0))
