// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChaseStop.h"

namespace corvane {

// A dog that leaps away (amount S > 0) off the vertical never lands near the rabbit, so a rabbit
// that moves and does not come back every second step ends the chase by its path
// (docs/fast-chase-lemmas.md, lemma 5). Tried at the start only.
class TLeapAwayStop {
 public:
  static constexpr TStopId kId = TStopId::LeapAway;

  explicit TLeapAwayStop(const TStopSetup& setup)
      : setup_(setup),
        applies_(setup.Amount > 0 && setup.V != 0 && setup.V != kLowestInt32 &&
                 !setup.Reach.Always &&
                 setup.Amount >= kLeastLeapOverReach * int64_t{setup.Reach.Most} + kLeapSlack &&
                 setup.Amount <= int64_t{kHighestInt32} - setup.Reach.Most) {}

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    if (now.E.X == 0) return std::nullopt;
    return ByTheRabbit(setup_);
  }

  // Lemma 5: both components of the landing within M of the rabbit would need
  // |s_X| + |s_Y| <= 2 M, while the cut step has |s_X| + |s_Y| >= S - 2.002; so 2 M + 3 <= S.
  static constexpr int64_t kLeastLeapOverReach = 2;
  static constexpr int64_t kLeapSlack = 3;

 private:
  const TStopSetup& setup_;
  bool applies_;
};

}  // namespace corvane
