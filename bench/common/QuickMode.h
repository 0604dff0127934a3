// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A benchmark's quick mode, for the suite's check that it still runs: with CORVANE_BENCH_QUICK set
// (to anything but 0) it runs each figure once, on a small case, and keeps every check it makes
// on its results. Its figures then mean nothing.

#include <cstdlib>
#include <string_view>

namespace corvane::bench {

inline bool QuickMode() {
  const char* quick = std::getenv("CORVANE_BENCH_QUICK");
  return quick != nullptr && *quick != '\0' && std::string_view(quick) != "0";
}

// How many times a figure is measured: once in quick mode.
inline int Repeats(int full) {
  return QuickMode() ? 1 : full;
}

}  // namespace corvane::bench
