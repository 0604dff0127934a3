# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the packaging checks: the installed tree, file by file, for the id ID, below a prefix.
# Source it with ID set.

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
  } | LC_ALL=C sort
}

# Fails unless the tree below $1 holds exactly the expected files.
expect_tree() {
  local got
  got=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  diff <(expected_tree) <(echo "$got") >&2 || fail "the installed files differ (< expected, > got)"
}
