// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hypot.h"

#include <cmath>
#include <limits>
#include <utility>

#include "DoubleDouble.h"

namespace corvane::lab {

double Hypot(double x, double y) {
  x = std::fabs(x);
  y = std::fabs(y);
  if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (x < y) std::swap(x, y);
  if (y == 0) return x;
  // Far from 1 both parts are scaled by 2^-+600 (exactly), so that the squares and their errors
  // neither overflow nor fall below the normal range. A y that falls below it by this is under
  // 2^-900 of x, far below the last bit of the result.
  double back = 1;
  if (x > 0x1p450) {
    x *= 0x1p-600;
    y *= 0x1p-600;
    back = 0x1p600;
  } else if (x < 0x1p-450) {
    x *= 0x1p600;
    y *= 0x1p600;
    back = 0x1p-600;
  }
  // n = x^2 + y^2 as hi + lo, within 2^-104 of it.
  const TDoubleDouble xx = double_double::TwoProduct(x, x);
  const TDoubleDouble yy = double_double::TwoProduct(y, y);
  const TDoubleDouble sum = double_double::TwoSum(xx.Hi, yy.Hi);
  const double hi = sum.Hi;
  const double lo = sum.Lo + (xx.Lo + yy.Lo);
  // One Newton step from the double root: r = root + (n - root^2) / (2 root). root^2 lies within
  // a unit of hi, so hi - root^2's high part is exact; the step is under a unit of root, and its
  // own error under 2^-50 of it, so the sum rounds as the true root does but within 2^-50 of a
  // unit of a tie.
  const double root = std::sqrt(hi);
  const TDoubleDouble square = double_double::TwoProduct(root, root);
  const double step = (((hi - square.Hi) - square.Lo) + lo) / (2 * root);
  return (root + step) * back;
}

}  // namespace corvane::lab
