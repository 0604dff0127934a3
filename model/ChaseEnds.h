// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

#include "ChaseFromStart.h"
#include "WrappingInt.h"

namespace corvane {

// The general ends of a chase on the designed field that every shortcut of the fast chase builds
// on: the catch test on squared distances and the end the rabbit's path alone gives a chase
// (docs/fast-chase-lemmas.md, lemmas 2 and 3).

constexpr int32_t kLowestInt32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighestInt32 = std::numeric_limits<int32_t>::max();

// The designed field's constants as ChaseStep and the end tests read them: the rabbit's centre
// is (kRabbitCentreX, Top + kRabbitHalfHeight), and only its Top ever changes.
constexpr int32_t kRabbitCentreX = WrapAdd(kDesignedRabbit.Left, kDesignedRabbit.Width / 2);
constexpr int32_t kRabbitHalfHeight = kDesignedRabbit.Height / 2;
constexpr int32_t kHeightGap = WrapSub(kDesignedRabbit.Height, kDesignedHole.Height);

constexpr int64_t Abs64(int32_t x) {
  return x < 0 ? -int64_t{x} : int64_t{x};
}

// |x| for the sums of a few steps, each within 2^31 of 0.
constexpr int64_t Abs64Wide(int64_t x) {
  return x < 0 ? -x : x;
}

// Whether the rabbit with this top is safe on the designed field. Inline: the fast chase asks
// at every step.
inline bool RabbitSafe(int32_t top) {
  TShapeBounds rabbit = kDesignedRabbit;
  rabbit.Top = top;
  return SafeTest(rabbit, kDesignedHole, kHeightGap);
}

// The catch test's reach, which the settings alone fix: the catch test holds for every distance up
// to a largest M and none above, so on squared distances s it is s <= M^2 + M (lemma 2).
struct TCatchReach {
  bool Always = false;      // every distance catches: the chase ends at its first step
  int64_t MostSquare = -1;  // the largest s that catches; -1 when none does
  int32_t Most = -1;        // the largest distance that catches, M
};

TCatchReach CatchReach(const TChaseSettings& settings);

// The end of a chase at step `now` that provably no catch ends: the rabbit's top alone decides
// (lemma 3): its safe step, or none after maxSteps.
TChaseVerdict EndByTheRabbit(int32_t top, int32_t v, int32_t now, int32_t maxSteps);

// The last step that matters for a chase whose rabbit's path alone would end it at rabbitEnd:
// the rabbit's safe step, or maxSteps.
inline int64_t LastStep(const TChaseVerdict& rabbitEnd, int32_t maxSteps) {
  return rabbitEnd.Outcome ? rabbitEnd.Steps : maxSteps;
}

// The Y of the rabbit's centre at step `step` as it runs south at |v| from its start, unwrapped:
// the highest it reaches up to then.
inline int64_t RabbitCentreYAt(int32_t v, int64_t step) {
  return int64_t{kDesignedRabbit.Top} + kRabbitHalfHeight + Abs64(v) * step;
}

}  // namespace corvane
