#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's build dependencies are exactly what the installer installs for building: the
# names in debian/control's Build-Depends against install-deps.sh's build group, where
# debhelper-compat is debhelper (which the installer counts among the test tools, as the package
# is built only by the suite) and build-essential is implied by every Debian build.
# Usage: build_depends.sh DEBIAN_CONTROL INSTALL_DEPS
set -euo pipefail
CONTROL=$1 INSTALLER=$2
source "$(dirname "$0")/lib.sh"

# The source stanza's Build-Depends, one package name a line, without versions or profiles. Those
# of a cross build alone (<cross>: the emulator that runs the build's own programs) are left out:
# the installer sets up this machine to build for itself, and tests/packaging/arm64_package.sh
# installs them where it cross builds.
declared=$(awk '
  /^[^ \t#]/ { in_field = ($0 ~ /^Build-Depends:/) }
  in_field { sub(/^Build-Depends:/, ""); print }
  /^$/ { exit }' "$CONTROL" | tr ',' '\n' | grep -v '<cross>' |
  sed 's/[[(<].*//; s/[[:space:]]//g' | grep -v '^$' | LC_ALL=C sort -u)
[ -n "$declared" ] || fail "$CONTROL declares no Build-Depends"
grep -qx debhelper-compat <<<"$declared" || fail "Build-Depends lack debhelper-compat"
# Lists are read whole before they are searched: a search that stops early would cut off the
# writer, which pipefail reports as a failure.
build_group=$(bash "$INSTALLER" --list build)
test_group=$(bash "$INSTALLER" --list test)
grep -qx debhelper <<<"$test_group" || fail "the installer does not install debhelper"

expected=$({ echo debhelper-compat; grep -vx build-essential <<<"$build_group"; } | LC_ALL=C sort -u)
grep -qx build-essential <<<"$build_group" ||
  fail "the installer's build group lacks build-essential"
diff <(echo "$expected") <(echo "$declared") >&2 ||
  fail "Build-Depends (>) and the installer's build group (<) differ"
echo "build depends: $(echo "$declared" | paste -sd ' ') (and build-essential)"
