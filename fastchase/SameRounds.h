// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ChaseEnds.h"
#include "ExactRound.h"
#include "UGeometry.h"

namespace corvane {

// A dog that goes round a standing rabbit with the same few steps again and again, shifted a
// little each time, as one does across the far side of the 32-bit range (where the components of
// e pass the range and the steps nearly cancel), or straight away from it: how many rounds of p
// steps more it provably takes the same way, 0 when fewer than kLeastRounds
// (docs/fast-chase-lemmas.md, lemma 15). e holds the e after the p steps before the last and
// taken the steps taken from them; the caller has seen the steps repeat.
constexpr int64_t kLeastRounds = 4;
constexpr int32_t kLongestRound = 4;

inline int64_t SameRounds(const TPoint* e, const TWholeStep* taken, int32_t p, int32_t amount,
                          int32_t most, int64_t limit) {
  int64_t deltaX = 0;
  int64_t deltaY = 0;
  for (int32_t i = 0; i != p; ++i) {
    deltaX += taken[i].X;
    deltaY += taken[i].Y;
  }
  // Whether every segment holds from j = 0 to j = n (at n = 0 only the quotients' clearness).
  // No segment of more than 2^32 / |delta| rounds stays in the range; so n delta never overflows.
  const int64_t widest = std::max({Abs64Wide(deltaX), Abs64Wide(deltaY), int64_t{1}});
  const auto holds = [&](int64_t n) {
    if (n > (int64_t{1} << 32) / widest) return false;
    for (int32_t i = 0; i != p; ++i) {
      const int64_t x = e[i].X + n * deltaX;
      const int64_t y = e[i].Y + n * deltaY;
      if (x < kLowestInt32 || x > kHighestInt32 || y < kLowestInt32 || y > kHighestInt32)
        return false;
      if (x == 0 || y == 0 || (x < 0) != (e[i].X < 0) || (y < 0) != (e[i].Y < 0)) return false;
      const bool apart = std::min(Abs64(e[i].X), std::abs(x)) > most ||
                         std::min(Abs64(e[i].Y), std::abs(y)) > most;
      if (!apart) return false;
      TWholeStep step;
      if (!QuickDogStep(static_cast<int32_t>(x), static_cast<int32_t>(y), amount, step) ||
          step.X != taken[i].X || step.Y != taken[i].Y) {
        return false;
      }
    }
    return true;
  };
  if (limit < kLeastRounds || !holds(kLeastRounds) || !holds(0)) return 0;
  // Gallop, then halve the gap: any n that holds will do, the largest found is the quickest.
  int64_t good = kLeastRounds;
  int64_t bad = limit + 1;
  while (good * 2 <= limit) {
    if (!holds(good * 2)) {
      bad = good * 2;
      break;
    }
    good *= 2;
  }
  while (bad - good > 1) {
    const int64_t middle = good + (bad - good) / 2;
    (holds(middle) ? good : bad) = middle;
  }
  return good;
}

}  // namespace corvane
