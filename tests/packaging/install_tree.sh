#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a staging prefix and checks the tree file by file: every file where a
# desktop looks for it, each one valid by the desktop's own validators, the programs runnable
# from there, and the README's Install section naming every installed path. The Lab's menu entry
# and manual page are validated where they are made even while the Lab is not built.
# Usage: install_tree.sh BUILD_DIR ID LAB_ID README
set -euo pipefail
# The installed programs run as a fresh user of their own, never with the real HOME.
source "$(dirname "$0")/../common/isolate.sh" "$0" "$@"
BUILD=$1 ID=$2 LAB_ID=$3 README=$4
source "$(dirname "$0")/lib.sh"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=$stage/usr

cmake --install "$BUILD" --prefix "$prefix" >/dev/null
expect_tree "$prefix"

while read -r program _; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done < <(desktop_programs; echo corvane-chase)
last=$("$prefix/bin/corvane-chase" | tail -n 1)
[ "$last" = "steps=135 outcome=coTagged distance=30 dog_centre=552,266 rabbit=552,218" ] ||
  fail "the installed corvane-chase printed: $last"

while read -r program id _; do
  entry="$prefix/share/applications/$id.desktop"
  expect_valid_desktop_entry "$entry"
  # The Lab is handed the file a double click opens.
  exec_line="Exec=$program"
  [ "$program" = corvane-lab ] && exec_line+=" %f"
  grep -qx "$exec_line" "$entry" || fail "$id.desktop does not start $exec_line"
  grep -qx "Categories=Education;Math;" "$entry" || fail "$id.desktop: $(grep ^Categories "$entry")"
done < <(desktop_programs)
# The Lab's entry and page, as made, whether or not the Lab is built yet.
expect_valid_desktop_entry "$BUILD/packaging/${3}.desktop"
expect_valid_man_page "$BUILD/packaging/corvane-lab.1"

# The set-up files' type loads into a MIME database, known by its ending and its first line, and
# is the one the Lab's entry opens.
mime=$stage/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/$LAB_ID.xml" "$mime/packages/"
xmllint --noout "$mime/packages/$LAB_ID.xml" || fail "the set-up type is not well-formed XML"
update-mime-database "$mime" || fail "update-mime-database refused the set-up type"
setup_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime/packages/$LAB_ID.xml")
grep -qx "50:$setup_type:\*.corvane" "$mime/globs2" || fail "no *.corvane glob: $(cat "$mime/globs2")"
grep -qF "corvane-setup " "$mime/magic" || fail "the set-up type has no magic"
grep -qx "MimeType=$setup_type;" "$prefix/share/applications/$LAB_ID.desktop" ||
  fail "the Lab's entry does not open $setup_type"

out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$ID.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
if grep -E "^[EW]:" <<<"$out" >&2; then fail "appstreamcli validate complained"; fi
# One component for both windows: each menu entry is one of its launchables.
metainfo="$prefix/share/metainfo/$ID.metainfo.xml"
launchables=$(grep -o '<launchable type="desktop-id">[^<]*</launchable>' "$metainfo" |
  sed 's/<[^>]*>//g' | LC_ALL=C sort)
[ "$launchables" = "$(desktop_programs | awk '{print $2 ".desktop"}' | LC_ALL=C sort)" ] ||
  fail "the AppStream launchables are: $launchables"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "the AppStream data does not give the licence GPL-3.0-or-later"
# The data itself is under the licence it declares, which must let any store copy it.
own=$(sed -n 's/^SPDX-License-[A-Za-z]*: //p' "$metainfo")
grep -qF "<metadata_license>$own</metadata_license>" "$metainfo" ||
  fail "the AppStream data is under $own but declares $(grep -o '<metadata_license>.*' "$metainfo")"

while read -r page _; do
  expect_valid_man_page "$prefix/share/man/man1/$page.1.gz"
done < <(desktop_programs; echo corvane-chase)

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
  shown=$path
  shown=${shown//$LAB_ID/LAB_ID}
  shown=${shown//$ID/ID}
  case $shown in share/icons/hicolor/[0-9]*) shown="share/icons/hicolor/SIZE/apps/ID.png" ;; esac
  grep -qF -- "$shown" <<<"$section" || fail "the README's Install section does not name $shown"
done < <(expected_tree)
grep -qF "ID is \`$ID\`" <<<"$section" || fail "the README's Install section does not give the id"
grep -qF "LAB_ID is \`$3\`" <<<"$section" ||
  fail "the README's Install section does not give the Lab's id"
echo "install tree: $(expected_tree | wc -l) files in place and valid"
