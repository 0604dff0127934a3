#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then builds and runs the whole test suite twice: optimised, and with
# AddressSanitizer and UndefinedBehaviorSanitizer, after the static checks; then the fast chase's
# shortcuts in the checked build, where each is replayed by the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run test
jobs="$(nproc)"
cmake --preset dev >/dev/null
bash scripts/lint.sh
# Every file says who holds it and under which licence (REUSE); on a fault, the full report. reuse
# leaves out what .gitignore names (build/) only in a git checkout, which lint.sh has required.
echo "reuse: checking every file's copyright and licence"
if ! reuse lint --quiet; then
  reuse lint >&2
  exit 1
fi
for preset in dev asan; do
  echo "== $preset ==" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The checked build replays every shortcut the fast chase takes by the whole run and aborts at a
# disagreement: the stops' tests and the sampled maps (label `stops`).
echo "== checked ==" >&2
cmake --preset checked >/dev/null
cmake --build --preset checked -j "$jobs"
ctest --preset checked -j "$jobs"
# The same exact chase on other architectures: the layers without Qt and their tests, built with
# Debian's cross compilers and run under qemu-user-static, on arm64 and big-endian s390x
# (tests/cross/run.sh; CI runs armhf, i386 and ppc64el too).
echo "== cross ==" >&2
CORVANE_CROSS_JOBS="$jobs" bash tests/cross/run.sh arm64 s390x
