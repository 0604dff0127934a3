#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian package as the README says (cpack -G DEB), then checks its name, its control
# fields, its contents against the installed tree, and that lintian finds no error and no
# warning the README's Packaging section does not explain.
# Usage: deb_package.sh BUILD_DIR ID VERSION README
set -euo pipefail
BUILD=$1 ID=$2 VERSION=$3 README=$4
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$work" >/dev/null)
deb=$work/corvane_${VERSION}_amd64.deb
[ -f "$deb" ] || fail "cpack made $(ls "$work"/*.deb 2>/dev/null || echo nothing)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = corvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
case $(field Section) in games | education) ;; *) fail "Section: $(field Section)" ;; esac
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"
# Computed by dpkg-shlibdeps from the programs' libraries, with versions.
depends=$(field Depends)
for lib in libc6 libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ $depends =~ (^|, )$lib\ \(\>=\ [0-9] ]] || fail "Depends lacks a versioned $lib: $depends"
done

mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"
expect_tree "$work/root/usr"
bad=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[ -z "$bad" ] || fail "files not owned by root: $bad"

allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
report=$(lintian "${allow_root[@]}" "$deb" 2>&1) || true
if grep "^E:" <<<"$report" >&2; then fail "lintian reports errors"; fi
packaging=$(sed -n '/^## Packaging$/,/^## /p' "$README")
while read -r tag; do
  grep -qF -- "\`$tag\`" <<<"$packaging" || fail "lintian warns $tag; the README does not say why"
done < <(awk '$1 == "W:" {print $3}' <<<"$report" | sort -u)
echo "deb: $(basename "$deb"), $(dpkg-deb --contents "$deb" | grep -vc '/$') files," \
  "lintian: $(grep -c '^W:' <<<"$report" || true) warnings"
