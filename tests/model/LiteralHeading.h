// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dog's heading as the rule first states it, an angle in extended precision, for the tests
// that hold the rules' whole-number step (AdvanceSegmentEnd) to the literal form: the arctangent
// of the segment, then its cosine and sine. The rules themselves never take the angle.

#include <cmath>
#include <cstdint>
#include <numbers>

#include "UGeometry.h"

namespace corvane::testing {

// The direction from P1 to P2 in radians, measured from +X toward +Y (clockwise on screen). A
// vertical segment gives -pi/2 when P2 lies above P1 and +pi/2 otherwise, so a zero-length
// segment heads +pi/2.
inline long double LiteralHeading(const TSegment& s) {
  const int32_t dx = WrapSub(s.P2.X, s.P1.X);
  const int32_t dy = WrapSub(s.P2.Y, s.P1.Y);
  if (dx != 0) return std::atan2(static_cast<long double>(dy), static_cast<long double>(dx));
  constexpr long double kHalfPi = std::numbers::pi_v<long double> / 2;
  return s.P2.Y < s.P1.Y ? -kHalfPi : kHalfPi;
}

}  // namespace corvane::testing
