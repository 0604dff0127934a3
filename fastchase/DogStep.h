// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

#include "ExtendedCut.h"

namespace corvane {

// The dog's step off the vertical as the fast chase takes it (docs/fast-chase-lemmas.md, lemma 4).

struct TDogStep {
  int64_t X = 0;
  int64_t Y = 0;
};

// The cut toward zero of a quotient, |x| <= 2^31: one instruction with SSE3, and otherwise the
// rounding-mode-free cut, which beats the cast's two switches of the x87 rounding mode.
template <bool kSse3>
__attribute__((always_inline)) inline int64_t Cut(long double x) {
  if constexpr (kSse3) {
    return static_cast<int64_t>(x);
  } else {
    return CutTowardZero(x);
  }
}

// The dog's step off the vertical (dx != 0), as AdvanceSegmentEnd takes it: each component
// cut(d * amount / r) in long double, r the rounded root of dx^2 + dy^2. Most steps are found in
// double instead, several times quicker and exactly the same (lemma 4): QuickDogStep is the step
// in double, and whether its quotients were clear enough of whole numbers (farther than |q| 2^-49)
// for the cut to be the long double's.
__attribute__((always_inline)) inline bool QuickDogStep(int32_t dx, int32_t dy, int32_t amount,
                                                        int64_t& stepX, int64_t& stepY) {
  const double ax = static_cast<double>(int64_t{dx} * amount);
  const double ay = static_cast<double>(int64_t{dy} * amount);
  const uint64_t square =
      static_cast<uint64_t>(int64_t{dx} * dx) + static_cast<uint64_t>(int64_t{dy} * dy);
  const double r = std::sqrt(static_cast<double>(square));
  const double qx = ax / r;
  const double qy = ay / r;
  // Whole numbers are found by adding and taking away 1.5 * 2^52, exact for |q| <= 2^31.
  const auto clear = [](double q) {
    const double whole = (q + 0x1.8p52) - 0x1.8p52;
    return std::fabs(q - whole) > std::fabs(q) * 0x1p-49;
  };
  if (clear(qx) && (dy == 0 || clear(qy))) {
    stepX = static_cast<int64_t>(qx);
    stepY = dy == 0 ? 0 : static_cast<int64_t>(qy);
    return true;
  }
  return false;
}

template <bool kSse3>
__attribute__((always_inline)) inline void DogStep(int32_t dx, int32_t dy, int32_t amount,
                                                   int64_t& stepX, int64_t& stepY) {
  if (QuickDogStep(dx, dy, amount, stepX, stepY)) return;
  const long double ldx = dx;
  const long double ldy = dy;
  const long double amountL = amount;
  const long double root = std::sqrt(ldx * ldx + ldy * ldy);
  stepX = Cut<kSse3>(ldx * amountL / root);
  stepY = Cut<kSse3>(ldy * amountL / root);
}

}  // namespace corvane
