// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace corvane {

// x cut toward zero to a whole number, as static_cast<int64_t>(x) gives it, for |x| < 2^62.
//
// The cast switches the x87 rounding mode to truncation and back around each conversion, which
// costs more than the arithmetic around it. Here the rounding stays to nearest: adding
// 1.5 * 2^63 puts the sum in the binade whose unit in the last place is 1, so the sum is
// 1.5 * 2^63 + n exactly, n being x rounded to the nearest whole number, and its 64-bit
// significand, read as an integer, is 0xC000000000000000 + n. n is one too far from zero exactly
// when x was rounded away from zero; comparing n with x (both exact) finds that.
static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 format");

inline int64_t CutTowardZero(long double x) {
  const long double shifted = x + 0x1.8p63L;
  uint64_t significand = 0;
  std::memcpy(&significand, &shifted, sizeof significand);
  auto n = static_cast<int64_t>(significand - 0xC000000000000000u);
  if (x >= 0 ? static_cast<long double>(n) > x : static_cast<long double>(n) < x) {
    n += x >= 0 ? -1 : 1;
  }
  return n;
}

}  // namespace corvane
