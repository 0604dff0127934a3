#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package for arm64 as a cross build in a bare amd64 Debian 12, installs it there
# with its arm64 dependencies, and checks that the installed runner gives every kept output
# (tests/tools/golden: texts, PNG maps, SVG drawings) byte for byte under qemu-aarch64-static.
#   tests/packaging/arm64_package.sh [OUT_DIR]   OUT_DIR keeps the .deb files (else they go)
# Needs root (chroot), network (Debian's archive, some 700 MB), and on the machine unshare,
# qemu-user-static and, unless CORVANE_DEBIAN_TARBALL names a bare Debian 12 for the machine's
# architecture as a tar file, debootstrap. CORVANE_DEBIAN_MIRROR overrides the mirror (else the
# machine's own), CORVANE_PACKAGE_JOBS the build's jobs (6).
#
# The system's own tools are amd64 and run as they are, so the machine needs no binfmt_misc
# entry: in it, `dpkg --add-architecture arm64`, crossbuild-essential-arm64 and the build
# dependencies for arm64 with the cross profile (`apt-get build-dep -aarm64 -Pcross`), then
# `dpkg-buildpackage -aarm64 -Pcross -b`. Debian 12's Qt 6 needs nothing more for a cross build:
# its arm64 CMake files take moc, rcc and uic from the amd64 qt6-base-dev-tools. The build runs
# three programs of its own (the icon, the runner's manual page, the Lab's screenshots), and
# under the cross profile debian/rules hands CMake qemu-user-static to run them.
# Nothing of the machine changes: everything after the start runs in a mount namespace of its own
# (unshare --mount --propagation private), so no mount or unmount made there, by this script or a
# package's set-up, reaches the machine's; the system has its own device nodes and a proc of its
# own, and the machine's /dev, /proc and /sys are never bound in. The script fails if the
# machine's /dev/pts or /dev/shm mounts are not the same at the end as at the start.
# Prints each phase's time and one line per failure; exits non-zero on any.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
say() { echo "arm64 package: $*" >&2; }

if [[ ${CORVANE_ARM64_NAMESPACE:-} != "$$" ]]; then
  [[ $(id -u) -eq 0 ]] || {
    say "needs root (chroot)"
    exit 1
  }
  tools=(unshare qemu-aarch64-static file)
  [[ -n ${CORVANE_DEBIAN_TARBALL:-} ]] || tools+=(debootstrap)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || {
      say "$tool is missing (${tools[*]})"
      exit 1
    }
  done
  machine_mounts() { grep -E '^[^ ]+ /dev/(pts|shm) ' /proc/self/mounts || true; }
  before=$(machine_mounts)
  work=$(mktemp -d)
  # apt downloads as its own user, which must reach the system below.
  chmod 755 "$work"
  # shellcheck disable=SC2317 # called by the trap below
  finish() {
    local status=$?
    if [[ $(machine_mounts) != "$before" ]]; then
      say "FAIL: the machine's /dev/pts or /dev/shm mounts changed: was '$before', now" \
        "'$(machine_mounts)'"
      status=1
    fi
    # The namespace's mounts went with it; should one still show here, nothing is removed.
    if grep -qF " $work/" /proc/self/mounts; then
      say "FAIL: something is still mounted below $work, left in place"
      status=1
    else
      rm -rf "$work"
      say "its system removed, all in $SECONDS s"
    fi
    exit "$status"
  }
  trap finish EXIT
  # The child's own process id marks it as the one inside the namespace.
  # shellcheck disable=SC2016 # $$ is the child's, expanded there
  unshare --mount --propagation private --fork bash -c \
    'CORVANE_ARM64_NAMESPACE=$$ exec bash "$0" "$@"' "$0" "$work" "$@"
  exit
fi

work=$1
out=${2:-}
rootfs=$work/rootfs
jobs=${CORVANE_PACKAGE_JOBS:-6}
mirror=${CORVANE_DEBIAN_MIRROR:-}
[[ -n $mirror ]] ||
  mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
    true)
[[ -n $mirror ]] ||
  mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}
