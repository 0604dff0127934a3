#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner without pictures: it needs no Qt library at all, and each picture option says in one
# line that this build has none, with exit code 2, writing no file. Its text outputs are checked
# against the kept ones by golden_check.sh.
# usage: text_runner.sh CORVANE_CHASE
set -u
chase=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

needed=$(readelf -d "$chase" 2>&1) || {
  fail "libraries" "readelf cannot read $chase: $needed"
  exit 1
}
if ! grep -q NEEDED <<<"$needed"; then
  fail "libraries" "readelf names no library $chase needs"
elif qt=$(grep -i 'NEEDED.*libQt' <<<"$needed"); then
  fail "libraries" "needs Qt: $qt"
else
  ok "libraries"
fi

for option in --map --svg; do
  picture=$work/picture.${option#--}
  [[ $option == --map ]] && picture=$work/picture.png
  "$chase" "$option" "$picture" >"$work/out" 2>"$work/err"
  code=$?
  err=$(cat "$work/err")
  if [[ $code != 2 ]]; then
    fail "$option" "exit code $code, wanted 2 (stderr: $err)"
  elif [[ $err != "corvane-chase: $option: this build has no pictures" ]]; then
    fail "$option" "stderr [$err]"
  elif [[ -s $work/out || -e $picture ]]; then
    fail "$option" "wrote something"
  else
    ok "$option"
  fi
done
((failures == 0))
