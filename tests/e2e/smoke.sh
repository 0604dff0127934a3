#!/usr/bin/env bash
# The real program under a virtual X screen: it starts, shows its window with the green field,
# and ends on a close request. Usage: smoke.sh CORVANE PROBE
set -euo pipefail
CORVANE=$1 PROBE=$2
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_program
sleep 0.5
# The field lies at (713, 9) in the window: green inside, the dog brown at its start.
expect_pixel 1013 309 31CE41 "field"
expect_pixel 796 516 B85E47 "dog"
close_and_expect_exit
echo "smoke: started, showed the field, closed on request"
