// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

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

// The direction from P1 to P2 in radians, measured from +X toward +Y (clockwise on screen).
// A vertical segment gives -pi/2 when P2 lies above P1 and +pi/2 otherwise, so a zero-length
// segment heads +pi/2.
long double SegmentHeading(const TSegment& S);

// Moves S.P2 by Amount pixels along SegmentHeading(S): away from P1 for a positive amount,
// toward (and past) P1 for a negative one. Each axis of the step is cut toward zero separately.
void AdvanceSegmentEnd(TSegment& S, int32_t Amount);

}  // namespace corvane
