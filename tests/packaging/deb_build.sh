#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package as a distribution would (dpkg-buildpackage -b -us -uc on a clean copy
# of the source tree), twice, at once, in two folders of different names and depths, with
# different time zones, locales and umasks; the two sets of packages must be byte for byte the
# same. Leaves the first build's packages, .changes and
# .buildinfo, and the source package, in OUT_DIR for the checks that follow.
# Usage: deb_build.sh SOURCE_DIR OUT_DIR
set -euo pipefail
# As a fresh user of its own (isolate.sh): the builds' HOME and temporary files are the run's,
# removed with it.
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
SOURCE=$1 OUT=$2
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-checkbuilddeps "$SOURCE/debian/control" || fail "the build dependencies are not installed"

# The source as a fresh checkout has it: tracked and new files, nothing ignored (no build folder).
copy_source() {
  mkdir -p "$1"
  if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$SOURCE" ls-files -z --cached --others --exclude-standard |
      tar -C "$SOURCE" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$1" -xf -
  else
    tar -C "$SOURCE" --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$1" -xf -
  fi
}

# build DIR UMASK ENV...: three jobs each, six in all, as every build on this machine keeps to.
build() {
  (cd "$1" && umask "$2" && env -u MAKEFLAGS -u MFLAGS -u DEB_BUILD_OPTIONS -u DEB_BUILD_PROFILES \
    -u LANGUAGE "${@:3}" DEB_BUILD_OPTIONS=parallel=3 dpkg-buildpackage -b -us -uc \
    >../build.log 2>&1) || { tail -n 40 "$1/../build.log" >&2; return 1; }
}
copy_source "$work/one/corvane"
copy_source "$work/second/deeper/corvane-0.1"
# The source package too, for lintian to read debian/ as a distribution's archive would.
(cd "$work/one" && dpkg-source -b corvane >/dev/null) || fail "dpkg-source -b failed"
build "$work/one/corvane" 022 TZ=UTC0 LC_ALL=C &
first=$!
# Fourteen hours ahead, so that even the date differs, in another locale.
build "$work/second/deeper/corvane-0.1" 002 TZ=XYZ-14 LC_ALL=C.UTF-8 ||
  fail "the second build failed"
wait "$first" || fail "the first build failed"

names() { (cd "$1" && ls -- *.deb); }
[ -n "$(names "$work/one")" ] || fail "dpkg-buildpackage made no package"
[ "$(names "$work/one")" = "$(names "$work/second/deeper")" ] ||
  fail "the builds made different packages: $(names "$work/one") / $(names "$work/second/deeper")"
for deb in $(names "$work/one"); do
  cmp -s "$work/one/$deb" "$work/second/deeper/$deb" || {
    diff <(dpkg-deb --contents "$work/one/$deb") <(dpkg-deb --contents "$work/second/deeper/$deb") >&2
    fail "$deb differs between two builds of the same source"
  }
done

rm -rf "$OUT"
mkdir -p "$OUT"
cp "$work"/one/*.deb "$work"/one/*.changes "$work"/one/*.buildinfo "$work"/one/*.dsc \
  "$work"/one/*.tar.* "$OUT"/
(cd "$OUT" && sha256sum -- *.deb)
echo "deb build: two builds, byte-identical packages"
