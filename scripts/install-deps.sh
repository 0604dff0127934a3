#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages of the groups named (all of them by default), only those that are
# missing, printing one line per package as apt sets it up. Runs apt-get as root, or through sudo
# for another user.
#   install-deps.sh [build] [run] [test]   install the packages of these groups
#   install-deps.sh --list GROUP           print a group's packages, one a line
# build: what building the programs needs; debian/control's Build-Depends name the same (the
#        suite checks it), less build-essential, which a Debian build always has.
# run:   what the window needs at run time beyond the libraries it links: the font its layout is
#        measured in, and Qt's Wayland plugin for a Wayland desktop.
# test:  the suite's tools, sanitizers' libraries, linters, validators and packaging tools.
set -euo pipefail

build=(build-essential cmake qt6-base-dev qt6-svg-dev libx11-dev)
run=(fonts-liberation2 qt6-wayland)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  xvfb xdotool libxfixes-dev openbox
  clang-tidy-14 cppcheck reuse
  desktop-file-utils appstream man-db file
  debhelper lintian
  weston dbus at-spi2-core python3-pyatspi
  time
)

group() {
  case $1 in
    build) printf '%s\n' "${build[@]}" ;;
    run) printf '%s\n' "${run[@]}" ;;
    test) printf '%s\n' "${test[@]}" ;;
    *)
      echo "install-deps.sh: no group '$1' (build, run, test)" >&2
      exit 2
      ;;
  esac
}

if [ "${1:-}" = --list ]; then
  group "${2:?--list needs a group}"
  exit 0
fi
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build run test)
for g in "${groups[@]}"; do group "$g" >/dev/null; done

missing=()
for g in "${groups[@]}"; do
  while read -r p; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done < <(group "$g")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
apt() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0 "$@"; }
echo "Installing ${missing[*]} and what they need (${groups[*]}):" >&2
apt update -qq >/dev/null
# apt's own lines, one a package: the download's size, then each package as it is set up.
apt install -y --no-install-recommends "${missing[@]}" |
  awk '/^Need to get / || /^Setting up / { print "  " $0; fflush() }' >&2
