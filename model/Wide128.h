// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>

namespace corvane {

// Unsigned 128-bit whole numbers, as much of them as the exact roundings need (ExactRound.h):
// the full product of two 64-bit numbers, sums and differences that do not wrap, shifts left that
// keep every bit, comparison, and a nearby double. Two types give the same values: TPairWide,
// two 64-bit halves, for a compiler without a 128-bit integer, and TNativeWide where the compiler
// has one. TWide is the one the model uses: the native type where it exists, unless the build
// defines CORVANE_WIDE_PAIR to force the halves.

struct TPairWide {
  uint64_t Hi = 0;
  uint64_t Lo = 0;

  static constexpr TPairWide From(uint64_t v) { return {0, v}; }

  // a * b, exactly, from four products of 32-bit halves.
  static constexpr TPairWide Product(uint64_t a, uint64_t b) {
    constexpr uint64_t kLow = 0xFFFFFFFFu;
    const uint64_t a0 = a & kLow, a1 = a >> 32, b0 = b & kLow, b1 = b >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // At most 3 (2^32 - 1): no carry is lost.
    const uint64_t middle = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (p00 & kLow) | (middle << 32)};
  }

  // The caller keeps the sum below 2^128 and the difference at or above 0.
  friend constexpr TPairWide operator+(TPairWide a, TPairWide b) {
    const uint64_t lo = a.Lo + b.Lo;
    return {a.Hi + b.Hi + (lo < a.Lo ? 1 : 0), lo};
  }
  friend constexpr TPairWide operator-(TPairWide a, TPairWide b) {
    return {a.Hi - b.Hi - (a.Lo < b.Lo ? 1 : 0), a.Lo - b.Lo};
  }
  // k < 128; the caller keeps the value below 2^128.
  friend constexpr TPairWide operator<<(TPairWide a, unsigned k) {
    if (k == 0) return a;
    if (k >= 64) return {a.Lo << (k - 64), 0};
    return {(a.Hi << k) | (a.Lo >> (64 - k)), a.Lo << k};
  }
  friend constexpr std::strong_ordering operator<=>(TPairWide a, TPairWide b) {
    if (a.Hi != b.Hi) return a.Hi <=> b.Hi;
    return a.Lo <=> b.Lo;
  }
  friend constexpr bool operator==(TPairWide, TPairWide) = default;

  constexpr uint64_t High() const { return Hi; }
  constexpr uint64_t Low() const { return Lo; }
  // Within 2^-52 of the value, relatively.
  constexpr double ToDouble() const {
    return static_cast<double>(Hi) * 0x1p64 + static_cast<double>(Lo);
  }
};

#if defined(__SIZEOF_INT128__)
struct TNativeWide {
  unsigned __int128 V = 0;

  static constexpr TNativeWide From(uint64_t v) { return {v}; }
  static constexpr TNativeWide Product(uint64_t a, uint64_t b) {
    return {static_cast<unsigned __int128>(a) * b};
  }
  friend constexpr TNativeWide operator+(TNativeWide a, TNativeWide b) { return {a.V + b.V}; }
  friend constexpr TNativeWide operator-(TNativeWide a, TNativeWide b) { return {a.V - b.V}; }
  friend constexpr TNativeWide operator<<(TNativeWide a, unsigned k) { return {a.V << k}; }
  friend constexpr std::strong_ordering operator<=>(TNativeWide a, TNativeWide b) {
    return a.V <=> b.V;
  }
  friend constexpr bool operator==(TNativeWide, TNativeWide) = default;

  constexpr uint64_t High() const { return static_cast<uint64_t>(V >> 64); }
  constexpr uint64_t Low() const { return static_cast<uint64_t>(V); }
  constexpr double ToDouble() const {
    return static_cast<double>(High()) * 0x1p64 + static_cast<double>(Low());
  }
};
#endif

#if defined(__SIZEOF_INT128__) && !defined(CORVANE_WIDE_PAIR)
using TWide = TNativeWide;
#else
using TWide = TPairWide;
#endif

}  // namespace corvane
