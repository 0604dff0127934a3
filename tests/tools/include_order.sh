#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner's files include only downward: each file of tools/ may include the runner's own
# headers only from the parts below it in this order, so that no include runs back up (an exit
# code wanted low down must not pull in the command line on top).
# usage: include_order.sh TOOLS_DIR
set -u
tools=$1

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

# From the bottom: a part is a header and its source, named without the extension.
# The pictures (pictures/) sit above the whole text core, which never includes them.
order=(
  ExitCodes WholeFile TraceWriter ChaseReport FileOption ChasePictures ChaseExplore
  OptionTable LabOptions PackOptions LabMapRun PackMapRun EvasionRun LabRun PackRun SetupRun GameOptions ChaseCli
  corvane_chase_main ChaseImages QtChasePictures corvane_chase_pictures_main
)

declare -A rank
for ((k = 0; k < ${#order[@]}; ++k)); do rank[${order[k]}]=$k; done

for file in "$tools"/*.h "$tools"/*.cpp "$tools"/pictures/*.h "$tools"/pictures/*.cpp; do
  part=$(basename "${file%.*}")
  if [[ -z ${rank[$part]+set} ]]; then
    fail "$part" "not placed in the order of the runner's parts"
    continue
  fi
  upward=""
  while read -r included; do
    name=${included%.h}
    [[ -n ${rank[$name]+set} ]] || continue  # a header of another layer
    if [[ $name != "$part" ]] && ((rank[$name] >= rank[$part])); then
      upward+=" $included"
    fi
  done < <(sed -nE 's/^#include "([^"]+)".*/\1/p' "$file")
  if [[ -n $upward ]]; then
    fail "$(basename "$file")" "includes upward:$upward"
  else
    ok "$(basename "$file")"
  fi
done

((failures == 0))
