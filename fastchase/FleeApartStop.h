// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChaseStop.h"

namespace corvane {

// A dog running away (a positive amount) once one component of e is beyond the catch reach and
// cannot wrap within the steps left: no step catches, and with a standing rabbit no state comes
// back (docs/fast-chase-lemmas.md, lemma 7).
class TFleeApartStop {
 public:
  static constexpr TStopId kId = TStopId::FleeApart;

  explicit TFleeApartStop(const TStopSetup& setup) : setup_(setup), applies_(Flees(setup)) {}

  // Lemma 7: an amount of 2 or more always moves the dog away from a standing rabbit, so no state
  // of its comes back; a moving rabbit never brings one back (lemma 1).
  static bool Flees(const TStopSetup& setup) {
    return setup.Amount > 0 && setup.V != kLowestInt32 && (setup.V != 0 || setup.Amount >= 2);
  }

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    const TPoint e = now.E;
    const int64_t most = setup_.Reach.MostSquare;
    // A standing rabbit's centre lies within kStandingReach of 0, so while |e.Y| stays below
    // kHighestInt32 - kStandingReach it is the coordinates' own difference.
    const bool roomAcross = Abs64(e.X) + setup_.Amount * now.Left <= kHighestInt32;
    const bool roomAlong = Abs64(e.Y) + setup_.Amount * now.Left <= kHighestInt32 - kStandingReach;
    const bool apartAcross = e.X != 0 && int64_t{e.X} * e.X > most && roomAcross;
    const bool apartAlong = setup_.V == 0 && e.Y != 0 && int64_t{e.Y} * e.Y > most && roomAlong;
    // With a standing rabbit neither component may wrap, so that |e.X| + |e.Y| grows at every
    // step and no state comes back.
    if ((apartAcross || apartAlong) && (setup_.V != 0 || (roomAcross && roomAlong))) {
      return ByTheRabbit(setup_);
    }
    return std::nullopt;
  }

 private:
  const TStopSetup& setup_;
  bool applies_;
};

}  // namespace corvane
