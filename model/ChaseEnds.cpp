// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseEnds.h"

namespace corvane {

// Lemma 2: CatchTest compares the rounded distance with a bound, so it holds for every distance up
// to some largest M and none above, and on whole squares s that is s <= M^2 + M.
TCatchReach CatchReach(const TChaseSettings& s) {
  const auto catches = [&s](int32_t distance) {
    return CatchTest(distance, s.Hungry, s.RabbitSpeed, s.DogSpeed, kDesignedDog.Width,
                     kDesignedRabbit.Width);
  };
  if (catches(kHighestInt32)) return {true, -1, kHighestInt32};
  if (!catches(0)) return {false, -1, -1};
  int32_t most = 0;  // catches(most) and !catches(kHighestInt32): the bound lies between
  int32_t least = kHighestInt32;
  while (least - most > 1) {
    const int32_t middle = most + (least - most) / 2;
    (catches(middle) ? most : least) = middle;
  }
  return {false, int64_t{most} * most + most, most};
}

// Lemma 3: with u = (Top + c) - INT32_MIN as an unsigned 32-bit number, c = Rabbit.Left -
// (Hole.Left + Hole.Top), the rabbit is safe when u < kSafeSpan, and no step jumps over the span.
constexpr int64_t kSafeSpan = int64_t{kHeightGap} - kLowestInt32;
static_assert(kHeightGap > 0, "the safe span must be wider than any step of the rabbit");

TChaseVerdict EndByTheRabbit(int32_t top, int32_t v, int32_t now, int32_t maxSteps) {
  const uint32_t c = static_cast<uint32_t>(
      WrapSub(kDesignedRabbit.Left, WrapAdd(kDesignedHole.Left, kDesignedHole.Top)));
  const int64_t u = (static_cast<uint32_t>(top) + c) ^ 0x80000000u;
  int64_t steps = 0;
  if (v > 0) {
    steps = (u - kSafeSpan) / v + 1;
  } else if (v < 0) {
    steps = ((int64_t{1} << 32) - u + Abs64(v) - 1) / Abs64(v);
  }
  if (v != 0 && now + steps <= maxSteps) {
    return {ChaseOutcome(false, false, false), static_cast<int32_t>(now + steps)};
  }
  return {std::nullopt, maxSteps};
}

}  // namespace corvane
