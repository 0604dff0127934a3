// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

#include "ExactRound.h"

namespace corvane::lab {

// The step of `speed` pixels along the direction (dx, dy), not both 0 (which gives no step): each
// component of speed (dx, dy) / |(dx, dy)| rounded as the x87 format rounds it, then cut toward
// zero, as the designed rules cut theirs (the lab's truncating step first took it in long
// double, and a law that points where the designed one does must cut to the same pixels). For
// the truncating lab step where its quotient in double lies too near a whole number to trust.
//
// - A direction that some power of two scales to whole numbers within 32 bits (every pixel
//   difference, every half or quarter pixel) is the designed rules' own step of those whole
//   numbers (ExactDogStep): bit for bit the step in the x87 format of the direction itself, as
//   scaling by a power of two is exact in every operation of that step.
// - Any other direction (a unit heading, say) takes the x87 format's operations one by one, each
//   exact result (or one within 2^-100 of it) rounded to a 64-bit significand in two doubles
//   (DoubleDouble.h). Only an exact result within 2^-100 of a tie between two 64-bit numbers could
//   round otherwise; none does among the tests' rows and drawn directions.
// A direction that is not finite gives the cut of its quotient in double, saturated at +-2^62
// (NaN cuts to 0).
TWholeStep CutStepAlong(double dx, double dy, int32_t speed);

// The bound on how far a unit heading's length lies from 1: UnitHeading (UnitHeading.h) puts
// each component within 7e-16 of the true cosine and sine, so the length within sqrt(2) 7e-16.
inline constexpr double kUnitHeadingLengthError = 9.9e-16;

// CutStepAlong(dx, dy, speed) taken in double, when double can be trusted with it: true with the
// step in `step`, false where CutStepAlong must take it (step is then unspecified). With
// `unitLength` the caller promises that (dx, dy) is a unit heading within
// kUnitHeadingLengthError of length 1, and the step is speed (dx, dy) without the division by
// the length; otherwise speed / r (dx, dy), r the double root of dx^2 + dy^2.
//
// The margin is the designed step's (kQuickStepMargin, lemma 4 of docs/fast-chase-lemmas.md):
// each double quotient q lies within |Q| e of the exact Q = d speed / |(dx, dy)|, and
// CutStepAlong's within |Q| 2^-61 (four roundings to 64 bits). Along any direction the two
// squares and their sum leave the sum within 2u of its value (u = 2^-53), halved by the root,
// which is rounded once more, then the quotient speed / r and the product once each: e < 4u (1 +
// 3u) < 2^-50.9. Along a unit heading the length ignored is within 9.9e-16 = 8.92u of 1, and the
// product is rounded once: e < 9.92u < 2^-49.6. Both leave (e + 2^-61) / (1 - e) under the margin,
// so a q clear of whole numbers (ClearOfWhole) cuts as CutStepAlong does. A zero component
// gives 0 in both. The sum of squares is required to be at least 2^-969 (a smaller one may have
// lost bits below the normal range) and finite, the quotients finite: anything else is false.
inline bool QuickStepAlong(double dx, double dy, int32_t speed, bool unitLength, TWholeStep& step) {
  double scale = speed;
  if (!unitLength) {
    const double n = dx * dx + dy * dy;
    if (!(n >= 0x1p-969)) return false;
    scale = speed / std::sqrt(n);
  }
  const double qx = dx * scale;
  const double qy = dy * scale;
  if ((dx == 0 || ClearOfWhole(qx)) && (dy == 0 || ClearOfWhole(qy))) {
    step = {dx == 0 ? 0 : static_cast<int64_t>(qx), dy == 0 ? 0 : static_cast<int64_t>(qy)};
    return true;
  }
  return false;
}

}  // namespace corvane::lab
