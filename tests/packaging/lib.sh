# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the packaging checks: the installed tree, file by file, for the id ID, below a prefix;
# LAB_ID is the Lab's. Source it with ID and LAB_ID set.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files an install puts below its prefix, sorted.
expected_tree() {
  {
    printf '%s\n' bin/corvane bin/corvane-chase \
      "share/applications/$ID.desktop" \
      "share/metainfo/$ID.metainfo.xml" \
      "share/icons/hicolor/scalable/apps/$ID.svg" \
      share/man/man1/corvane.1.gz share/man/man1/corvane-chase.1.gz \
      share/bash-completion/completions/corvane-chase \
      share/doc/corvane/copyright share/doc/corvane/changelog.gz
    for size in 16 32 48 64 128 256; do
      echo "share/icons/hicolor/${size}x${size}/apps/$ID.png"
    done
    printf '%s\n' bin/corvane-lab "share/applications/$LAB_ID.desktop" \
      "share/mime/packages/$LAB_ID.xml" share/man/man1/corvane-lab.1.gz
  } | LC_ALL=C sort
}

# Fails unless the tree below $1 holds exactly the expected files.
expect_tree() {
  local got
  got=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  diff <(expected_tree) <(echo "$got") >&2 || fail "the installed files differ (< expected, > got)"
}

# The programs that have a menu entry, each with its entry's id and its main window's title.
# Prints lines "PROGRAM ID TITLE".
desktop_programs() {
  echo "corvane $ID Corvane"
  echo "corvane-lab $LAB_ID Corvane Lab"
}

# Fails unless the menu entry $1 is valid by desktop-file-validate (its hints, such as "more than
# one main category", count as faults too: a menu would list the program twice).
expect_valid_desktop_entry() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate $1: $out"
  [ -z "$out" ] || fail "desktop-file-validate $1 complained: $out"
  grep -qx "Icon=$ID" "$1" || fail "$1 does not name the icon $ID"
}

# Fails unless the manual page $1 renders with a NAME section and without a warning from man.
expect_valid_man_page() {
  local err
  err=$(MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null) || fail "man -l $1 failed"
  [ -z "$err" ] || fail "man warns about $1: $err"
  grep -q "^NAME" <<<"$(MANWIDTH=80 man -l "$1" 2>/dev/null)" || fail "$1 renders no NAME"
}
