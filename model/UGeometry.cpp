// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UGeometry.h"

#include <cmath>
#include <numbers>

#include "DogStep.h"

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
  AdvanceSegmentEndBy(S, Amount, DesignedDogStep);
}

}  // namespace corvane
