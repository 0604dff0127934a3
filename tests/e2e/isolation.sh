#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What isolate.sh promises the end-to-end scripts, checked from outside: a run's home, XDG
# folders, runtime folder, temporary folder and buses are its own and differ between two runs at
# once; the accessibility bus's socket lies in the run's runtime folder; the command's exit status
# comes back; a script that sources it is re-run isolated with its arguments intact, and only
# once; and at the end the run's folder is gone and so is every process the run started, while a
# like process of another run lives on, and so does one that has stopped being the run's. Usage: isolation.sh ISOLATE
set -euo pipefail
ISOLATE=$1
source "$(dirname "$0")/verdicts.sh"
command -v dbus-send >/dev/null || fail "no dbus-send (Debian package dbus-bin): cannot check"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  fail "no accessibility bus launcher (Debian package at-spi2-core): cannot check"

outside=$(mktemp -d)
witness=
# still_left PID ROOT: the pid is still one a run reported: it carries the run's mark ROOT, or it
# is the changeling (sleep with an emptied environment). Asked right before the signal: the
# teardown has ended most of them by now, and on a busy machine (pid_max 32768) the pid of one
# that ended may already be another program's, which must never be killed.
still_left() {
  grep -qzxF "CORVANE_ISOLATION=$2" "/proc/$1/environ" 2>/dev/null && return 0
  [ "$(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null)" = "sleep 1000 " ] &&
    [ -z "$(tr -d '\0' <"/proc/$1/environ" 2>/dev/null)" ]
}
# What a faulty teardown left running is ended here, so that the test fails rather than hangs.
cleanup() {
  local report root pid
  # The witness is this script's own child, not yet waited for: its pid is still its own.
  [ -z "$witness" ] || kill -KILL "$witness" 2>/dev/null || true
  for report in "$outside"/one "$outside"/two; do
    [ -s "$report" ] || continue
    root=$(sed -n 's/^root=//p' "$report")
    # (KILL: the changeling takes TERM as the word to change.)
    for pid in $(sed -n 's/^\(leftover\|launcher\|changeling\)=//p' "$report"); do
      if still_left "$pid" "$root"; then kill -KILL "$pid" 2>/dev/null || true; fi
    done
  done
  wait 2>/dev/null || true
  rm -rf "$outside"
}
trap cleanup EXIT

# alive PID: the process exists and is not a zombie waiting to be reaped.
alive() {
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 1
  [ "$state" != Z ]
}

# What a run reports of itself, as KEY=VALUE lines into $1: its folders, the modes, its buses, and
# the pids of a process it leaves running and of the accessibility bus's launcher.
cat >"$outside/report.sh" <<'EOF'
set -euo pipefail
out=$1
a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress)
launcher=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
  /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus)
sleep 1000 &
leftover=$!
# A process that, asked to end, becomes another program with none of the run's environment: as a
# pid that ended and was taken at once by another program, it must not be signalled again.
bash -c 'trap "exec env -i sleep 1000" TERM; while :; do sleep 0.1; done' &
changeling=$!
{
  echo "root=$CORVANE_ISOLATION"
  for name in HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR \
    TMPDIR; do
    echo "$name=${!name}"
    [ -d "${!name}" ] && [ -w "${!name}" ] || echo "unusable=$name"
  done
  echo "runtime_mode=$(stat -c %a "$XDG_RUNTIME_DIR")"
  echo "session=$DBUS_SESSION_BUS_ADDRESS"
  echo "a11y=$(echo $a11y)"
  echo "launcher=$(echo "$launcher" | awk '{ print $2 }')"
  echo "leftover=$leftover"
  echo "changeling=$changeling"
  echo "display=${DISPLAY-unset}"
} >"$out"
EOF

# value FILE KEY: the report's value for KEY.
value() { sed -n "s/^$2=//p" "$1"; }

# A like process, marked as another run's: the teardown must leave it alone.
CORVANE_ISOLATION="$outside/another-run" sleep 1000 &
witness=$!

# Two runs at once, from a caller with an empty DISPLAY and a session bus of its own named.
for run in one two; do
  env DISPLAY= DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    bash "$ISOLATE" bash "$outside/report.sh" "$outside/$run" >"$outside/$run.log" 2>&1 &
