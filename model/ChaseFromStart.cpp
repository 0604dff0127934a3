// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseFromStart.h"

#include "CycleWatch.h"

namespace corvane {

TChaseVerdict ChaseFromStart(const TChaseSettings& s, TPoint dogAt, int32_t maxSteps) {
  TChaseField f = FieldAtStart(dogAt);
  // The state a step reads is the dog's centre and the rabbit's top. A step that ends the chase
  // cannot bring back an earlier state (that state's own end tests failed), so once a state
  // repeats the chase runs for ever: it ends at its cycle step (CycleWatch.h), as the runner's
  // does.
  struct TState {
    TPoint Dog;
    int32_t RabbitTop;
    bool operator==(const TState&) const = default;
  };
  const TChaseField begun = [&] {
    TChaseField at = f;
    BeginChase(at);
    return at;
  }();
  const TState start{ShapeCentre(begun.Dog), begun.Rabbit.Top};
  TCycleWatch watch(start, [](const TState& a, const TState& b) { return a == b; });
  int64_t period = 0;
  const TChaseEnd end =
      RunChase(f, s, maxSteps, [&](int64_t step, const TChaseStepResult&, const TChaseField& now) {
        period = watch.Period({now.DogCentre, now.Rabbit.Top}, step);
        return period == 0;
      });
  if (end.Outcome || period == 0) return {end.Outcome, static_cast<int32_t>(end.Steps)};
  struct TReplayed {
    TChaseField Field;
    TState State;
  };
  const auto advance = [&s](TReplayed& at) {
    ChaseStep(at.Field, s.RabbitSpeed, s.DogSpeed);
    at.State = {at.Field.DogCentre, at.Field.Rabbit.Top};
  };
  TReplayed at;
  const TCycleSteps cycle = ReplayToRepeat(
      TReplayed{begun, start}, period, advance,
      [](const TReplayed& a, const TReplayed& b) { return a.State == b.State; }, at);
  return {std::nullopt, static_cast<int32_t>(cycle.Repeat)};
}

}  // namespace corvane
