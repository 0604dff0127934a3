// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cfloat>
#include <cstdint>

#include "ExactRound.h"

// Which arithmetic takes the designed rules' dog step, chosen at compile time.
//
// CORVANE_HAS_X87 is 1 where long double is the x87 format, whose root and division round to a
// 64-bit significand in hardware: there X87DogStep takes the step as the rules were first
// written, and the tests and benchmarks hold the whole numbers to it. DesignedDogStep takes the
// step in whole numbers (ExactRound.h) unless CORVANE_PORTABLE_EXACT is defined as 0 (the build's
// option of that name, OFF): the whole numbers give the same bits, and with most steps decided
// in double they are quicker than the x87 root and divisions (bench/model/ExactStepBench.cpp).

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define CORVANE_HAS_X87 1
#else
#define CORVANE_HAS_X87 0
#endif

#if !defined(CORVANE_PORTABLE_EXACT)
#define CORVANE_PORTABLE_EXACT 1
#endif

#if !CORVANE_PORTABLE_EXACT && !CORVANE_HAS_X87
#error "CORVANE_PORTABLE_EXACT=OFF needs long double in the x87 format"
#endif

#if CORVANE_HAS_X87
#include "ExtendedCut.h"
#endif

namespace corvane {

inline constexpr bool kPortableExact = CORVANE_PORTABLE_EXACT != 0;

#if CORVANE_HAS_X87
// The step in long double: each operand is exact in the format, the root and each division are
// rounded once, and the cut needs no switch of the rounding mode.
inline TWholeStep X87DogStep(int32_t dx, int32_t dy, int32_t amount) {
  const long double ldx = dx;
  const long double ldy = dy;
  const long double r = std::sqrt(ldx * ldx + ldy * ldy);
  const long double amountL = amount;
  // |d * amount / r| <= 2^31, so the cut value always fits in 64 bits.
  return {CutTowardZero(ldx * amountL / r), CutTowardZero(ldy * amountL / r)};
}
#endif

inline TWholeStep DesignedDogStep(int32_t dx, int32_t dy, int32_t amount) {
#if CORVANE_PORTABLE_EXACT
  return ExactDogStep(dx, dy, amount);
#else
  return X87DogStep(dx, dy, amount);
#endif
}

}  // namespace corvane
