#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner as a process, where its streams, signals and environment are real: a report that
# cannot be written, a display it must not need, Qt's own messages, and a picture that fails
# half-way.
# usage: chase_process.sh CORVANE_CHASE VERSION
set -u
chase=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

# check NAME WANTED_CODE WANTED_STDERR CODE STDERR_FILE
check() {
  local err
  err=$(cat "$5")
  if [[ $4 != "$2" ]]; then
    fail "$1" "exit code $4, wanted $2 (stderr: $err)"
  elif [[ $err != "$3" ]]; then
    fail "$1" "stderr [$err], wanted [$3]"
  else
    ok "$1"
  fi
}

lost="corvane-chase: cannot write the output"

# A full disk: every kind of report says so and exits 4.
for args in "--trace" "" "--help" "--compare" "--version" "--map $work/full.png --step 40" \
  "--svg -" "--map - --step 40"; do
  # shellcheck disable=SC2086
  "$chase" $args >/dev/full 2>"$work/err"
  check "[$args] into a full device" 4 "$lost" $? "$work/err"
done

# A closed pipe with SIGPIPE ignored, as some parents start their children: the trace stops at
# once instead of running its two billion steps (a rabbit running south from a standing dog,
# whose state never repeats).
(
  trap '' PIPE
  timeout 60 "$chase" --trace --max-steps 2000000000 --rabbit-speed -1 --dog-speed 0 \
    2>"$work/err" | head -1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
check "trace into a closed pipe" 4 "$lost" $? "$work/err"

# A closed pipe as most parents leave it, SIGPIPE at its default: the signal ends the runner at
# once (status 128 + 13), which is what a shell pipeline expects of a program. The chases run
# on: their state never repeats.
(
  timeout 60 env --default-signal=PIPE "$chase" --trace --max-steps 2000000000 --rabbit-speed -1 \
    --dog-speed 0 2>"$work/err" | head -1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
check "trace into a closed pipe, SIGPIPE at its default" 141 "" $? "$work/err"
(
  timeout 60 env --default-signal=PIPE "$chase" --svg - --rabbit-speed -1 --dog-speed 0 \
    2>/dev/null | head -c 1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
check "svg on standard output into a closed pipe" 141 "" $? /dev/null

# A platform that needs a display, no display and no runtime folder: the map is drawn all the
# same, and Qt's complaints stay off stderr.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb \
  "$chase" --map "$work/map.png" --step 40 >/dev/null 2>"$work/err"
check "map with an X11 platform and no display" 0 "" $? "$work/err"
[[ $(head -c 4 "$work/map.png" | tail -c 3) == PNG ]] || fail "map with no display" "no PNG written"

# A PNG that cannot be written whole (a file size limit of 1 KiB): the output failing, exit code
# 4, in one line with the reason, the file there before left as it was and no part file beside it.
mkdir "$work/pictures"
echo "before" >"$work/pictures/map.png"
(
  trap '' XFSZ
  ulimit -f 1
  "$chase" --map "$work/pictures/map.png" --step 40 >/dev/null 2>"$work/err"
)
check "map larger than the file size limit" 4 \
  "corvane-chase: --map: cannot write '$work/pictures/map.png': File too large" $? "$work/err"
[[ $(cat "$work/pictures/map.png") == before ]] || fail "failed map" "the old file was changed"
[[ $(ls -A "$work/pictures") == map.png ]] || fail "failed map" "left $(ls -A "$work/pictures")"

# /dev/stdout names the runner's own output, here a pipe: the picture goes into it, and no file
# takes the link's name in the folder.
mkdir "$work/here"
(
  cd "$work/here" || exit 1
  "$chase" --svg /dev/stdout 2>"$work/err" | cat >"$work/piped"
  exit "${PIPESTATUS[0]}"
)
check "svg through /dev/stdout into a pipe" 0 "" $? "$work/err"
[[ $(head -c 5 "$work/piped") == "<svg " ]] ||
  fail "svg through /dev/stdout" "the pipe got [$(head -c 20 "$work/piped")]"
[[ -z $(ls -A "$work/here") ]] || fail "svg through /dev/stdout" "left $(ls -A "$work/here")"

# A long --csv run stopped by a signal: its part file goes with it, and the runner dies of the
# signal as a parent expects (128 + its number); the folder holds nothing it did not hold. The
# chase never ends (a rabbit running south of a slower dog, its exact state never repeating);
# the signal is sent once the part file is there. Job control keeps SIGINT at its default in
# the background run.
set -m
for signal in INT TERM HUP; do
  mkdir "$work/stopped_$signal"
  "$chase" --path line --heading 180 --rabbit-speed 5 --dog-speed 3 --rounding exact \
    --max-steps 2000000000 --csv "$work/stopped_$signal/run.csv" 2>"$work/err" &
  pid=$!
  for _ in $(seq 1000); do
    [[ -n $(ls -A "$work/stopped_$signal") ]] && break
    sleep 0.01
  done
  kill -"$signal" "$pid"
  wait "$pid"
  code=$?
  wanted=$((128 + $(kill -l "$signal")))
  check "--csv run stopped by SIG$signal" "$wanted" "" "$code" "$work/err"
  [[ -z $(ls -A "$work/stopped_$signal") ]] ||
    fail "--csv run stopped by SIG$signal" "left $(ls -A "$work/stopped_$signal")"
done
set +m

# The version is the project's.
out=$("$chase" --version 2>"$work/err")
check "version" 0 "" $? "$work/err"
[[ $out == "corvane-chase $version" ]] || fail "version" "printed [$out]"

((failures == 0))
