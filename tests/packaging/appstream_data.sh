#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a software centre shows of Corvane: the AppStream data passes appstreamcli's pedantic
# validation without a single remark, names its developer by id (not the deprecated
# developer_name), describes every release, has a summary that does not repeat the name, brand
# colours for light and dark, the Lab's translations declared, and screenshots the home page
# serves; those the build draws exist under the very names the data gives them. The summary and
# description, and the Lab's menu entry, are there in each of the Lab's languages.
# Usage: appstream_data.sh METAINFO LAB_DESKTOP "LANGUAGE..." HOMEPAGE SHOTS_DIR SHOT...
set -euo pipefail
metainfo=$1 desktop=$2 languages=$3 homepage=$4 shots=$5
shift 5
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -f "$metainfo" ] || fail "no AppStream data at $metainfo"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (package appstream)"
command -v xmllint >/dev/null || fail "xmllint is missing (package libxml2-utils)"

out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "validation failed: $out"
# Remarks are lines "X: id:line: tag ...". appstream before 1.0 does not know <developer>, the
# tag that replaced developer_name; it says so as an info and nothing else is forgiven.
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
remarks=$(grep -E '^ *[EWIP]: ' <<<"$out" || true)
if dpkg --compare-versions "${version:-0}" lt 1.0; then
  remarks=$(grep -vE '^ *I: [^ ]+: unknown-tag developer$' <<<"$remarks" || true)
fi
[ -z "$remarks" ] || fail "appstreamcli validate --pedantic remarks:
$remarks"

q() { xmllint --xpath "$1" "$metainfo" 2>/dev/null || true; }
[ -n "$(q 'string(/component/developer/@id)')" ] || fail "no <developer id=...>"
[ -n "$(q 'string(/component/developer/name)')" ] || fail "the developer has no <name>"
[ "$(q 'count(/component/developer_name)')" = 0 ] || fail "the deprecated <developer_name> is there"
releases=$(q 'count(/component/releases/release)')
described=$(q 'count(/component/releases/release[description/p])')
[ "${releases:-0}" -gt 0 ] || fail "no release"
[ "$releases" = "$described" ] || fail "$described of $releases releases are described"
name=$(q 'string(/component/name[not(@xml:lang)])')
summary=$(q 'string(/component/summary[not(@xml:lang)])')
[ -n "$summary" ] || fail "no summary"
if grep -qiF "$name" <<<"$summary"; then fail "the summary '$summary' repeats the name '$name'"; fi
for scheme in light dark; do
  colour=$(q "string(/component/branding/color[@type='primary'][@scheme_preference='$scheme'])")
  [[ $colour =~ ^#[0-9a-fA-F]{6}$ ]] || fail "no primary brand colour for $scheme ($colour)"
done
[ -n "$(q "string(/component/translation[@type='qt'])")" ] || fail "the translations are not declared"

[ -n "$languages" ] || fail "no language given"
paragraphs=$(q 'count(/component/description/p[not(@xml:lang)])')
for language in $languages; do
  [ -n "$(q "string(/component/summary[@xml:lang='$language'])")" ] ||
    fail "no summary in '$language'"
  [ "$(q "count(/component/description/p[@xml:lang='$language'])")" = "$paragraphs" ] ||
    fail "the description is not whole in '$language'"
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no $key[$language]"
  done
done
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"

# Every screenshot is served from the home page's screenshots/, and the ones the build draws are
# there under the names the data gives them.
images=$(q '/component/screenshots/screenshot/image/text()')
[ -n "$images" ] || fail "no screenshot"
while read -r url; do
  [[ $url == "${homepage}screenshots/"* ]] || fail "screenshot $url is not under ${homepage}screenshots/"
done <<<"$(tr ' ' '\n' <<<"$images" | grep -v '^$')"
for shot in "$@"; do
  grep -qF "${homepage}screenshots/$shot" <<<"$images" || fail "the data does not show $shot"
  [ -s "$shots/$shot" ] || fail "the build drew no $shots/$shot"
  file -b "$shots/$shot" | grep -q '^PNG image data' || fail "$shot is not a PNG"
done
echo "AppStream data: pedantic-clean, $releases release(s) described, $(wc -w <<<"$images") screenshot(s)"
