// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A recorded chase: a state that repeats ends it at once as a cycle; scrubbing recomputes
// nothing, and a chase run again from any recorded step goes on exactly as it did.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

#include "HeadlessChase.h"
#include "LabChase.h"
#include "NamedCase.h"
#include "UnderEmulator.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

struct TCycleRow : TNamedCase {
  TLabSettings Settings;
  TPoint DogAt;
  int64_t LongestStart;  // the cycle must be seen by this step
};

TLabSettings Cycling(TPursuitLaw law, TStepRounding rounding, int32_t dog, bool hungry,
                     double nav = kDefaultNavConstant, TRabbitPath path = TRabbitPath::North) {
  TLabSettings s;
  s.Law = law;
  s.Path = path;
  s.Rounding = rounding;
  s.RabbitSpeed = 0;
  s.DogSpeed = dog;
  s.Hungry = hungry;
  s.NavConstant = nav;
  return s;
}

class CycleEndsTheChase : public ::testing::TestWithParam<TCycleRow> {};

TEST_P(CycleEndsTheChase, AtTheFirstRepeatedState) {
  const TCycleRow& row = GetParam();
  // A limit far past every row's cycle, yet small enough that a chase which failed to see its
  // cycle would fail here in moments instead of recording steps for minutes.
  TLabChase chase(row.Settings, FieldAtStart(row.DogAt), 200000);
  chase.RunToEnd();
  ASSERT_EQ(chase.EndReason(), TLabEnd::Cycle);
  ASSERT_TRUE(chase.CycleStart().has_value());
  const int64_t repeat = *chase.CycleStart();
  const int64_t first = *chase.CycleRepeats();
  EXPECT_LE(repeat, row.LongestStart);
  EXPECT_EQ(chase.Steps(), repeat);
  EXPECT_FALSE(chase.Outcome().has_value());
  EXPECT_TRUE(SameMotion(chase.At(repeat).State, chase.At(first).State));
  // No earlier pair repeats: the cycle is reported at its first repetition.
  for (int64_t j = 0; j < repeat; ++j) {
    for (int64_t i = 0; i < j; ++i) {
      ASSERT_FALSE(SameMotion(chase.At(i).State, chase.At(j).State)) << i << " and " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    StuckChases, CycleEndsTheChase,
    ::testing::Values(
        // Speed 1 off an axis truncates to no move at all: today's minutes-long chase.
        TCycleRow{{"truncated one pixel dog never moves"},
                  Cycling(TPursuitLaw::Pure, TStepRounding::Truncate, 1, false),
                  {64, 0},
                  1},
        TCycleRow{{"standing dog and rabbit"},
                  Cycling(TPursuitLaw::Pure, TStepRounding::Exact, 0, false),
                  {64, 488},
                  1},
        // A cycle of seven steps, which a look one or two steps back would miss.
        TCycleRow{{"pronav dog circles a standing rabbit"},
                  Cycling(TPursuitLaw::ProNav, TStepRounding::Round, 4, true, 8),
                  {476, 514},
                  40},
        // A rabbit of no speed on a circle stands at its start, placed by the circle's steps.
        TCycleRow{{"truncated one pixel dog beside a rabbit standing on its circle"},
                  Cycling(TPursuitLaw::Pure, TStepRounding::Truncate, 1, false, kDefaultNavConstant,
                          TRabbitPath::Circle),
                  {64, 0},
                  1},
        TCycleRow{
            {"pronav dog circles a rabbit standing on its circle"},
            Cycling(TPursuitLaw::ProNav, TStepRounding::Round, 4, true, 8, TRabbitPath::Circle),
            {476, 514},
            40}),
    ByName());

// Scrubbing: going back computes nothing, going forward computes only up to the step asked for,
// and every step is the one a fresh chase gives.
TEST(LabChaseScrub, GoesBackWithoutRecomputingAndForwardOnlyAsFarAsAsked) {
  TLabSettings s;
  s.Law = TPursuitLaw::Lead;
  s.LeadAngleDeg = 25;
  s.Path = TRabbitPath::Circle;
  s.Rounding = TStepRounding::Carry;
  TLabChase scrubbed(s, FieldAtStart(), 100000);
  const TLabStep& at40 = scrubbed.At(40);
  EXPECT_EQ(scrubbed.Steps(), 40);
  const TLabState at40State = at40.State;
  scrubbed.At(3);
  scrubbed.At(0);
  EXPECT_EQ(scrubbed.Steps(), 40) << "going back ran steps";
  EXPECT_TRUE(scrubbed.At(40).State == at40State);
  scrubbed.RunToEnd();
  ASSERT_TRUE(scrubbed.Ended());
  TLabChase fresh(s, FieldAtStart(), 100000);
  for (int64_t k = scrubbed.Steps(); k >= 0; k -= 7) {
    EXPECT_TRUE(scrubbed.At(k).State == fresh.At(k).State) << "step " << k;
  }
  // Past the end is the last step.
  EXPECT_TRUE(scrubbed.At(scrubbed.Steps() + 100).State == scrubbed.At(scrubbed.Steps()).State);
}

// Running again from any recorded step's state gives the recorded next step, for every law and
// rounding: the state holds all that a step reads.
TEST(LabChaseReplay, EveryRecordedStepRunsOnAsRecorded) {
  TLabSettings base;
  base.HeadingDeg = 40;
  base.LeadAngleDeg = -20;
  for (const TLabSettings& s : EveryCombination(base)) {
    TLabChase chase(s, FieldAtStart({300, 50}), 100000);
    chase.RunToEnd();
    for (int64_t k = 0; k < chase.Steps(); ++k) {
      const TLabStep again = LabStep(chase.At(k).State, s);
      ASSERT_TRUE(again.State == chase.At(k + 1).State)
          << LawName(s.Law) << " " << RoundingName(s.Rounding) << " " << PathName(s.Path)
          << " step " << k;
      ASSERT_EQ(again.Outcome, chase.At(k + 1).Outcome);
    }
    if (chase.EndReason() != TLabEnd::Outcome) ADD_FAILURE() << "chase did not end";
  }
}

// The step limit ends a chase that neither ends nor repeats.
TEST(LabChaseEnd, StepLimitStopsAChaseThatGoesOn) {
  TLabSettings s;
  s.Path = TRabbitPath::Circle;
  s.Rounding = TStepRounding::Exact;
  s.DogSpeed = 1;
  s.RabbitSpeed = 3;
  TLabChase chase(s, FieldAtStart({0, 0}), 500);
  chase.RunToEnd();
  EXPECT_EQ(chase.EndReason(), TLabEnd::StepLimit);
  EXPECT_EQ(chase.Steps(), 500);
  EXPECT_FALSE(chase.Outcome().has_value());
}

// A navigation constant outside its range (the check that names it is the caller's) must still
// give a chase that steps and ends, not one whose heading never comes back into a turn. Each row
// runs in a child process that an alarm ends should a step never return.
struct TWildConstantRow : TNamedCase {
  double NavConstant;
};

[[noreturn]] void RunWildConstantChase(double nav) {
  alarm(20);
  TLabSettings s;
  s.Law = TPursuitLaw::ProNav;
  s.NavConstant = nav;
  TLabChase chase(s, FieldAtStart(), 300);
  chase.RunToEnd();
  std::_Exit(chase.Ended() ? 0 : 1);
}

class WildNavConstant : public ::testing::TestWithParam<TWildConstantRow> {};

TEST_P(WildNavConstant, ChaseStillEnds) {
  GTEST_FLAG_SET(death_test_style, testing::kDeathTestStyle);
  EXPECT_EXIT(RunWildConstantChase(GetParam().NavConstant), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Unchecked, WildNavConstant,
    ::testing::Values(TWildConstantRow{{"huge constant turns past any number of wraps"}, 1e300},
                      TWildConstantRow{{"infinite constant"},
                                       std::numeric_limits<double>::infinity()},
                      TWildConstantRow{{"not a number"}, std::numeric_limits<double>::quiet_NaN()}),
    ByName());

}  // namespace
}  // namespace corvane::lab
