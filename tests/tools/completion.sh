#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The bash completion of corvane-chase, sourced into this shell: it offers exactly the options the
# runner's --help names, and picture files after --map and --svg, in either form of the value.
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
expect "a lone dash offers every documented option" "$documented" corvane-chase -
expect "a prefix offers the one option it starts" "--rabbit-speed" corvane-chase --hungry --rabbit-
expect "a shorter prefix offers every option it starts" "--rabbit-speed --rabbits --radius --ratio" corvane-chase --ra
expect "a number's value offers nothing" "" corvane-chase --dog-speed ""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir shots
touch map.png pursuit.svg notes.txt
expect "a map file is a PNG or a folder" "map.png shots" corvane-chase --map ""
expect "an SVG file is an SVG or a folder" "pursuit.svg shots" corvane-chase --svg ""
expect "a map file after the equals sign" "map.png shots" corvane-chase --map =
expect "a map file begun after the equals sign" "map.png" corvane-chase --map = m

touch steps.csv
expect "a CSV file is a CSV or a folder" "shots steps.csv" corvane-chase --csv ""
# The lab's choices, from the names the program's usage gives them.
expect "every law" "intercept lead pronav pure" "$chase" --law ""
expect "a law begun" "pronav pure" "$chase" --law p
expect "a path after the equals sign" "circle line north" "$chase" --path =
expect "every rounding" "carry exact round truncate" "$chase" --rounding ""
expect "every scenario" "fog lake lion mice pond" "$chase" --scenario ""
expect "every strategy" "escape flee swerve" "$chase" --strategy ""
expect "every run of the man" "besicovitch wall" "$chase" --man ""
expect "every game" "chauffeur cops" "$chase" --game ""
expect "a lab number's value offers nothing" "" "$chase" --nav-constant ""

((failures == 0))
