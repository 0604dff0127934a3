// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UGeometry.h"

#include <cmath>
#include <numbers>

#include "ExtendedCut.h"
#include "WrappingInt.h"

namespace corvane {

TSegment MakeSegment(TPoint A, TPoint B) {
  return TSegment{A, B};
}

long double SegmentHeading(const TSegment& S) {
  const int32_t dx = WrapSub(S.P2.X, S.P1.X);
  const int32_t dy = WrapSub(S.P2.Y, S.P1.Y);
  if (dx != 0) return std::atan2(static_cast<long double>(dy), static_cast<long double>(dx));
  constexpr long double halfPi = std::numbers::pi_v<long double> / 2;
  return S.P2.Y < S.P1.Y ? -halfPi : halfPi;
}

void AdvanceSegmentEnd(TSegment& S, int32_t Amount) {
  const int32_t dx = WrapSub(S.P2.X, S.P1.X);
  const int32_t dy = WrapSub(S.P2.Y, S.P1.Y);
  int64_t stepX = 0;
  int64_t stepY = 0;
  if (dx == 0) {
    // Heading +-pi/2: the cosine is zero to within far less than one pixel in 2^31, the sine is
    // exactly +-1.
    stepY = S.P2.Y < S.P1.Y ? -static_cast<int64_t>(Amount) : Amount;
  } else {
    // cos(atan2(dy, dx)) = dx / r and sin(atan2(dy, dx)) = dy / r with r = |(dx, dy)|. The
    // products dx * Amount and the sum of squares are exact in the 64-bit significand, so each
    // component is rounded only twice (sqrt, divide) instead of through arctangent, cosine and
    // sine. Both forms cut to the same whole step except where the exact step is itself a whole
    // number (3-4-5 headings and their multiples), where either may land one pixel short.
    const long double ldx = dx;
    const long double ldy = dy;
    const long double r = std::sqrt(ldx * ldx + ldy * ldy);
    const long double amount = Amount;
    // |dx * Amount / r| <= 2^31, so the cut value always fits in 64 bits.
    stepX = CutTowardZero(ldx * amount / r);
    stepY = CutTowardZero(ldy * amount / r);
  }
  S.P2.X = WrapAdd64(S.P2.X, stepX);
  S.P2.Y = WrapAdd64(S.P2.Y, stepY);
}

}  // namespace corvane
