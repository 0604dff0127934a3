#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the Debian package that deb_build.sh made: its name and control fields, its contents
# against the install table, its owners, that the debian/ folder says what the build's facts say,
# and that lintian --pedantic -I finds no error and no warning, and no other tag that the README's
# Packaging section does not explain.
# Usage: deb_package.sh DEB_DIR SOURCE_DIR ID LAB_ID VERSION RELEASE_DATE MAINTAINER
#        HOMEPAGE README
set -euo pipefail
# As a fresh user of its own (isolate.sh): lintian leaves temporary files behind at every run,
# which go with the run's folder.
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
DEBS=$1 SOURCE=$2 ID=$3 LAB_ID=$4 VERSION=$5 RELEASE_DATE=$6 MAINTAINER=$7 HOMEPAGE=$8 README=$9
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$DEBS/corvane_${VERSION}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $DEBS: $(ls "$DEBS")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = corvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "$MAINTAINER" ] || fail "Maintainer: $(field Maintainer)"
[ "$(field Homepage)" = "$HOMEPAGE" ] || fail "Homepage: $(field Homepage)"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"
# Computed by dpkg-shlibdeps from the programs' libraries, with versions, and the layout's font.
depends=$(field Depends)
for lib in libc6 libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ $depends =~ (^|, )$lib\ \(\>=\ [0-9] ]] || fail "Depends lacks a versioned $lib: $depends"
done
[[ $depends =~ (^|, )fonts-liberation2(,|$) ]] || fail "Depends lacks fonts-liberation2: $depends"

mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"
expect_tree "$work/root/usr"
bad=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[ -z "$bad" ] || fail "files not owned by root: $bad"
# The programs are built with the distribution's flags: relocations bound at start, and the
# checked forms of the C library's string and print functions where the two known to call them
# do (lintian reports a program calling none, which may be right for a new one).
for program in "$work"/root/usr/bin/*; do
  grep -q "FLAGS.*BIND_NOW" <<<"$(readelf -d "$program")" || fail "$program is not linked with -z now"
done
for program in corvane corvane-chase; do
  grep -q "__[a-z]*_chk@" <<<"$(readelf -s --wide "$work/root/usr/bin/$program")" ||
    fail "$program calls no fortified function: built without _FORTIFY_SOURCE?"
done

# debian/ repeats what the top CMakeLists.txt owns, where dpkg reads it before any build: the
# release's version and date, the maintainer and the home page must agree.
changelog=$SOURCE/debian/changelog
[ "$(dpkg-parsechangelog -l "$changelog" -SVersion)" = "$VERSION" ] ||
  fail "debian/changelog is at $(dpkg-parsechangelog -l "$changelog" -SVersion), not $VERSION"
date=$(dpkg-parsechangelog -l "$changelog" -SDate)
[ "$(date -u -d "$date" +%F)" = "$RELEASE_DATE" ] ||
  fail "debian/changelog is dated $date, not $RELEASE_DATE"
[ "$(LC_ALL=C date -u -R -d "$date")" = "$date" ] || fail "debian/changelog's date is not RFC 5322"
[ "$(dpkg-parsechangelog -l "$changelog" -SMaintainer)" = "$MAINTAINER" ] ||
  fail "debian/changelog is signed by $(dpkg-parsechangelog -l "$changelog" -SMaintainer)"
copyright=$SOURCE/debian/copyright
grep -qxF "Upstream-Contact: $MAINTAINER" "$copyright" || fail "debian/copyright's contact"
grep -qxF "Source: $HOMEPAGE" "$copyright" || fail "debian/copyright's source is not $HOMEPAGE"
grep -qxF "License: GPL-3.0-or-later" "$copyright" || fail "debian/copyright's licence"
cmp -s "$copyright" "$work/root/usr/share/doc/corvane/copyright" ||
  fail "the package's copyright file is not debian/copyright"

# Every tag lintian gives on the binary and the source packages, at every level, errors and
# warnings refused outright.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
status=0
report=$(lintian "${allow_root[@]}" --pedantic -I -E "$DEBS/corvane_${VERSION}_amd64.changes" \
  "$DEBS/corvane_${VERSION}.dsc" 2>&1) || status=$?
# 1 means tags at error level, which the line below names; 2 and above, lintian itself failed.
[ "$status" -le 1 ] || fail "lintian failed ($status): $report"
if grep -E "^[EW]:" <<<"$report" >&2; then fail "lintian reports errors or warnings"; fi
packaging=$(sed -n '/^## Packaging$/,/^## /p' "$README")
while read -r tag; do
  grep -qF -- "\`$tag\`" <<<"$packaging" || fail "lintian notes $tag; the README does not say why"
done < <(sed -nE 's/^[IPX]: [^:]+: ([^ ]+).*/\1/p' <<<"$report" | sort -u)
echo "deb: $(basename "$deb"), $(dpkg-deb --contents "$deb" | grep -vc '/$') files," \
  "lintian: $(grep -c '^[A-Z]:' <<<"$report" || true) tags:" \
  "$(sed -nE 's/^([A-Z]): [^:]+: ([^ ]+).*/\1 \2/p' <<<"$report" | sort | uniq -c | paste -sd ',')"
