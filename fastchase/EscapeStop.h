// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChaseStop.h"

namespace corvane {

// A rabbit running south at least as fast as the dog can run, and a dog north of it beyond the
// catch reach: the dog never closes in before the rabbit's path ends the chase
// (docs/fast-chase-lemmas.md, lemma 6).
class TEscapeStop {
 public:
  static constexpr TStopId kId = TStopId::Escape;

  explicit TEscapeStop(const TStopSetup& setup)
      : setup_(setup),
        applies_(setup.V < 0 && setup.V != kLowestInt32 && Abs64(setup.Amount) <= Abs64(setup.V)) {}

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    const int64_t below = int64_t{now.Dog.Y} - now.Ry;
    if (below >= 0 || (below > kLowestInt32 && below * below <= setup_.Reach.MostSquare)) {
      return std::nullopt;
    }
    const int64_t highest = int64_t{now.Ry} + Abs64(setup_.V) * now.ToLast;
    const int64_t lowest = int64_t{now.Dog.Y} - Abs64(setup_.Amount) * now.ToLast;
    const bool clearOfTheWrap =
        highest <= kHighestInt32 || lowest - (highest - (int64_t{1} << 32)) > setup_.Reach.Most;
    if (Abs64(now.Dog.Y) + Abs64(setup_.Amount) * now.ToLast <= kDogRoom && clearOfTheWrap) {
      return ByTheRabbit(setup_);
    }
    return std::nullopt;
  }

  // Lemma 6: while the dog's Y stays within 2^30 of 0 its own coordinate never wraps, and the
  // rabbit's centre wraps at most once before the last step that matters.
  static constexpr int64_t kDogRoom = int64_t{1} << 30;

 private:
  const TStopSetup& setup_;
  bool applies_;
};

}  // namespace corvane