done
for _ in one two; do
  wait -n || fail "a run failed: $(cat "$outside"/*.log)"
done

for run in one two; do
  report="$outside/$run"
  [ -s "$report" ] || fail "run $run reported nothing"
  root=$(value "$report" root)
  [ -n "$root" ] || fail "run $run has no CORVANE_ISOLATION"
  for name in HOME XDG_RUNTIME_DIR TMPDIR; do
    case $(value "$report" "$name") in
      "$root"/*) ;;
      *) fail "run $run: $name=$(value "$report" "$name") is not below $root" ;;
    esac
  done
  for name in XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME; do
    case $(value "$report" "$name") in
      "$(value "$report" HOME)"/*) ;;
      *) fail "run $run: $name=$(value "$report" "$name") is not below its HOME" ;;
    esac
  done
  ! grep -q '^unusable=' "$report" || fail "run $run: $(grep '^unusable=' "$report")"
  [ "$(value "$report" runtime_mode)" = 700 ] ||
    fail "run $run: runtime folder mode $(value "$report" runtime_mode), not 700"
  [ "$(value "$report" display)" = unset ] || fail "run $run kept an empty DISPLAY"
  case $(value "$report" session) in
    *"$root"/*) ;;
    *) fail "run $run: session bus $(value "$report" session) is not in its folder" ;;
  esac
  case $(value "$report" a11y) in
    "unix:path=$(value "$report" XDG_RUNTIME_DIR)/"*) ;;
    *) fail "run $run: accessibility bus $(value "$report" a11y) is not in its runtime folder" ;;
  esac
  [ ! -e "$root" ] || fail "run $run left its folder $root"
  for what in leftover launcher; do
    pid=$(value "$report" "$what")
    [[ $pid =~ ^[0-9]+$ ]] || fail "run $run: no pid for its $what ($pid)"
    ! alive "$pid" || fail "run $run left its $what running (pid $pid)"
  done
  pid=$(value "$report" changeling)
  alive "$pid" || fail "run $run signalled a pid that was no longer its own (pid $pid)"
  [ -z "$(tr '\0' '\n' <"/proc/$pid/environ")" ] ||
    fail "run $run: pid $pid did not become a program with an empty environment"
done
for key in root session a11y; do
  [ "$(value "$outside/one" "$key")" != "$(value "$outside/two" "$key")" ] ||
    fail "two runs at once share their $key: $(value "$outside/one" "$key")"
done
alive "$witness" || fail "the teardown ended a process it had not started"

# The command's own exit status, and a signal's, come back.
for expected in 0 3 143; do
  status=0
  # (The shell says "Terminated" of the signalled command; that goes to the log.)
  bash "$ISOLATE" -- bash -c "[ $expected -lt 128 ] && exit $expected; kill -TERM \$\$" \
    2>"$outside/status.log" || status=$?
  [ "$status" -eq "$expected" ] ||
    fail "a command ending with $expected came back as $status: $(cat "$outside/status.log")"
done

# Sourced by a script, it re-runs the script isolated with the same arguments, and only once:
# sourced again inside the run, nothing changes.
cat >"$outside/sourcing.sh" <<EOF
set -euo pipefail
source "$ISOLATE" "\$0" "\$@"
first=\$CORVANE_ISOLATION
source "$ISOLATE" "\$0" "\$@"
[ "\$first" = "\$CORVANE_ISOLATION" ] || exit 5
printf '%s\n' "\$CORVANE_ISOLATION" "\$HOME" "\$#" "\$@"
EOF
mapfile -t said < <(bash "$outside/sourcing.sh" "two words" "" '$HOME')
[ "${#said[@]}" -eq 6 ] || fail "the sourcing script said ${#said[@]} lines: ${said[*]}"
[ -n "${said[0]}" ] && [ "${said[1]}" = "${said[0]}/home" ] ||
  fail "the sourcing script did not run isolated: ${said[*]:0:2}"
[ "${said[2]}" = 3 ] && [ "${said[3]}" = "two words" ] && [ -z "${said[4]}" ] &&
  [ "${said[5]}" = '$HOME' ] || fail "the sourcing script's arguments changed: ${said[*]:2}"
[ ! -e "${said[0]}" ] || fail "the sourcing script's run left its folder"
echo "isolation: two runs at once, each with its own folders and buses, torn down to the last process"
