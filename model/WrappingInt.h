// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace corvane {

// Whole-pixel arithmetic wraps as 32-bit two's complement. Speeds typed into a box during a chase
// can be any 32-bit integer, so coordinates may run past the 32-bit range; wrapping keeps the
// result defined (and equal to what a wrapping machine integer gives) instead of overflowing.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapNeg(int32_t a) {
  return WrapSub(0, a);
}

// Adds a 64-bit step to a 32-bit coordinate, keeping the low 32 bits of the sum.
constexpr int32_t WrapAdd64(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace corvane