log=$work/step.log
started=$SECONDS
phase_start=$SECONDS
phase() {
  say "$1 in $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}
# step WHAT COMMAND...: runs COMMAND into the log; on failure prints the log's end and stops.
step() {
  local what=$1
  shift
  "$@" >"$log" 2>&1 || {
    tail -n 30 "$log" | sed 's/^/  /' >&2
    say "FAIL: $what"
    exit 1
  }
}
in_system() {
  chroot "$rootfs" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

mkdir "$rootfs"
if [[ -n ${CORVANE_DEBIAN_TARBALL:-} ]]; then
  step "unpacking $CORVANE_DEBIAN_TARBALL" tar -C "$rootfs" -xf "$CORVANE_DEBIAN_TARBALL"
  phase "the bare Debian 12 unpacked"
else
  step "debootstrap" debootstrap --variant=minbase bookworm "$rootfs" "$mirror"
  phase "debootstrap of a bare Debian 12"
fi
# The few devices a build opens, made in the system itself.
while read -r name major minor; do
  [[ -c $rootfs/dev/$name ]] || {
    rm -f "$rootfs/dev/$name"
    mknod -m 666 "$rootfs/dev/$name" c "$major" "$minor"
  }
done <<'EOF'
null 1 3
zero 1 5
full 1 7
random 1 8
urandom 1 9
tty 5 0
EOF
mount -t proc proc "$rootfs/proc"
trap 'umount "$rootfs/proc"' EXIT
cp /etc/resolv.conf "$rootfs/etc/"
# No service starts, and no manual page index is rebuilt after each package.
printf '#!/bin/sh\nexit 101\n' >"$rootfs/usr/sbin/policy-rc.d"
chmod +x "$rootfs/usr/sbin/policy-rc.d"
echo 'man-db man-db/auto-update boolean false' | in_system debconf-set-selections

apt_get=(apt-get -q -y --no-install-recommends)
step "adding arm64" in_system dpkg --add-architecture arm64
step "apt-get update" in_system apt-get -q update
step "installing crossbuild-essential-arm64" in_system "${apt_get[@]}" install \
  crossbuild-essential-arm64
# The source as a fresh checkout has it: tracked and new files, nothing ignored.
mkdir -p "$rootfs/src/corvane"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  tar -C "$root" --null --ignore-failed-read -T - -cf - 2>/dev/null |
  tar -C "$rootfs/src/corvane" -xf -
step "apt-get build-dep -aarm64 -Pcross" in_system "${apt_get[@]}" build-dep -aarm64 -Pcross \
  /src/corvane
phase "crossbuild-essential-arm64 and the build dependencies for arm64 installed"

step "dpkg-buildpackage -aarm64 -Pcross -b" in_system sh -c \
  "cd /src/corvane && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -aarm64 -Pcross -b -us -uc"
phase "dpkg-buildpackage -aarm64 -Pcross -b"

failed=0
failure() {
  say "FAIL: $*"
  failed=$((failed + 1))
}
debs=("$rootfs"/src/corvane_*_arm64.deb)
[[ -f ${debs[0]} ]] || {
  say "FAIL: dpkg-buildpackage made no corvane_*_arm64.deb"
  exit 1
}
deb=${debs[0]}
[[ $(dpkg-deb -f "$deb" Architecture) == arm64 ]] || failure "$(basename "$deb") is not for arm64"
[[ -z $out ]] || cp "$rootfs"/src/*.deb "$out/"
# Installed with apt, so that its Depends must name arm64 packages that exist and suffice.
step "installing $(basename "$deb")" in_system "${apt_get[@]}" install "/src/$(basename "$deb")"
runner=$rootfs/usr/bin/corvane-chase
file -b "$runner" | grep -q 'ARM aarch64' || failure "the installed runner is not an arm64 program"
phase "$(basename "$deb") installed with its dependencies"

# The package's runner under the emulator, with the system's arm64 libraries and fonts. Under
# qemu's -L, Qt finds no plugin folder of its own accord (and so no platform), so it is named.
wrapper=$work/corvane-chase-arm64
printf '#!/bin/sh\nQT_PLUGIN_PATH=/usr/lib/aarch64-linux-gnu/qt6/plugins exec %q -L %q %q "$@"\n' \
  "$(command -v qemu-aarch64-static)" "$rootfs" "$runner" >"$wrapper"
chmod +x "$wrapper"
golden=$root/tests/tools/golden
passed=0
while read -r name; do
  if result=$(bash "$root/tests/tools/golden_check.sh" "$wrapper" "$golden" "$name" 2>&1); then
    passed=$((passed + 1))
  else
    failure "$(grep -m1 '^FAIL' <<<"$result" | sed 's/^FAIL //' ||
      echo "$name: golden_check.sh failed")"
  fi
done < <(grep -E '^[a-z]' "$golden/cases.txt" | cut -d' ' -f1)
((passed > 0)) || failure "no kept output was checked"
phase "the runner's kept outputs under qemu-aarch64-static ($passed passed)"
say "all in $((SECONDS - started)) s, $failed failed"
((failed == 0))
