#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A window program's command line: --help and --version print and exit 0 without touching the
# display (none is offered, and one that would hang is named), and any other argument is ignored,
# so the program goes on to look for a display. The manual page names the options the help
# names. Run for each window program. Usage: command_line.sh PROGRAM NAME VERSION MANPAGE
set -euo pipefail
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
PROGRAM=$1 NAME=$2 VERSION=$3 MANPAGE=$4
source "$(dirname "$0")/verdicts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# run ARGS...: the program with no display at all; sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" "$@" >out 2>err || status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status ($(cat err))"
[ "$(cat out)" = "$NAME $VERSION" ] || fail "--version printed '$(cat out)'"
[ ! -s err ] || fail "--version wrote to standard error: $(cat err)"

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status ($(cat err))"
[ ! -s err ] || fail "--help wrote to standard error: $(cat err)"
# The usage line names the program and, for the Lab, the file it may open.
grep -qE "^Usage: $NAME( \[[A-Za-z.]+\])?\$" out || fail "--help has no usage line: $(cat out)"
grep -q 'takes no options' out || fail "--help does not say the program takes no options"
grep -qE "man $NAME( |\\.|\$)" out || fail "--help does not say where the manual is"
[ "$(awk 'length > 79' out | wc -l)" -eq 0 ] || fail "--help is wider than 79 columns"
# The manual page's synopsis names the options the help names (its source writes a dash as \-).
help_options=$(grep -oE -- '--[a-z][a-z-]*' out | sort -u)
man_options=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$MANPAGE" | sed 's/\\-/-/g' |
  grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$help_options" ] && [ "$help_options" = "$man_options" ] ||
  fail "--help names '$(echo $help_options)', the manual page's synopsis '$(echo $man_options)'"

# The first of the two decides, wherever it stands among ignored arguments.
run stray --version --help
[ "$status" -eq 0 ] && [ "$(cat out)" = "$NAME $VERSION" ] ||
  fail "stray --version --help: status $status, printed '$(cat out)'"
run -x --help --version
[ "$status" -eq 0 ] && grep -qE "^Usage: $NAME( \[[A-Za-z.]+\])?\$" out || fail "-x --help --version: no usage"

# Only the exact words count; anything else is ignored and the program looks for its display,
# as it does with no argument.
for args in "--frobnicate" "--help=yes" "-h" "-version" "--" "-- --help" "stray -- --version"; do
  run $args
  [ "$status" -eq 1 ] || fail "$args: exit status $status, not 1 as without arguments"
  grep -q "cannot open a window" err || fail "$args: did not look for a display: $(cat err)"
  [ ! -s out ] || fail "$args: wrote to standard output: $(cat out)"
done

# Neither answer needs a display, even one named that nobody serves.
status=0
env -u WAYLAND_DISPLAY DISPLAY=:93999 QT_QPA_PLATFORM=xcb "$PROGRAM" --version >out 2>err ||
  status=$?
[ "$status" -eq 0 ] && [ "$(cat out)" = "$NAME $VERSION" ] ||
  fail "--version with a silent display: status $status ($(cat err))"

# A help that cannot be written is not a success, and says so in one line.
[ -w /dev/full ] || fail "no writable /dev/full here: cannot check --help into a full disk"
status=0
"$PROGRAM" --help >/dev/full 2>err || status=$?
[ "$status" -eq 1 ] || fail "--help into a full disk exited $status, not 1"
[ "$(wc -l <err)" -eq 1 ] && grep -q "^$NAME: cannot write the output: No space left on device\$" err ||
  fail "--help into a full disk said [$(cat err)], not one line of why"
echo "$NAME command line: --help and --version answer without a display, other arguments ignored"
