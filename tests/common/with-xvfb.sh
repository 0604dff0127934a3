#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X screen of its own, and ends the screen after it. Xvfb picks a free
# display number itself and writes it on a pipe (-displayfd), so that any number of suites
# started at once never race for a number, as `xvfb-run -a` does by guessing one. Fails loudly,
# with Xvfb's own words, when the screen does not come up within 30 s.
# usage: with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] [--] COMMAND [ARGUMENT...]
set -euo pipefail
screen=1920x1080x24
while (($# > 0)); do
  case $1 in
    --screen)
      screen=$2
      shift 2
      ;;
    --)
      shift
      break
      ;;
    *) break ;;
  esac
done
if (($# == 0)); then
  echo "usage: with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] [--] COMMAND [ARGUMENT...]" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb=
stop() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
# A signal still ends the screen (the EXIT trap runs on the way out).
trap 'exit 143' TERM
trap 'exit 130' INT

mkfifo "$work/display"
# -noreset: the screen stays as it is when its last client goes, between one probe and the next.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" \
  >"$work/log" 2>&1 &
xvfb=$!
# The number arrives once the server listens; end of file means it died first.
number=
read -r -t 30 number <"$work/display" || true
if [[ ! $number =~ ^[0-9]+$ ]]; then
  echo "with-xvfb: Xvfb gave no display number (it ended, or took over 30 s); its last words:" >&2
  tail -n 5 "$work/log" | sed 's/^/  /' >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
