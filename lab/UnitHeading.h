// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit vector of a heading, for a step that turns its heading every step and cannot wait on
// a library cosine and sine in its chain of dependent arithmetic.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "PursuitCurve.h"

namespace corvane::lab {

namespace unit_heading {

inline constexpr int kSteps = 128;  // table entries a half turn

// A double's bits: std::bit_cast, which WebAssembly's libc++ 14 has not yet.
inline uint64_t BitsOf(double v) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<uint64_t>(v);
#else
  return __builtin_bit_cast(uint64_t, v);
#endif
}
using TTable = std::array<TPlanePoint, 2 * kSteps + 1>;

// cos x and sin x for 0 <= x <= pi/4 by their series in extended precision (the first term left
// out is under 1e-20).
constexpr TPlanePoint OctantCosSin(long double x) {
  long double c = 0;
  long double s = 0;
  long double term = 1;  // x^n / n!
  for (int n = 0; n <= 26; ++n) {
    switch (n % 4) {
      case 0:
        c += term;
        break;
      case 1:
        s += term;
        break;
      case 2:
        c -= term;
        break;
      case 3:
        s -= term;
        break;
    }
    term = term * x / (n + 1);
  }
  return {static_cast<double>(c), static_cast<double>(s)};
}

// cos and sin of j pi / kSteps for |j| <= kSteps, each rounded once: the angle is brought into
// the first octant by exact identities on j, so the series never sums large terms.
constexpr TPlanePoint TableEntry(int j) {
  const int a = j < 0 ? -j : j;
  const int quarter = kSteps / 2;
  const int fold = a > quarter ? kSteps - a : a;  // cos(pi - x) = -cos x, sin(pi - x) = sin x
  TPlanePoint p;
  if (fold <= quarter / 2) {
    p = OctantCosSin(fold * std::numbers::pi_v<long double> / kSteps);
  } else {
    const TPlanePoint q = OctantCosSin((quarter - fold) * std::numbers::pi_v<long double> / kSteps);
    p = {q.Y, q.X};  // cos(pi/2 - x) = sin x
  }
  if (a > quarter) p.X = -p.X;
  if (j < 0) p.Y = -p.Y;
  return p;
}

constexpr TTable MakeTable() {
  TTable t{};
  for (int j = -kSteps; j <= kSteps; ++j) {
    const int index = j + kSteps;
    t[static_cast<size_t>(index)] = TableEntry(j);
  }
  return t;
}

inline constexpr TTable kTable = MakeTable();

}  // namespace unit_heading

// (cos a, sin a). For |a| <= pi: the nearest of the multiples j pi/128 (the table above) turned
// by the rest, r = (a 128/pi - j) pi/128 with |r| <= pi/256, whose cosine less one and sine come
// from their series to r^6 and r^5 (the first terms left out, r^8/8! and r^7/7!, are under 1e-17).
//
// Error: the rest is found from the rounded product a 128/pi, whose roundings (of 128/pi and of
// the product) put it within 5.3e-16 of the true rest; the table's entries are within half a
// unit, 5.6e-17; the correction (under 0.013) adds a few units of its own last place, and the
// final sum half a unit. Each result so lies within 7e-16 of the true cosine and sine. It is a
// function of a alone (no state, no rounding mode), the same on every machine with IEEE double.
// Any other a (beyond pi, infinite, NaN) takes the library's cosine and sine.
inline TPlanePoint UnitHeading(double a) {
  if (!(std::abs(a) <= std::numbers::pi)) return {std::cos(a), std::sin(a)};
  using namespace unit_heading;
  constexpr double kPerRadian = kSteps / std::numbers::pi;
  constexpr double kStep = std::numbers::pi / kSteps;
  // The nearest multiple by the sum that leaves a whole number in a double's low bits (ties to
  // even; either neighbour would do).
  constexpr double kRound = 0x1.8p52;
  const double scaled = a * kPerRadian;
  const double shifted = scaled + kRound;
  const double rest = scaled - (shifted - kRound);  // exact: |rest| <= 1/2
  const auto j = static_cast<int32_t>(static_cast<uint32_t>(BitsOf(shifted)));
  // The series in rest, their coefficients the powers of kStep over the factorials.
  constexpr double kC1 = -kStep * kStep / 2;
  constexpr double kC2 = kStep * kStep * kStep * kStep / 24;
  constexpr double kC3 = -kStep * kStep * kStep * kStep * kStep * kStep / 720;
  constexpr double kS1 = kStep;
  constexpr double kS2 = -kStep * kStep * kStep / 6;
  constexpr double kS3 = kStep * kStep * kStep * kStep * kStep / 120;
  const double r2 = rest * rest;
  const double r4 = r2 * r2;
  const double cosLess1 = r2 * kC1 + r4 * (kC2 + r2 * kC3);
  const double sin = rest * kS1 + (rest * r2) * (kS2 + r2 * kS3);
  const int32_t index = j + kSteps;  // 0 .. 2 kSteps: |a| <= pi
  const TPlanePoint base = kTable[static_cast<size_t>(index)];
  return {base.X + (base.X * cosLess1 - base.Y * sin), base.Y + (base.Y * cosLess1 + base.X * sin)};
}

}  // namespace corvane::lab
