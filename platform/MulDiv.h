// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace corvane {

// a * b / c in 64 bits, rounded to the nearest integer with halves away from zero; -1 for a zero
// divisor, as the desktop's own MulDiv answers.
constexpr int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  const int64_t d = c < 0 ? -static_cast<int64_t>(c) : c;
  if (d == 0) return -1;
  const int64_t num = static_cast<int64_t>(a) * b;
  const bool negative = (num < 0) != (c < 0);
  const int64_t n = num < 0 ? -num : num;
  const int64_t q = (2 * n + d) / (2 * d);
  return static_cast<int32_t>(negative ? -q : q);
}

}  // namespace corvane
