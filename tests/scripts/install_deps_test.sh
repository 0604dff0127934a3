#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install-deps.sh against stand-ins for dpkg-query, apt-get and sudo that play a Debian machine
# with some packages installed: it asks apt for exactly the missing packages of the groups named,
# shows one line per package set up and nothing of apt's other chatter, calls apt not at all when
# nothing is missing, and fails when apt fails.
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
# apt-get: logs "update" or the packages asked for, then talks as apt does for each of them.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
packages=()
for a in "$@"; do
  case $a in update) echo update >>"$STUB_DIR/apt.log"; exit 0 ;; -* | install) ;;
    *) packages+=("$a") ;; esac
done
# An option's value (-o A=B) is not a package.
packages=($(printf '%s\n' "${packages[@]}" | grep -v '='))
echo "install ${packages[*]}" >>"$STUB_DIR/apt.log"
echo "Reading package lists..."
echo "Need to get 12.3 MB of archives."
for p in "${packages[@]}"; do echo "Get:1 http://mirror bookworm/main amd64 $p amd64 1.0 [1 kB]"; done
for p in "${packages[@]}"; do
  echo "Selecting previously unselected package $p."
  echo "Unpacking $p (1.0) ..."
done
for p in "${packages[@]}"; do echo "Setting up $p (1.0) ..."; done
echo "Processing triggers for man-db (2.11.2-2) ..."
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
if grep -E "Unpacking|Selecting|Get:|Processing triggers|Reading package" "$work/out"; then
  fail_case "$name" "more than one line per package"
fi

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

name="an unknown group"
run_case "$name" "" build tools
[ "$status" -eq 2 ] || fail_case "$name" "exit status $status, not 2"
[ ! -e "$work/apt.log" ] || fail_case "$name" "called apt before refusing"

[ "$failures" -eq 0 ] || exit 1
echo "install-deps: the groups named, only what is missing, one line per package"
