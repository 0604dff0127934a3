// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "ChaseRules.h"
#include "FieldDesign.h"

namespace corvane {

struct TChaseSettings {
  int32_t RabbitSpeed = 2;
  int32_t DogSpeed = 5;
  bool Hungry = false;
};

struct TChaseEnd {
  int64_t Steps = 0;
  std::optional<TChaseOutcome> Outcome;  // empty when the chase was left unended
  int32_t Distance = 0;                  // the last step's rounded distance
};

// The designed field as a chase starts on it (FieldDesign.h), with the dog's top-left corner at
// DogAt.
constexpr TChaseField FieldAtStart(TPoint DogAt = {kDesignedDog.Left, kDesignedDog.Top}) {
  TChaseField f;
  f.Dog = kDesignedDog;
  f.Dog.Left = DogAt.X;
  f.Dog.Top = DogAt.Y;
  f.Rabbit = kDesignedRabbit;
  f.Hole = kDesignedHole;
  return f;
}

// Runs one chase with fixed settings and no pause, in the order the window runs it: BeginChase,
// then per step ChaseStep and EndOfStep. OnStep(step, result, field) sees every step before its
// end tests and may return whether to go on following the chase (a callback returning nothing
// always goes on). No reset reaches a chase run here, so it never ends as interrupted: it ends by
// a rule, or is left unended (no Outcome) when MaxSteps steps have run or OnStep says to stop and
// this step's end tests did not end it.
template <typename OnStep>
TChaseEnd RunChase(TChaseField& F, const TChaseSettings& S, int64_t MaxSteps, OnStep&& onStep) {
  BeginChase(F);
  TChaseEnd end;
  while (end.Steps < MaxSteps) {
    const TChaseStepResult r = ChaseStep(F, S.RabbitSpeed, S.DogSpeed);
    ++end.Steps;
    end.Distance = r.Distance;
    const TChaseField& now = F;
    bool goOn = true;
    if constexpr (std::is_void_v<std::invoke_result_t<OnStep&, int64_t, const TChaseStepResult&,
                                                      const TChaseField&>>) {
      onStep(end.Steps, r, now);
    } else {
      goOn = onStep(end.Steps, r, now);
    }
    end.Outcome =
        EndOfStep(r, S.Hungry, S.RabbitSpeed, S.DogSpeed, F.Dog, F.Rabbit, F.Hole, F.StopChase);
    if (end.Outcome || !goOn) break;
  }
  return end;
}

inline TChaseEnd RunChase(TChaseField& F, const TChaseSettings& S, int64_t MaxSteps) {
  return RunChase(F, S, MaxSteps, [](int64_t, const TChaseStepResult&, const TChaseField&) {});
}

}  // namespace corvane
