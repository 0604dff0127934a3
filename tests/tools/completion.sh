#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The bash completion of corvane-chase, sourced into this shell: it offers exactly the options the
# runner's --help names, and picture files after --map and --svg, in either form of the value.
# It reads the options from the runner's usage, so the runner is the first word.
# usage: completion.sh CORVANE_CHASE COMPLETION_FILE
set -u
chase=$1
source "$2"

failures=0
# expect NAME WANTED WORD...: completing the last WORD offers WANTED (sorted, one space apart).
expect() {
  local name=$1 wanted=$2
  shift 2
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _corvane_chase
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
  if [[ $got != "$wanted" ]]; then
    echo "FAIL $name: wanted [$wanted], got [$got]"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# Every option the usage names, and no other.
documented=$("$chase" --help | grep -oE '(^|[[ |(])--?[a-z][a-z-]*' | sed 's/^[[ |(]//' |
  sort -u | tr '\n' ' ' | sed 's/ $//')
expect "a lone dash offers every documented option" "$documented" "$chase" -
expect "a prefix offers the one option it starts" "--rabbit-speed" "$chase" --hungry --rabbit-
expect "a shorter prefix offers every option it starts" "--rabbit-speed --rabbits --radius --ratio" "$chase" --ra
expect "a number's value offers nothing" "" "$chase" --dog-speed ""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir shots
touch map.png pursuit.svg notes.txt
expect "a map file is a PNG or a folder" "map.png shots" "$chase" --map ""
expect "an SVG file is an SVG or a folder" "pursuit.svg shots" "$chase" --svg ""
expect "a map file after the equals sign" "map.png shots" "$chase" --map =
expect "a map file begun after the equals sign" "map.png" "$chase" --map = m

touch steps.csv
expect "a CSV file is a CSV or a folder" "shots steps.csv" "$chase" --csv ""
# The lab's choices after each option are checked against the lab's table in
# ChoiceListingTest.cpp; here only the forms of the value.
law_p=$("$chase" --help | sed -n 's/^  --law \([a-z|]*\) .*/\1/p' | tr '|' '\n' | grep '^p' | sort |
  tr '\n' ' ' | sed 's/ $//')
expect "a law begun offers the laws it starts" "$law_p" "$chase" --law p
paths=$("$chase" --help | sed -n 's/^  --path \([a-z|]*\) .*/\1/p' | tr '|' '\n' | sort | tr '\n' ' ' |
  sed 's/ $//')
expect "a path after the equals sign" "$paths" "$chase" --path =
# The choices that are not the lab table's, and a number of the table.
expect "every run of the man" "besicovitch wall" "$chase" --man ""
expect "every game" "chauffeur cops" "$chase" --game ""
expect "a lab number's value offers nothing" "" "$chase" --nav-constant ""

((failures == 0))
