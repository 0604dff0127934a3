// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseFromStart.h"

namespace corvane {

TChaseVerdict ChaseFromStart(const TChaseSettings& s, TPoint dogAt, int32_t maxSteps) {
  TChaseField f = FieldAtStart(dogAt);
  // The state a step reads is the dog's centre and the rabbit's top. A step that ends the chase
  // cannot bring back an earlier state (that state's own end tests failed), so once a state
  // repeats the chase runs for ever and is followed no further.
  struct TState {
    TPoint Dog;
    int32_t RabbitTop;
    bool operator==(const TState&) const = default;
  };
  TState last{ShapeCentre(f.Dog), f.Rabbit.Top};
  TState oneBefore{};
  const TChaseEnd end =
      RunChase(f, s, maxSteps, [&](int64_t step, const TChaseStepResult&, const TChaseField& now) {
        const TState state{now.DogCentre, now.Rabbit.Top};
        const bool repeats = state == last || (step >= 2 && state == oneBefore);
        oneBefore = last;
        last = state;
        return !repeats;
      });
  return {end.Outcome, static_cast<int32_t>(end.Steps)};
}

}  // namespace corvane
