#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window program's command line: --help and --version print and exit 0 without touching the
# display (none is offered, and one that would hang is named), and any other argument is ignored,
# so the program goes on to look for a display. Usage: command_line.sh CORVANE VERSION
set -euo pipefail
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
CORVANE=$1 VERSION=$2
source "$(dirname "$0")/verdicts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# run ARGS...: the program with no display at all; sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$CORVANE" "$@" >out 2>err || status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status ($(cat err))"
[ "$(cat out)" = "corvane $VERSION" ] || fail "--version printed '$(cat out)'"
[ ! -s err ] || fail "--version wrote to standard error: $(cat err)"

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status ($(cat err))"
[ ! -s err ] || fail "--help wrote to standard error: $(cat err)"
grep -q '^Usage: corvane$' out || fail "--help has no usage line: $(cat out)"
grep -q 'takes no options' out || fail "--help does not say the program takes no options"
grep -q 'man corvane' out || fail "--help does not say where the manual is"
[ "$(awk 'length > 79' out | wc -l)" -eq 0 ] || fail "--help is wider than 79 columns"

# The first of the two decides, wherever it stands among ignored arguments.
run stray --version --help
[ "$status" -eq 0 ] && [ "$(cat out)" = "corvane $VERSION" ] ||
  fail "stray --version --help: status $status, printed '$(cat out)'"
run -x --help --version
[ "$status" -eq 0 ] && grep -q '^Usage: corvane$' out || fail "-x --help --version: no usage"

# Only the exact words count; anything else is ignored and the program looks for its display,
# as it does with no argument.
for args in "--frobnicate" "--help=yes" "-h" "-version" "--"; do
  run $args
  [ "$status" -eq 1 ] || fail "$args: exit status $status, not 1 as without arguments"
  grep -q "cannot open a window" err || fail "$args: did not look for a display: $(cat err)"
  [ ! -s out ] || fail "$args: wrote to standard output: $(cat out)"
done

# Neither answer needs a display, even one named that nobody serves.
status=0
env -u WAYLAND_DISPLAY DISPLAY=:93999 QT_QPA_PLATFORM=xcb "$CORVANE" --version >out 2>err ||
  status=$?
[ "$status" -eq 0 ] && [ "$(cat out)" = "corvane $VERSION" ] ||
  fail "--version with a silent display: status $status ($(cat err))"

# A help that cannot be written is not a success.
[ -w /dev/full ] || fail "no writable /dev/full here: cannot check --help into a full disk"
status=0
"$CORVANE" --help >/dev/full 2>err || status=$?
[ "$status" -ne 0 ] || fail "--help into a full disk exited 0"
echo "command line: --help and --version answer without a display, other arguments ignored"
