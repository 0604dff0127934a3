// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CutStep.h"

#include <algorithm>
#include <cmath>

#include "DoubleDouble.h"

namespace corvane::lab {
namespace {

// Cuts toward zero, saturated at +-2^62; NaN to 0.
int64_t CutSaturated(double v) {
  if (!(v == v)) return 0;
  constexpr double kLimit = 0x1p62;
  if (v >= kLimit) return int64_t{1} << 62;
  if (v <= -kLimit) return -(int64_t{1} << 62);
  return static_cast<int64_t>(v);
}

// The cut of Hi + Lo. Below 2^52 a Hi that is not whole lies at least a unit in its last place
// from every whole number, farther than |Lo|: Hi cuts as the sum does. A whole Hi is the cut
// unless Lo takes the sum back toward zero across it.
int64_t Cut(TDoubleDouble q) {
  const auto k = static_cast<int64_t>(q.Hi);
  if (static_cast<double>(k) != q.Hi) return k;
  if (q.Hi > 0 && q.Lo < 0) return k - 1;
  if (q.Hi < 0 && q.Lo > 0) return k + 1;
  return k;
}

// v rounded to the nearest number with a 64-bit significand, ties to even, as the x87 format
// rounds each operation: v's Hi keeps its 53 bits and Lo is rounded to the 11 bits below them
// (to 12 where v lies just below a power of two Hi, in the finer binade). Hi's bits make an even
// number of 64-bit units, so rounding Lo's units to even rounds the significand to even. For a
// normalised v of normal size.
TDoubleDouble RoundTo64Bits(TDoubleDouble v) {
  if (v.Lo == 0) return v;
  const int e = std::ilogb(v.Hi);
  double unit = std::ldexp(1.0, e - 63);
  if (std::fabs(v.Hi) == std::ldexp(1.0, e) && (v.Lo < 0) != (v.Hi < 0)) unit /= 2;
  const double units = std::nearbyint(v.Lo / unit);  // exact division by a power of two
  return double_double::TwoSum(v.Hi, units * unit);
}

// The root of n to about 106 bits: the double root and one Newton step in two doubles.
TDoubleDouble Root(TDoubleDouble n) {
  const double root = std::sqrt(n.Hi);
  return TDoubleDouble{root, 0} +
         (n - double_double::TwoProduct(root, root)) / TDoubleDouble{2 * root, 0};
}

}  // namespace

TWholeStep CutStepAlong(double dx, double dy, int32_t speed) {
  const int64_t full = speed;
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    const double r = std::sqrt(dx * dx + dy * dy);
    return {CutSaturated(dx * speed / r), CutSaturated(dy * speed / r)};
  }
  if (dx == 0 && dy == 0) return {0, 0};
  // Scaled so that the larger component lies in [2^30, 2^31): the quotients do not change, and
  // the scaling is exact unless it takes the smaller one below the normal range (checked).
  const int scale = 30 - std::max(std::ilogb(dx), std::ilogb(dy));
  const double x = std::ldexp(dx, scale);
  const double y = std::ldexp(dy, scale);
  const bool exact = std::ldexp(x, -scale) == dx && std::ldexp(y, -scale) == dy;
  if (exact && x == std::trunc(x) && y == std::trunc(y)) {
    // Vertical: the root is |y| and the product y * speed exact, so the quotient is +-speed.
    if (x == 0) return {0, y > 0 ? full : -full};
    return ExactDogStep(static_cast<int32_t>(x), static_cast<int32_t>(y), speed);
  }
  // The x87 format's step, each operation's exact result (or one within 2^-100 of it) rounded
  // to 64 bits: the squares, their sum, its root, each product and each quotient. |x|, |y| < 2^31,
  // so nothing comes near overflow; the speed is exact in double.
  const auto round = RoundTo64Bits;
  const TDoubleDouble n =
      round(round(double_double::TwoProduct(x, x)) + round(double_double::TwoProduct(y, y)));
  const TDoubleDouble r = round(Root(n));
  const auto cut = [&](double d) {
    const TDoubleDouble product = round(double_double::TwoProduct(d, static_cast<double>(speed)));
    return Cut(round(product / r));
  };
  return {cut(x), cut(y)};
}

}  // namespace corvane::lab
