#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install-deps.sh against stand-ins for dpkg-query, apt-get and sudo that play a Debian machine
# with some packages installed: it asks apt for exactly the missing packages of the groups named,
# shows one line per package set up and nothing of apt's other chatter, shows apt's progress (its
# status lines) at most and at least every few seconds, calls apt not at all when nothing is
# missing, and fails, with apt's own message, when apt fails.
# Usage: install_deps_test.sh INSTALL_DEPS
set -euo pipefail
installer=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
failures=0
fail_case() {
  echo "FAIL: $1: $2" >&2
  failures=$((failures + 1))
}

# dpkg-query -W -f=... NAME: installed when NAME is a line of $work/installed.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
name=${!#}
grep -qx -- "$name" "$STUB_DIR/installed" && printf 'install ok installed' && exit 0
exit 1
STUB
# apt-get: logs "update" or the packages asked for, then talks as apt does for each of them, its
# status lines on the descriptor APT::Status-Fd names. STUB_SILENCE: seconds it then says nothing,
# as apt does during a long set-up.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
packages=() status_fd=""
for a in "$@"; do
  case $a in
    APT::Status-Fd=*) status_fd=${a#*=} ;;
    update | install) command=$a ;;
    -* | *=*) ;;
    *) packages+=("$a") ;;
  esac
done
status() { [ -z "$status_fd" ] || echo "$1" >&"$status_fd"; }
if [ "$command" = update ]; then
  echo update >>"$STUB_DIR/apt.log"
  for i in 1 2 3; do status "dlstatus:$i:0.0000:Retrieving file $i of 3"; done
  echo "Get:1 http://mirror bookworm InRelease [151 kB]"
  exit 0
