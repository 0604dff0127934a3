// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

}  // namespace corvane::lab
