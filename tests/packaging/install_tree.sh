#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a staging prefix and checks the tree file by file: every file where a
# desktop looks for it, each one valid by the desktop's own validators, the programs runnable
# from there, and the README's Install section naming every installed path.
# Usage: install_tree.sh BUILD_DIR ID README
set -euo pipefail
BUILD=$1 ID=$2 README=$3
source "$(dirname "$0")/lib.sh"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=$stage/usr

cmake --install "$BUILD" --prefix "$prefix" >/dev/null
expect_tree "$prefix"

for program in corvane corvane-chase; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
last=$("$prefix/bin/corvane-chase" | tail -n 1)
[ "$last" = "steps=135 outcome=coTagged distance=30 dog_centre=552,266 rabbit=552,218" ] ||
  fail "the installed corvane-chase printed: $last"

# Hints ("more than one main category") are advice; errors and warnings are not allowed.
out=$(desktop-file-validate "$prefix/share/applications/$ID.desktop" 2>&1) ||
  fail "desktop-file-validate: $out"
if grep -E "error:|warning:" <<<"$out" >&2; then fail "desktop-file-validate complained"; fi
grep -qx "Icon=$ID" "$prefix/share/applications/$ID.desktop" || fail "the menu entry names no icon"

out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$ID.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
if grep -E "^[EW]:" <<<"$out" >&2; then fail "appstreamcli validate complained"; fi

for page in corvane corvane-chase; do
  file="$prefix/share/man/man1/$page.1.gz"
  err=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) || fail "man -l $page.1.gz failed"
  [ -z "$err" ] || fail "man warns about $page.1.gz: $err"
  MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "$page.1.gz renders no NAME"
done

# The runner's manual page keeps up with its usage: every option it lists is described.
page=$(LC_ALL=C MANWIDTH=80 man -l "$prefix/share/man/man1/corvane-chase.1.gz" 2>/dev/null)
options=$("$prefix/bin/corvane-chase" --help 2>&1 | grep -oE -- "--[a-z][a-z-]*" | sort -u)
[ -n "$options" ] || fail "corvane-chase --help lists no option"
for option in $options; do
  grep -qF -- "$option" <<<"$page" || fail "corvane-chase.1 does not describe $option"
done

for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$ID.png"
  file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "${size}x${size} icon is $(file -b "$png")"
done
file -b "$prefix/share/icons/hicolor/scalable/apps/$ID.svg" | grep -q "^SVG Scalable Vector" ||
  fail "the scalable icon is not an SVG"

# The completion loads in a plain bash and answers for the runner.
bash -c "source '$prefix/share/bash-completion/completions/corvane-chase' &&
         complete -p corvane-chase" >/dev/null || fail "the bash completion registers nothing"

# Every installed path is where the README says it goes.
section=$(sed -n '/^## Install$/,/^## /p' "$README")
[ -n "$section" ] || fail "the README has no Install section"
while read -r path; do
  shown=${path//$ID/ID}
  case $shown in share/icons/hicolor/[0-9]*) shown="share/icons/hicolor/SIZE/apps/ID.png" ;; esac
  grep -qF -- "$shown" <<<"$section" || fail "the README's Install section does not name $shown"
done < <(expected_tree)
grep -qF "ID is \`$ID\`" <<<"$section" || fail "the README's Install section does not give the id"
echo "install tree: $(expected_tree | wc -l) files in place and valid"
