# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares two outputs field by field (split at commas and spaces): numbers with a point or an
# exponent may differ by the relative amount `tolerance`, everything else must be the same. Prints
# the first difference beyond it and exits 1, or prints the largest relative difference seen.
# usage: awk -v tolerance=T -f close_enough.awk GOT KEPT
function real(s) { return s ~ /^-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$/ && s ~ /[.eE]/ }
function abs(x) { return x < 0 ? -x : x }
FNR == NR { got[FNR] = $0; gotLines = FNR; next }
{
  keptLines = FNR
  if (!(FNR in got)) { printf "line %d: missing\n", FNR; bad = 1; exit 1 }
  if (got[FNR] == $0) next
  n = split(got[FNR], a, /[, ]/)
  m = split($0, b, /[, ]/)
  if (n != m) { printf "line %d: %d fields, kept %d\n", FNR, n, m; bad = 1; exit 1 }
  for (i = 1; i <= n; ++i) {
    if (a[i] == b[i]) continue
    if (!real(a[i]) || !real(b[i])) {
      printf "line %d field %d: [%s], kept [%s]\n", FNR, i, a[i], b[i]; bad = 1; exit 1
    }
    scale = abs(b[i] + 0) > 0 ? abs(b[i] + 0) : 1
    d = abs(a[i] - b[i]) / scale
    if (d > worst) worst = d
    if (d > tolerance) {
      printf "line %d field %d: %s, kept %s (relative %.3g > %g)\n", FNR, i, a[i], b[i], d, tolerance
      bad = 1; exit 1
    }
  }
}
END {
  if (bad) exit 1
  if (gotLines != keptLines) { printf "%d lines, kept %d\n", gotLines, keptLines; exit 1 }
  printf "largest relative difference %.3g\n", worst
}
