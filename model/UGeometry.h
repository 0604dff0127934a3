// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ExactRound.h"
#include "WrappingInt.h"

namespace corvane {

// A point of the field in whole pixels; X grows to the right, Y downward.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend constexpr bool operator==(TPoint, TPoint) = default;
};

// A directed segment: P1 is the fixed end, P2 the end that moves.
struct TSegment {
  TPoint P1;
  TPoint P2;
  friend constexpr bool operator==(const TSegment&, const TSegment&) = default;
};

TSegment MakeSegment(TPoint A, TPoint B);

// Moves S.P2 by Amount pixels along the direction from P1 to P2: away from P1 for a positive
// amount, toward (and past) P1 for a negative one. A vertical segment heads down (+Y) unless P2
// lies above P1, so a zero-length segment heads down. Each axis of the step is cut toward zero
// separately.
void AdvanceSegmentEnd(TSegment& S, int32_t Amount);

// AdvanceSegmentEnd with the step off the vertical taken by dogStep(dx, dy, Amount), a
// TWholeStep: DesignedDogStep (DogStep.h) in the rules, either arithmetic in the benchmarks.
template <typename TDogStep>
void AdvanceSegmentEndBy(TSegment& S, int32_t Amount, TDogStep dogStep) {
  const int32_t dx = WrapSub(S.P2.X, S.P1.X);
  const int32_t dy = WrapSub(S.P2.Y, S.P1.Y);
  TWholeStep step;
  if (dx == 0) {
    // Heading +-pi/2: the cosine is zero to within far less than one pixel in 2^31, the sine is
    // exactly +-1.
    step.Y = S.P2.Y < S.P1.Y ? -static_cast<int64_t>(Amount) : Amount;
  } else {
    // cos(atan2(dy, dx)) = dx / r and sin(atan2(dy, dx)) = dy / r with r = |(dx, dy)|. The
    // products dx * Amount and the sum of squares are exact in a 64-bit significand, so each
    // component is rounded only twice (root, divide) instead of through arctangent, cosine and
    // sine. Both forms cut to the same whole step except where the exact step is itself a whole
    // number (3-4-5 headings and their multiples), where either may land one pixel short.
    step = dogStep(dx, dy, Amount);
  }
  S.P2.X = WrapAdd64(S.P2.X, step.X);
  S.P2.Y = WrapAdd64(S.P2.Y, step.Y);
}

}  // namespace corvane
