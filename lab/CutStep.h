// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ExactRound.h"

namespace corvane::lab {

// The step of `speed` pixels along the direction (dx, dy), not both 0: each component of
// speed (dx, dy) / |(dx, dy)| cut toward zero, as the designed rules cut theirs. For the
// truncating lab step where its quotient in double lies too near a whole number to trust.
//
// - Along an axis the quotient is exactly +-speed and 0.
// - A direction that some power of two scales to whole numbers within 32 bits (every pixel
//   difference, every half or quarter pixel) is the designed rules' own step of those whole
//   numbers (ExactDogStep): bit for bit the step in the x87 format of the direction itself, as
//   scaling by a power of two is exact in every operation of that step.
// - Any other direction is cut from its quotient in two doubles (DoubleDouble.h), within about
//   2^-100 of the true one: it agrees with the x87 format's cut except where the true quotient
//   lies within about 2^-62 (relatively) of a whole number, the x87 format's own error.
// A direction that is not finite gives the cut of its quotient in double, saturated at +-2^62
// (NaN cuts to 0).
TWholeStep CutStepAlong(double dx, double dy, int32_t speed);

}  // namespace corvane::lab
