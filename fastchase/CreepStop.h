// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChaseStop.h"

namespace corvane {

// A dog that creeps away from a standing rabbit (amount 1) on one of the rabbit's axes steps one
// pixel straight away at every step: no state comes back, and once |e|^2 is beyond the catch reach
// no step catches (docs/fast-chase-lemmas.md, lemma 9).
class TCreepStop {
 public:
  static constexpr TStopId kId = TStopId::Creep;

  explicit TCreepStop(const TStopSetup& setup)
      : setup_(setup), applies_(setup.V == 0 && setup.Amount == 1) {}

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    if ((now.E.X == 0) == (now.E.Y == 0)) return std::nullopt;
    // |e| is the non-zero component's size; the rabbit's centre lies within kStandingReach of 0.
    const int64_t apart = Abs64(now.E.X) + Abs64(now.E.Y);
    if (apart * apart > setup_.Reach.MostSquare &&
        apart + now.Left <= kHighestInt32 - kStandingReach) {
      return ByTheRabbit(setup_);
    }
    return std::nullopt;
  }

 private:
  const TStopSetup& setup_;
  bool applies_;
};

}  // namespace corvane
