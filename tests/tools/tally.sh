# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the runner's process checks, which go on past a failing row and fail at the end:
# `fail NAME WHY` counts a failure and says which, `ok NAME` says a row passed; a script ends
# with ((failures == 0)).
failures=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}
ok() { echo "ok   $1"; }

# `sanitized PROGRAM`: whether PROGRAM is built with the address sanitizer, which reserves far
# more address space before main than any memory limit these checks set, so that no such limit
# can be checked on it.
sanitized() { ldd "$1" | grep -q libasan; }
