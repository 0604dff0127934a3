// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "FastChase.h"
#include "NamedCase.h"
#include "OutcomeMap.h"
#include "WrappingInt.h"

namespace corvane {
namespace {

// Holds the fast chase and its dog step to reference versions of the same rules. FollowChase must
// give the verdict ChaseFromStart gives over a grid of starts, for speeds picked to meet wrapping,
// step limits and chases without a catch. DogStepOffVertical must land where AdvanceSegmentEnd
// does, and ComputeOutcomeMap must not vary with its thread count. No expected outcome is written
// down, so a rule changed alike in both versions still passes here.
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// Each row gives the base its name in braces of its own, then Settings as rabbit speed, dog speed
// and the hungry flag. A negative rabbit speed runs south, since a step subtracts the speed from
// Top.
struct TFastCase : testing::TNamedCase {
  TChaseSettings Settings;
  int32_t MaxSteps;
};

class FastChaseTest : public ::testing::TestWithParam<TFastCase> {};

// An empty Outcome reads as "none". The explicit std::string gives both branches one type and
// makes the + signs join strings.
std::string Describe(const TChaseVerdict& v) {
  return (v.Outcome ? std::string(ChaseOutcomeName(*v.Outcome)) : "none") + " after " +
         std::to_string(v.Steps);
}

// Every eighth start on each axis: the fast chase, early stops and all, gives the verdict of the
// chase run whole, so the map drawn from it is the same to the byte.
TEST_P(FastChaseTest, MatchesTheWholeRunFromEveryEighthStart) {
  const TFastCase& c = GetParam();
  int mismatches = 0;
  for (int32_t top = 0; top < kFieldHeight; top += 8) {
    for (int32_t left = 0; left < kFieldWidth; left += 8) {
      const TChaseVerdict whole = ChaseFromStart(c.Settings, {left, top}, c.MaxSteps);
      const TChaseVerdict fast = FollowChase(c.Settings, {left, top}, c.MaxSteps);
      if (fast == whole) continue;
      ADD_FAILURE() << "start " << left << "," << top << ": " << Describe(fast) << ", whole run "
                    << Describe(whole);
      // ADD_FAILURE does not end the test, so up to five differing starts are reported before the
      // row gives up; a broken rule could otherwise print one failure for nearly every start.
      if (++mismatches == 5) return;
    }
  }
}

// Paired rows differ by one step of MaxSteps to pin the limit itself. With the rabbit's Top at 488
// and speed -1000000, 2147 steps reach 2147000488, still below 2^31, while step 2148 passes it and
// wraps to -2146966808, north of the field. Keep such pairs together when changing a speed or a
// limit.
INSTANTIATE_TEST_SUITE_P(
    Settings, FastChaseTest,
    ::testing::Values(
        TFastCase{{"default chase"}, {2, 5, false}, 100000},
        TFastCase{{"hungry default chase"}, {2, 5, true}, 100000},
        TFastCase{{"rabbit outruns the dog southward"}, {-2, 1, false}, 3000},
        TFastCase{{"rabbit outruns the hungry dog southward"}, {-2, 1, true}, 3000},
        TFastCase{{"dog as fast as a rabbit running south"}, {-3, 3, false}, 3000},
        TFastCase{{"hungry dog settles behind a rabbit running south"}, {-3, 4, true}, 2000},
        TFastCase{{"dog overshoots a standing rabbit in long cycles"}, {0, 1000, false}, 2000},
        TFastCase{{"hungry dog slower than the rabbit can never catch"}, {3, 2, true}, 100000},
        TFastCase{{"no catch reach and a rabbit running south"}, {-5, -8, true}, 2000},
        TFastCase{{"rabbit wraps into safety on the last step"}, {-1000000, 1, false}, 2148},
        TFastCase{{"rabbit wraps into safety one step too late"}, {-1000000, 1, false}, 2147},
        TFastCase{{"out of reach, rabbit wraps into safety on the last step"},
                  {-1000000, -1000002, true},
                  2148},
        TFastCase{{"out of reach, rabbit wraps into safety one step too late"},
                  {-1000000, -1000002, true},
                  2147},
        TFastCase{{"out of reach, rabbit runs home on the last step"}, {5, 3, true}, 85},
        TFastCase{{"out of reach, rabbit runs home one step too late"}, {5, 3, true}, 84},
        TFastCase{{"dog bounces far past a creeping rabbit"}, {-1, 1000000000, false}, 300},
        TFastCase{{"wrapping speeds"}, {2147483647, kInt32Min, false}, 100000},
        TFastCase{{"rabbit at the lowest speed"}, {kInt32Min, 5, true}, 100000},
        TFastCase{{"dog running away"}, {2, -3, false}, 100000},
        TFastCase{{"dog running away from a standing rabbit"}, {0, -2, false}, 3000},
        TFastCase{{"slow dog stuck beside a standing rabbit"}, {0, -1, true}, 3000},
        TFastCase{{"dog running away from a rabbit running south"}, {-7, -1000, true}, 3000},
        TFastCase{{"dog running away too fast to stay unwrapped"}, {-1, -30000000, false}, 3000},
        TFastCase{{"rabbit wraps into safety ahead of a dog nearly as fast"},
                  {-1000000, 999999, true},
                  2148},
        TFastCase{{"rabbit wraps into safety ahead of a dog running away"},
                  {-1000000, -500000, false},
                  2147},
        TFastCase{{"dog runs away south of a rabbit running at it"}, {-2, -7, false}, 3000},
        TFastCase{{"hungry dog barely outruns a rabbit running at it"}, {-1, -3, true}, 3000}),
    testing::ByName());

// Dx and Dy run from the rabbit to the dog, so a negative Amount moves the dog closer. No row has
// a zero Dx, which keeps vertical headings away from DogStepOffVertical.
struct TDogStepCase : testing::TNamedCase {
  int32_t Dx;
  int32_t Dy;
  int32_t Amount;
};

class DogStepTest : public ::testing::TestWithParam<TDogStepCase> {};

// The quick step lands on the pixel the model's step does, also where the double quotient rounds
// across a whole number that the long double one stays short of.
TEST_P(DogStepTest, LandsWhereTheModelsStepLands) {
  const TDogStepCase& c = GetParam();
  TSegment model{{0, 0}, {c.Dx, c.Dy}};
  AdvanceSegmentEnd(model, c.Amount);
  const TDogStep fast = DogStepOffVertical(c.Dx, c.Dy, c.Amount);
  // The quick step returns only an offset, while the model moves P2 itself, so the offset is added
  // to the start before comparing. From (-480, -20) with amount -5 the exact step is about (4.996,
  // 0.208), cut to (4, 0), which lands on (-476, -20).
  EXPECT_EQ(WrapAdd64(c.Dx, fast.X), model.P2.X);
  EXPECT_EQ(WrapAdd64(c.Dy, fast.Y), model.P2.Y);
}

// The first two rows swap Dx and Dy so that each axis meets the delicate quotient. In the row past
// the exact range the squares sum to 2^63 - 2^32 + 1, which needs more than a double's 53 bits.
INSTANTIATE_TEST_SUITE_P(
    Headings, DogStepTest,
    ::testing::Values(
        TDogStepCase{
            {"across the x quotient a hair short of whole"}, 27964471, -20630679, -42160487},
        TDogStepCase{
            {"across the y quotient a hair short of whole"}, -20630679, 27964471, -42160487},
        TDogStepCase{{"three four five heading"}, 3, 4, -5},
        TDogStepCase{{"level with the rabbit"}, -480, 0, -5},
        TDogStepCase{{"designed start"}, -480, -20, -5},
        TDogStepCase{{"past the double's exact range"}, 2147483647, kInt32Min, kInt32Min},
        TDogStepCase{{"dog running away"}, -300, 41, 7}),
    testing::ByName());

// The whole map does not depend on how many threads share it.
TEST(FastChaseMap, SameCellsOnOneThreadAndOnMany) {
  const TChaseSettings s{-2, 3, true};
  const TOutcomeMap one = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 23, 20000, 1);
  const TOutcomeMap many = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 23, 20000, 7);
  EXPECT_EQ(one.Threads, 1);
  // Without this check, a run that fell back to one thread would make the comparisons below pass
  // while proving nothing.
  EXPECT_EQ(many.Threads, 7);
  EXPECT_EQ(one.Cells, many.Cells);
  EXPECT_EQ(one.ChaseSteps, many.ChaseSteps);
}

}  // namespace
}  // namespace corvane
