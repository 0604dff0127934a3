#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the package that deb_build.sh made as a user would (apt-get install ./corvane_*.deb),
# starts each installed window program on a virtual X screen, then through its menu entry's Exec
# line, and removes the package with --purge: none of its files may stay. Needs root, as CI has;
# skips (exit 77) elsewhere, and where a corvane package is already installed, which it would
# replace.
# Usage: deb_install.sh DEB_DIR ID LAB_ID VERSION PROBE
set -euo pipefail
# The installed programs run as a fresh user of their own (isolate.sh): they write their settings
# and caches there, never into the real HOME.
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
DEBS=$1 ID=$2 LAB_ID=$3 VERSION=$4 PROBE=$5
source "$(dirname "$0")/lib.sh"
skip() {
  echo "SKIP: $*"
  exit 77
}
# The package's state as dpkg knows it ("install ok installed", say), empty when it knows none.
package_status() { dpkg-query -W -f='${Status}' corvane 2>/dev/null || true; }
# Whether dpkg still holds anything of the package: its files or its configuration.
package_present() { [[ -n $(package_status) && $(package_status) != *" not-installed" ]]; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root (as CI runs); not root here"

# Other suites on this machine may install the same package: one at a time, machine-wide.
exec 9>/var/lock/corvane-deb-install.lock
flock --timeout 600 9 || fail "another suite kept the package install lock for 10 minutes"
if [[ $(package_status) == *"ok installed" ]]; then
  skip "a corvane package is installed on this machine; not replacing it"
fi

# Under /tmp itself, not the run's private folder: apt's unprivileged download user must reach
# the package's copy (the folder is made world-readable below).
work=$(mktemp -d /tmp/corvane-deb-install.XXXXXXXX)
apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0 "$@"
}
cleanup() {
  if package_present; then
    apt_get remove -y --purge corvane >/dev/null 2>&1 || true
  fi
  [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Through a copy that apt's unprivileged download user may read.
cp "$DEBS/corvane_${VERSION}_amd64.deb" "$work/"
chmod 755 "$work"
(cd "$work" && apt_get install -y ./corvane_*.deb >"$work/install.log" 2>&1) ||
  { cat "$work/install.log" >&2; fail "apt-get install ./corvane_${VERSION}_amd64.deb failed"; }
installed=$(dpkg-query -W -f='${Status} ${Version}' corvane 2>&1 || true)
[ "$installed" = "install ok installed $VERSION" ] || fail "after apt-get install: $installed"
dpkg -L corvane >"$work/files"
for path in /usr/bin/corvane /usr/bin/corvane-chase "/usr/share/applications/$ID.desktop"; do
  [ -e "$path" ] || fail "the installed package has no $path"
done

# A virtual screen of our own: Xvfb picks a free display and writes its number when it is ready.
source "$(dirname "$0")/../common/xvfb.sh"
xvfb_start 1920x1080x24 || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0
unset WAYLAND_DISPLAY

# run_window TITLE COMMAND...: the command shows a window of that title, which closes on request
# (WM_DELETE_WINDOW, as a close button sends; repeated, since one sent very early may be lost)
# with the program ending with status 0.
run_window() {
  local title=$1 pid win
  shift
  (cd / && exec "$@") >"$work/out" 2>"$work/err" &
  pid=$!
  win=$("$PROBE" wait-window "$title" 20000) || {
    kill "$pid" 2>/dev/null || true
    fail "$*: no window \"$title\" appeared ($(cat "$work/err"))"
  }
  for _ in $(seq 10); do
    "$PROBE" close "$win"
    # tail returns when the process ends; timeout gives up on it after a second.
    timeout 1 tail --pid="$pid" -s 0.05 -f /dev/null && break
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "$*: did not end on a close request"
  fi
  wait "$pid" || fail "$*: ended with status $? ($(cat "$work/err"))"
}

while read -r program id title; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] ||
    fail "$program on the path is $(command -v "$program" || echo nothing)"
  run_window "$title" "/usr/bin/$program"
  # The menu entry's command, as a desktop launches it: its words, less any field codes.
  exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
  read -r -a words <<<"${exec_line//%[fFuUick]/}"
  [ ${#words[@]} -gt 0 ] || fail "$id.desktop has no Exec line"
  run_window "$title" "${words[@]}"
  echo "installed $program: started directly and from its menu entry ($exec_line), closed"
done < <(desktop_programs)

(apt_get remove -y --purge corvane >"$work/remove.log" 2>&1) ||
  { cat "$work/remove.log" >&2; fail "apt-get remove --purge corvane failed"; }
! package_present || fail "after the purge, dpkg says: $(package_status)"
left=()
while read -r path; do
  # Folders such as /usr/share are shared with other packages; the package's own files must go.
  if [ -e "$path" ] && [ ! -d "$path" ]; then left+=("$path"); fi
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "apt-get remove --purge left: ${left[*]}"
[ ! -e /usr/share/doc/corvane ] || fail "apt-get remove --purge left /usr/share/doc/corvane"
echo "deb install: installed, started, purged; $(wc -l <"$work/files") paths gone"
