// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "BounceStop.h"
#include "ChaseStop.h"
#include "ColumnStop.h"
#include "DogStep.h"
#include "FastChase.h"
#include "HalfCircleStop.h"
#include "NamedCase.h"
#include "RunClearStop.h"

namespace corvane {
namespace {

// Each early stop at the edge of its lemma's hypotheses (docs/fast-chase-lemmas.md): a state
// just inside, where the stop fires, and one just outside, where it must say "not yet". From the
// field's starts the chases never come near these edges closely enough for a margin loosened past
// its lemma to change a verdict, so the edges are shown here on the states themselves.
struct TBoundCase : testing::TNamedCase {
  TStopId Stop;
  TChaseSettings Settings;
  int32_t MaxSteps;
  int32_t Step;  // the state is at the end of this step
  TPoint E;      // the dog's centre minus the rabbit's
  bool Fires;
};

TStopSetup SetupFor(const TChaseSettings& s, int32_t maxSteps) {
  TStopSetup setup;
  setup.Settings = s;
  setup.Reach = CatchReach(s);
  setup.Amount = WrapNeg(s.DogSpeed);
  setup.V = s.RabbitSpeed;
  setup.MaxSteps = maxSteps;
  setup.RabbitEnd = EndByTheRabbit(kDesignedRabbit.Top, s.RabbitSpeed, 0, maxSteps);
  setup.LastStep = LastStep(setup.RabbitEnd, maxSteps);
  setup.BounceCap = TBounceStop::FindCap(s, setup.Reach);
  return setup;
}

// The state at the end of `step` with the rabbit where its path puts it and the dog at e from it.
TStepState StateAt(const TStopSetup& setup, int32_t step, TPoint e) {
  TStepState now;
  now.Step = step;
  now.Top = WrapSub(kDesignedRabbit.Top, static_cast<int32_t>(static_cast<uint32_t>(setup.V) *
                                                              static_cast<uint32_t>(step)));
  now.Ry = WrapAdd(now.Top, kRabbitHalfHeight);
  now.E = e;
  now.Dog = {WrapAdd(e.X, kRabbitCentreX), WrapAdd(e.Y, now.Ry)};
  now.Left = int64_t{setup.MaxSteps} - step;
  now.ToLast = setup.LastStep - step;
  return now;
}

template <typename TStop>
bool FiresAt(const TStopSetup& setup, const TStepState& now) {
  TStop stop(setup);
  return stop.On() && stop.At(now).has_value();
}

bool StopFires(TStopId id, const TStopSetup& setup, const TStepState& now) {
  switch (id) {
    case TStopId::RunClear:
      return FiresAt<TRunClearStop>(setup, now);
    case TStopId::Column:
      return FiresAt<TColumnStop>(setup, now);
    case TStopId::Bounce:
      return FiresAt<TBounceStop>(setup, now);
    case TStopId::HalfCircle:
      return FiresAt<THalfCircleStop>(setup, now);
    case TStopId::HalfCircleFast:
      return FiresAt<THalfCircleFastStop>(setup, now);
    default:
      ADD_FAILURE() << "no bounds for the " << StopFacts(id).Name << " stop";
      return false;
  }
}

class StopBoundsTest : public ::testing::TestWithParam<TBoundCase> {};

TEST_P(StopBoundsTest, FiresJustInsideItsLemmaAndNotJustOutside) {
  const TBoundCase& c = GetParam();
  const TStopSetup setup = SetupFor(c.Settings, c.MaxSteps);
  EXPECT_EQ(StopFires(c.Stop, setup, StateAt(setup, c.Step, c.E)), c.Fires);
}

// The catch reach of a dog that is not hungry, on the designed field: the rounded distance must
// stay below half the two widths, (41 + 25) / 2.
constexpr int32_t kReach = 32;
// For a dog at the top speed: the column's state of lemma 10 just fits below INT32_MAX with the
// rabbit's flight u = 1000 over 100 steps, ry(H) + S + u = 508 + 100000 + S + 1000.
constexpr int32_t kColumnLeap = kHighestInt32 - 508 - 100000 - 1000;

INSTANTIATE_TEST_SUITE_P(
    Edges, StopBoundsTest,
    ::testing::Values(
        // Lemma 12 needs the north distance c beyond the catch reach, c >= M + 1.
        TBoundCase{{"half circle north of the catch reach"},
                   TStopId::HalfCircle,
                   {-1, kHighestInt32, false},
                   100,
                   2,
                   {6, -(kReach + 1)},
                   true},
        TBoundCase{{"half circle at the catch reach"},
                   TStopId::HalfCircle,
                   {-1, kHighestInt32, false},
                   100,
                   2,
                   {6, -kReach},
                   false},
        // And the angle from the vertical within tan alpha <= 10 at every round to come.
        TBoundCase{{"half circle within the angle bound"},
                   TStopId::HalfCircle,
                   {-1, kHighestInt32, false},
                   100,
                   2,
                   {320, -(kReach + 1)},
                   true},
        TBoundCase{{"half circle at the angle bound"},
                   TStopId::HalfCircle,
                   {-1, kHighestInt32, false},
                   100,
                   2,
                   {10 * (kReach + 1), -(kReach + 1)},
                   false},
        // Lemma 13 needs the same north distance, and the angle's bound tau within 0.5 over the
        // rounds to come: with 98 steps left, a dog 1000 north reaches it 492 across.
        TBoundCase{{"fast rabbit's half circle north of the catch reach"},
                   TStopId::HalfCircleFast,
                   {-600000, kHighestInt32, false},
                   3000,
                   2,
                   {0, -(kReach + 1)},
                   true},
        TBoundCase{{"fast rabbit's half circle at the catch reach"},
                   TStopId::HalfCircleFast,
                   {-600000, kHighestInt32, false},
                   3000,
                   2,
                   {0, -kReach},
                   false},
        TBoundCase{{"fast rabbit's half circle within the small angle"},
                   TStopId::HalfCircleFast,
                   {-600000, kHighestInt32, false},
                   100,
                   2,
                   {492, -1000},
                   true},
        TBoundCase{{"fast rabbit's half circle past the small angle"},
                   TStopId::HalfCircleFast,
                   {-600000, kHighestInt32, false},
                   100,
                   2,
                   {493, -1000},
                   false},
        // Lemma 8 needs the step along a quotient of at least |v| + 2: a dog running away at 6
        // a step has it, one at 4 steps only |v| along and keeps its distance.
        TBoundCase{{"run clear with room along"},
                   TStopId::RunClear,
                   {-3, -6, false},
                   100,
                   1,
                   {1, 40},
                   true},
        TBoundCase{{"run clear without room along"},
                   TStopId::RunClear,
                   {-3, -4, false},
                   100,
                   1,
                   {1, 40},
                   false},
        // Lemma 11's bouncing holds while the first step's distance stays within 0.45 S, and
        // joined to the fold up to the cap T it finds; past T, with too many steps left for the
        // fold, the stop must wait. S = 10^9, w = 1000, 459999 steps left: T is about 0.45 S.
        TBoundCase{{"bounce within the bouncing's reach"},
                   TStopId::Bounce,
                   {-1000, 1000000000, false},
                   460000,
                   1,
                   {0, -438000000},
                   true},
        TBoundCase{{"bounce past the bouncing's reach"},
                   TStopId::Bounce,
                   {-1000, 1000000000, false},
                   460000,
                   1,
                   {0, -460000000},
                   false},
        // Lemma 10 needs the rabbit's centre S + u clear of INT32_MAX up to H.
        TBoundCase{{"column clear of the range's end"},
                   TStopId::Column,
                   {-1000, kColumnLeap, false},
                   100,
                   1,
                   {0, -100},
                   true},
        TBoundCase{{"column one pixel short of clearing the range's end"},
                   TStopId::Column,
                   {-1000, kColumnLeap + 1, false},
                   100,
                   1,
                   {0, -100},
                   false}),
    testing::ByName());

// The run clear rows' states: at the one outside lemma 8 the dog's step along is no more than the
// rabbit's, so its distance along does not grow, as the lemma's conclusion needs.
TEST(StopBoundsTest, RunClearOutsideItsLemmaDoesNotGrowApart) {
  const TWholeStep step = DesignedDogStep(1, 40 - 3, 4);
  EXPECT_LE(step.Y, 3);
  const TWholeStep inside = DesignedDogStep(1, 40 - 3, 6);
  EXPECT_GE(inside.Y, 4);
}

}  // namespace
}  // namespace corvane
