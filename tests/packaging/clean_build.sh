#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves debian/control's Build-Depends complete: makes a minimal Debian 12 that has only
# build-essential (debootstrap --variant=buildd), installs there nothing but the Build-Depends
# (apt-get build-dep on the source), and builds the package in it. Needs root and Debian's
# package archive; downloads some 300 MB, so it is run by hand, not by the suite.
# Usage: clean_build.sh SOURCE_DIR [WORK_DIR]
set -euo pipefail
SOURCE=$(realpath "$1")
root=${2:-/var/tmp/corvane-clean-build}
source "$(dirname "$0")/lib.sh"
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot)"

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
  true)
[ -n "$mirror" ] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list)
if [ ! -x "$root/usr/bin/dpkg-buildpackage" ]; then
  rm -rf "$root"
  debootstrap --variant=buildd bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
    { tail -n 20 "$root.log" >&2; fail "debootstrap failed"; }
fi
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT

rm -rf "$root/build"
mkdir -p "$root/build/corvane"
git -C "$SOURCE" ls-files -z --cached --others --exclude-standard |
  tar -C "$SOURCE" --null --ignore-failed-read -T - -cf - 2>/dev/null |
  tar -C "$root/build/corvane" -xf -
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }
in_root apt-get -q update >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends \
  build-dep /build/corvane | awk '/^Setting up / {print "  " $0}'
in_root sh -c 'cd /build/corvane && DEB_BUILD_OPTIONS=parallel=6 dpkg-buildpackage -b -us -uc' \
  >"$root/build/build.log" 2>&1 || { tail -n 40 "$root/build/build.log" >&2; fail "the build failed"; }
(cd "$root/build" && sha256sum -- *.deb)
echo "clean build: built with build-essential and the Build-Depends only"
