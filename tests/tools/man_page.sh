#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner's manual page as a reader sees it, at every usual terminal width: no option or field
# name is hyphenated across two lines, and every exit code the usage names has its paragraph.
# usage: man_page.sh CORVANE_CHASE PAGE
set -u
chase=$1
page=$2
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

for width in 40 50 60 70 80 90 100 120; do
  # groff marks a hyphenation with U+2010 in UTF-8 and with '-' in ASCII.
  for locale in C.UTF-8 C; do
    hyphenated=$(LC_ALL=$locale MANWIDTH=$width man -l "$page" 2>/dev/null |
      grep -E '[[:alnum:]](-|‐)$')
    [[ -z $hyphenated ]] || fail "hyphenated at $width columns ($locale): $hyphenated"
  done
done

rendered=$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null)
status=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$rendered")
codes=$("$chase" --help | tr '\n' ' ' | sed -n 's/.*Exit codes: //p' | grep -oE '(^|, )[0-9]+' |
  grep -oE '[0-9]+')
[[ -n $codes ]] || fail "the usage names no exit code"
for code in $codes; do
  grep -qE "^ +$code +[A-Z]" <<<"$status" || fail "EXIT STATUS has no paragraph for $code"
done
((failures == 0)) && echo "ok   no hyphenation at any width; exit codes $(echo $codes) listed"
((failures == 0))