fi
echo "install ${packages[*]}" >>"$STUB_DIR/apt.log"
echo "Reading package lists..."
echo "Need to get 12.3 MB of archives."
n=${#packages[@]} i=0
for p in "${packages[@]}"; do
  i=$((i + 1))
  echo "Get:$i http://mirror bookworm/main amd64 $p amd64 1.0 [1 kB]"
  status "dlstatus:$i:$((100 * i / n)).5000:Retrieving file $i of $n"
done
echo "Fetched 12.3 MB in 3s (4100 kB/s)"
for p in "${packages[@]}"; do
  echo "Selecting previously unselected package $p."
  echo "Unpacking $p (1.0) ..."
  status "pmstatus:$p:amd64:40.0000:Unpacking $p (amd64)"
done
for p in "${packages[@]}"; do
  echo "Setting up $p (1.0) ..."
  status "pmstatus:$p:amd64:90.0000:Configuring $p (amd64)"
done
sleep "${STUB_SILENCE:-0}"
echo "Processing triggers for man-db (2.11.2-2) ..."
[ "${STUB_APT_STATUS:-0}" -eq 0 ] || echo "E: Unable to fetch some archives" >&2
exit "${STUB_APT_STATUS:-0}"
STUB
printf '#!/bin/bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin"/*
export PATH="$work/bin:$PATH" STUB_DIR=$work

# run_case NAME INSTALLED GROUPS...: runs the installer with these packages installed.
run_case() {
  printf '%s\n' $2 >"$work/installed"
  rm -f "$work/apt.log"
  status=0
  bash "$installer" "${@:3}" >"$work/out" 2>&1 || status=$?
}
list() { for g in "$@"; do bash "$installer" --list "$g"; done; }
asked() { sed -n 's/^install //p' "$work/apt.log" 2>/dev/null | tr ' ' '\n' | grep -v '^$' || true; }

name="the run command's groups, nothing installed"
run_case "$name" "" build run
[ "$status" -eq 0 ] || fail_case "$name" "exit status $status: $(cat "$work/out")"
[ "$(asked | sort)" = "$(list build run | sort)" ] ||
  fail_case "$name" "asked apt for: $(asked | paste -sd ' ')"
for p in $(list test); do
  ! grep -qx -- "$p" <<<"$(asked)" || fail_case "$name" "installed the test tool $p"
done
setting_up=$(grep -c "Setting up " "$work/out" || true)
[ "$setting_up" -eq "$(list build run | wc -l)" ] ||
  fail_case "$name" "$setting_up 'Setting up' lines for $(list build run | wc -l) packages"
if grep -E "^ *(Unpacking|Selecting|Get:|Processing triggers|Reading package)|status:" \
  "$work/out"; then
  fail_case "$name" "more than one line per package"
fi
grep -qx "  Fetched 12.3 MB in 3s (4100 kB/s)" "$work/out" ||
  fail_case "$name" "the download's end is not shown"
# apt writes its status lines several a second: they arrive here all at once, and within a few
# seconds at most one of them is shown.
shown=$(grep -cE "^  (downloading|setting up|reading the package lists) " "$work/out" || true)
[ "$shown" -le 1 ] || fail_case "$name" "$shown status lines within a second"

name="every status line, in apt's words, when the pace allows it"
CORVANE_PROGRESS_SECONDS=0 run_case "$name" "" run
[ "$status" -eq 0 ] || fail_case "$name" "exit status $status: $(cat "$work/out")"
expected="  reading the package lists 0%: Retrieving file 1 of 3
  reading the package lists 0%: Retrieving file 2 of 3
  reading the package lists 0%: Retrieving file 3 of 3"
# The stub's download of each package, a share of them all (rounded down, as apt's percentages
# are shown).
n=$(list run | wc -l)
for i in $(seq "$n"); do
  expected+="
  downloading $((100 * i / n))%: Retrieving file $i of $n"
done
for p in $(list run); do
  expected+="
  setting up 40%: Unpacking $p (amd64)"
done
for p in $(list run); do
  expected+="
  setting up 90%: Configuring $p (amd64)"
done
got=$(grep -E "^  (downloading|setting up|reading the package lists) " "$work/out" || true)
[ "$got" = "$expected" ] || fail_case "$name" "status lines shown:
$got"

name="apt silent for longer than the pace"
CORVANE_PROGRESS_SECONDS=1 STUB_SILENCE=2.5 run_case "$name" "" run
[ "$status" -eq 0 ] || fail_case "$name" "exit status $status: $(cat "$work/out")"
last_status="  setting up 90%: Configuring $(list run | tail -n 1) (amd64)"
grep -qxF "$last_status" "$work/out" ||
  fail_case "$name" "apt's latest status was not shown during its silence: $(cat "$work/out")"

name="only the missing packages, in every group by default"
present=$(list build | sed -n 1,2p)
run_case "$name" "$present"
[ "$status" -eq 0 ] || fail_case "$name" "exit status $status"
[ "$(asked | sort)" = "$(list build run test | grep -vxF "$present" | sort)" ] ||
  fail_case "$name" "asked apt for: $(asked | paste -sd ' ')"

name="nothing missing"
run_case "$name" "$(list build run)" build run
[ "$status" -eq 0 ] || fail_case "$name" "exit status $status"
[ ! -e "$work/apt.log" ] || fail_case "$name" "called apt: $(cat "$work/apt.log")"

name="apt fails"
STUB_APT_STATUS=100 run_case "$name" "" run
[ "$status" -ne 0 ] || fail_case "$name" "the installer reported success"
grep -q "^E: Unable to fetch some archives" "$work/out" || fail_case "$name" "apt's error is hidden"

name="neither root nor sudo"
# A machine without sudo: only the tools the installer needs, and a user who is not root.
mkdir "$work/nosudo"
for tool in bash sh env grep; do ln -s "$(type -P "$tool")" "$work/nosudo/$tool"; done
ln -s "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/nosudo/"
printf '#!/bin/sh\necho 1000\n' >"$work/nosudo/id" && chmod +x "$work/nosudo/id"
: >"$work/installed"
rm -f "$work/apt.log"
status=0
PATH="$work/nosudo" bash "$installer" run >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail_case "$name" "exit status $status, not 1"
grep -q "needs root or sudo" "$work/out" || fail_case "$name" "no reason given: $(cat "$work/out")"
[ ! -e "$work/apt.log" ] || fail_case "$name" "called apt"

name="an unknown group"
run_case "$name" "" build tools
[ "$status" -eq 2 ] || fail_case "$name" "exit status $status, not 2"
[ ! -e "$work/apt.log" ] || fail_case "$name" "called apt before refusing"

[ "$failures" -eq 0 ] || exit 1
echo "install-deps: the groups named, only what is missing, one line per package, apt's pace"
