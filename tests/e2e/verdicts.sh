# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How an end-to-end script ends early: fail says what went wrong (exit status 1); skip says which
# tool is missing (exit status 77, which the suite counts as skipped).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*"
  exit 77
}
