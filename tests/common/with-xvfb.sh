#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X screen of its own (xvfb.sh: Xvfb picks its display number), and
# ends the screen after it. Fails loudly, with Xvfb's own words, when the screen does not come up
# within 30 s.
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

source "$(dirname "$0")/xvfb.sh"
XVFB_PID=
stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
}
trap stop EXIT
# A signal still ends the screen (the EXIT trap runs on the way out).
trap 'exit 143' TERM
trap 'exit 130' INT

xvfb_start "$screen" || exit 1
status=0
"$@" || status=$?
exit "$status"
