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
  // x scaled into [1, 2), y with it (a y that falls below the normal range by this is under
  // 2^-1022 of x, far below the last bit of the result).
  const int e = std::ilogb(x);
  const double sx = std::ldexp(x, -e);
  const double sy = std::ldexp(y, -e);
  const TDoubleDouble n = double_double::TwoProduct(sx, sx) + double_double::TwoProduct(sy, sy);
  const double root = std::sqrt(n.Hi);
  // One Newton step from the double root: r = root + (n - root^2) / (2 root), in two doubles.
  const TDoubleDouble r = TDoubleDouble{root, 0} +
                          (n - double_double::TwoProduct(root, root)) / TDoubleDouble{2 * root, 0};
  return std::ldexp(ToDouble(r), e);
}

}  // namespace corvane::lab
