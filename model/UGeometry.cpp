// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UGeometry.h"

#include "DogStep.h"

namespace corvane {

TSegment MakeSegment(TPoint A, TPoint B) {
  return TSegment{A, B};
}

void AdvanceSegmentEnd(TSegment& S, int32_t Amount) {
  AdvanceSegmentEndBy(S, Amount, DesignedDogStep);
}

}  // namespace corvane
