#pragma once

#include <cstdint>
#include <optional>

#include "ChaseRules.h"

namespace corvane {

// The field as the window is designed: dog, rabbit and hole at their starting places.
constexpr TShapeBounds kDesignedDog{64, 488, 41, 40};
constexpr TShapeBounds kDesignedRabbit{552, 488, 25, 41};
constexpr TShapeBounds kDesignedHole{544, 56, 41, 25};
// The field's drawing surface, in which the dog may start.
constexpr int32_t kFieldWidth = 639;
constexpr int32_t kFieldHeight = 575;

struct TChaseSettings {
  int32_t RabbitSpeed = 2;
  int32_t DogSpeed = 5;
  bool Hungry = false;
};

struct TChaseEnd {
  int64_t Steps = 0;
  std::optional<TChaseOutcome> Outcome;  // empty when the step limit came first
  int32_t Distance = 0;                  // the last step's rounded distance
};

constexpr TChaseField DesignedField(TPoint DogAt = {kDesignedDog.Left, kDesignedDog.Top}) {
  TChaseField f;
  f.Dog = kDesignedDog;
  f.Dog.Left = DogAt.X;
  f.Dog.Top = DogAt.Y;
  f.Rabbit = kDesignedRabbit;
  f.Hole = kDesignedHole;
  return f;
}

// Runs one chase with fixed settings and no pause, in the order the window runs it: BeginChase,
// then per step ChaseStep, CatchTest and, unless caught, SafeTest. OnStep(step, result, field) sees
// every step before its end tests. Stops after MaxSteps steps with no outcome.
template <typename OnStep>
TChaseEnd RunChase(TChaseField& F, const TChaseSettings& S, int64_t MaxSteps, OnStep&& onStep) {
  BeginChase(F);
  TChaseEnd end;
  while (end.Steps < MaxSteps) {
    const TChaseStepResult r = ChaseStep(F, S.RabbitSpeed, S.DogSpeed);
    ++end.Steps;
    end.Distance = r.Distance;
    onStep(end.Steps, r, static_cast<const TChaseField&>(F));
    const bool caught =
        CatchTest(r.Distance, S.Hungry, S.RabbitSpeed, S.DogSpeed, F.Dog.Width, F.Rabbit.Width);
    if (caught || SafeTest(F.Rabbit, F.Hole, r.HeightGap) || F.StopChase) {
      end.Outcome = ChaseOutcome(caught, S.Hungry, F.StopChase);
      break;
    }
  }
  return end;
}

inline TChaseEnd RunChase(TChaseField& F, const TChaseSettings& S, int64_t MaxSteps) {
  return RunChase(F, S, MaxSteps, [](int64_t, const TChaseStepResult&, const TChaseField&) {});
}

}  // namespace corvane
