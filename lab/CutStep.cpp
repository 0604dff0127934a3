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

// d * speed / r in two doubles, r the root of n.
int64_t CutQuotient(double d, int32_t speed, TDoubleDouble r) {
  const TDoubleDouble product = double_double::TwoProduct(d, static_cast<double>(speed));
  return Cut(product / r);
}

}  // namespace

TWholeStep CutStepAlong(double dx, double dy, int32_t speed) {
  const int64_t full = speed;
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    const double r = std::sqrt(dx * dx + dy * dy);
    return {CutSaturated(dx * speed / r), CutSaturated(dy * speed / r)};
  }
  if (dx == 0) return {0, dy > 0 ? full : -full};
  if (dy == 0) return {dx > 0 ? full : -full, 0};
  // Scaled so that the larger component lies in [2^30, 2^31): the quotients do not change, and
  // the scaling is exact unless it takes the smaller one below the normal range (checked).
  const int scale = 30 - std::max(std::ilogb(dx), std::ilogb(dy));
  const double x = std::ldexp(dx, scale);
  const double y = std::ldexp(dy, scale);
  const bool exact = std::ldexp(x, -scale) == dx && std::ldexp(y, -scale) == dy;
  if (exact && x == std::trunc(x) && y == std::trunc(y)) {
    return ExactDogStep(static_cast<int32_t>(x), static_cast<int32_t>(y), speed);
  }
  // |x|, |y| < 2^31: the squares and their sum are far from overflow.
  const TDoubleDouble n = double_double::TwoProduct(x, x) + double_double::TwoProduct(y, y);
  const double root = std::sqrt(n.Hi);
  // One Newton step from the double root doubles its bits: r = root + (n - root^2) / (2 root).
  const TDoubleDouble r = TDoubleDouble{root, 0} +
                          (n - double_double::TwoProduct(root, root)) / TDoubleDouble{2 * root, 0};
  return {CutQuotient(x, speed, r), CutQuotient(y, speed, r)};
}

}  // namespace corvane::lab
