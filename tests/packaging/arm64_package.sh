#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package for arm64 in an arm64 Debian 12 under emulation, and checks that the
# built package's runner gives the kept outputs (tests/tools/golden) byte for byte there.
#   tests/packaging/arm64_package.sh [OUT_DIR]   OUT_DIR keeps the .deb files (else they go)
# The arm64 system comes from debootstrap's first stage (download and unpack, nothing of arm64
# run); everything after runs under qemu-aarch64-static through proot, which starts the
# emulator for each arm64 program run inside, so the machine needs no binfmt_misc entry and no
# change to its own packages (a cross build with Debian's multiarch Qt would need
# `dpkg --add-architecture arm64` and the host's own libraries brought to the versions of the
# arm64 ones). Needs root (debootstrap's first stage), network, debootstrap, proot and
# qemu-user-static.
# Prints each phase's time. Every phase runs under emulation, so this takes long.
#
# Not yet in CI, as it does not get through. Run with proot as root, both debootstrap stages
# (about 25 s and 300 s) and the build dependencies installed, and dpkg-buildpackage stopped in
# dh_auto_configure, where CMake under proot and qemu found no CMAKE_ROOT (it locates its modules
# from /proc/self/exe, which there names the emulator). But as root the set-up's unmounts reached
# the machine's own /dev/pts and /dev/shm, so proot now runs as nobody, and there debootstrap's
# second stage stops at its first dpkg --install (base-passwd). A binfmt_misc entry for arm64 on
# the machine, so that a plain chroot runs arm64 programs, would take proot out of the way.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-}
for tool in debootstrap proot qemu-aarch64-static; do
  command -v "$tool" >/dev/null || {
    echo "arm64 package: $tool is missing (debootstrap, proot, qemu-user-static)" >&2
    exit 1
  }
done
[[ $(id -u) -eq 0 ]] || {
  echo "arm64 package: debootstrap needs root" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rootfs=$work/rootfs
jobs=${CORVANE_PACKAGE_JOBS:-6}
mirror=${CORVANE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
started=$SECONDS
phase_start=$SECONDS
phase() {
  echo "arm64 package: $1 in $((SECONDS - phase_start)) s" >&2
  phase_start=$SECONDS
}

# in_arm64 COMMAND...: runs COMMAND in the arm64 system, as its root, under the emulator.
# proot only fakes root: it runs as the unprivileged user nobody, so that the mounts and unmounts
# the system's set-up makes (debootstrap unmounts /dev/pts and /dev/shm on its way out) fail
# there instead of reaching the machine's own, and only the few devices a build reads are bound
# in, never the machine's /dev.
in_arm64() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    proot -0 -q qemu-aarch64-static -r "$rootfs" -b /proc -b /dev/null -b /dev/zero \
    -b /dev/full -b /dev/random -b /dev/urandom -w / \
    /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

log=$work/debootstrap.log
debootstrap --foreign --arch=arm64 --variant=buildd bookworm "$rootfs" "$mirror" >"$log" 2>&1 || {
  tail -20 "$log" >&2
  exit 1
}
phase "debootstrap's first stage"
# The arm64 system belongs to the user that proot runs as (it shows it as root's inside).
chmod 755 "$work"
chown -R nobody:nogroup "$rootfs"
in_arm64 /usr/bin/env DEBOOTSTRAP_DIR=/debootstrap /bin/sh /debootstrap/debootstrap --second-stage >"$log" 2>&1 || {
  tail -20 "$log" >&2
  exit 1
}
phase "debootstrap's second stage (under emulation)"

# No service starts in the build system (a package's set-up would otherwise try).
printf '#!/bin/sh\nexit 101\n' >"$rootfs/usr/sbin/policy-rc.d"
chmod +x "$rootfs/usr/sbin/policy-rc.d"

# The source as a fresh checkout has it: tracked and new files, nothing ignored.
mkdir -p "$rootfs/src/corvane"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  tar -C "$root" --null -T - -cf - | tar -C "$rootfs/src/corvane" -xf -
# apt's sandbox user cannot be switched to under proot's fake root.
apt_get=(apt-get -q -y -o APT::Sandbox::User=root)
in_arm64 "${apt_get[@]}" update >"$log" 2>&1 || {
  tail -20 "$log" >&2
  exit 1
}
in_arm64 "${apt_get[@]}" build-dep /src/corvane >"$log" 2>&1 || {
  grep -B3 -A3 -iE 'error|fail' "$log" | head -60 >&2
  exit 1
}
phase "build dependencies installed"

in_arm64 sh -c "cd /src/corvane && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -b -us -uc" \
  >"$log" 2>&1 || {
  tail -40 "$log" >&2
  exit 1
}
phase "dpkg-buildpackage -b (under emulation)"
debs=("$rootfs"/src/*_arm64.deb)
[[ -f ${debs[0]} ]] || {
  echo "arm64 package: dpkg-buildpackage made no arm64 package" >&2
  exit 1
}
for deb in "${debs[@]}"; do
  echo "arm64 package: $(basename "$deb"), $(dpkg-deb -f "$deb" Architecture)" >&2
  dpkg-deb -x "$deb" "$work/installed"
done
[[ -z $out ]] || cp "${debs[@]}" "$out/"

# The package's runner under the emulator, with the arm64 system's libraries.
runner=$work/corvane-chase-arm64
printf '#!/bin/sh\nexec qemu-aarch64-static -L %q %q "$@"\n' "$rootfs" \
  "$work/installed/usr/bin/corvane-chase" >"$runner"
chmod +x "$runner"
golden=$root/tests/tools/golden
passed=0
failed=0
while read -r name; do
  if bash "$root/tests/tools/golden_check.sh" "$runner" "$golden" "$name" >&2; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done < <(grep -E '^[a-z]' "$golden/cases.txt" | cut -d' ' -f1)
phase "the runner's kept outputs ($passed passed, $failed failed)"
echo "arm64 package: all in $((SECONDS - started)) s" >&2
((failed == 0))
