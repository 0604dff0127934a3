// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ChaseRules.h"
#include "DesignedChases.h"
#include "HeadlessChase.h"

namespace corvane {
namespace {

// Checks the rules of the chase model from single predicates up to whole runs, against numbers
// worked out by hand. The first suites call the catch, safe and end-of-step tests directly with
// made-up distances and positions. The later ones build a field with FieldAtStart and either call
// BeginChase and then ChaseStep, or hand the field to RunChase, which steps it until a rule, the
// callback or the step limit ends the run. Each test builds its own field or shapes, so no state
// passes between cases.
struct TCatchCase : testing::TNamedCase {
  int32_t Distance;
  bool Hungry;
  int32_t RabbitSpeed, DogSpeed;
  bool Caught;
};

class CatchTestTest : public ::testing::TestWithParam<TCatchCase> {};

TEST_P(CatchTestTest, AppliesTheThreshold) {
  const TCatchCase& c = GetParam();
  // The last two arguments are the dog's and the rabbit's widths: (41 + 25) / 2 = 33, so a tag at
  // 32 holds and one at 33 does not.
  EXPECT_EQ(CatchTest(c.Distance, c.Hungry, c.RabbitSpeed, c.DogSpeed, 41, 25), c.Caught);
}

// The hungry cases fit a reach of half the speed difference, cut toward zero and inclusive: (5 -
// 2) / 2 gives 1, and (2 - 3) / 2 gives 0, so a dog slower by one still catches at distance 0. At
// (2 - 4) / 2 = -1 no distance is small enough.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, CatchTestTest,
    ::testing::Values(TCatchCase{"tag needs less than half the widths", 33, false, 2, 5, false},
                      TCatchCase{"tag at 32", 32, false, 2, 5, true},
                      TCatchCase{"hungry default must come within 1", 1, true, 2, 5, true},
                      TCatchCase{"hungry default misses at 2", 2, true, 2, 5, false},
                      TCatchCase{"hungry equal speeds need distance 0", 0, true, 3, 3, true},
                      TCatchCase{"hungry equal speeds miss at 1", 1, true, 3, 3, false},
                      TCatchCase{"slower by one truncates to 0", 0, true, 3, 2, true},
                      TCatchCase{"slower by two never catches", 0, true, 4, 2, false}),
    testing::ByName());

TEST(SafeTest, HoldsOnceTheRabbitTopIsAboveSixtyFour) {
  TShapeBounds rabbit = kDesignedRabbit;
  rabbit.Top = 64;
  EXPECT_FALSE(SafeTest(rabbit, kDesignedHole, 16));
  rabbit.Top = 63;
  EXPECT_TRUE(SafeTest(rabbit, kDesignedHole, 16));
  // The line is the first Top that is not yet safe, so it equals the 64 that fails above, not the
  // 63 that passes.
  EXPECT_EQ(SafeLine(kDesignedRabbit, kDesignedHole), 64);
}

struct TSafeLineCase : testing::TNamedCase {
  TShapeBounds Rabbit, Hole;
};

class SafeLineTest : public ::testing::TestWithParam<TSafeLineCase> {};

// The line is where SafeTest turns, whatever the rabbit's Top was when the line was asked for.
TEST_P(SafeLineTest, IsWhereSafeTestTurns) {
  // A copy, because Top is overwritten below while the parameter stays const.
  TShapeBounds rabbit = GetParam().Rabbit;
  const TShapeBounds& hole = GetParam().Hole;
  const int32_t line = SafeLine(rabbit, hole);
  // The gap is negative when the rabbit is the shorter shape: 10 - 25 = -15 in that case. SafeLine
  // takes no gap, so it has to agree with the one worked out here.
  const int32_t gap = rabbit.Height - hole.Height;
  rabbit.Top = line;
  EXPECT_FALSE(SafeTest(rabbit, hole, gap)) << "Top " << line;
  rabbit.Top = line - 1;
  EXPECT_TRUE(SafeTest(rabbit, hole, gap)) << "Top " << line - 1;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SafeLineTest,
    ::testing::Values(TSafeLineCase{"designed field", kDesignedRabbit, kDesignedHole},
                      TSafeLineCase{"rabbit left of the hole", {500, 300, 25, 41}, kDesignedHole},
                      TSafeLineCase{
                          "rabbit shorter than the hole", {552, 0, 25, 10}, kDesignedHole},
                      TSafeLineCase{"hole low on the field", kDesignedRabbit, {544, 400, 41, 25}}),
    testing::ByName());

// The end tests of one step on the designed field at speeds 2 and 5. Distance 0 is a catch for
// every dog and 40 for none (a dog of the designed width tags below 33); a rabbit Top of 63 is
// safe and 64 is not, with the designed height gap of 16.
struct TEndOfStepCase : testing::TNamedCase {
  int32_t Distance;
  bool Hungry;
  int32_t RabbitTop;
  bool StopChase;
  // An empty value means that no end test held and the chase goes on.
  std::optional<TChaseOutcome> Outcome;
  // The two defaulted fields come last so that most cases can leave them out. A case that changes
  // only HeightGap must still spell out the width before it.
  int32_t DogWidth = kDesignedDog.Width;
  int32_t HeightGap = 16;
};

class EndOfStepTest : public ::testing::TestWithParam<TEndOfStepCase> {};

TEST_P(EndOfStepTest, CatchThenStopThenSafe) {
  const TEndOfStepCase& c = GetParam();
  TShapeBounds dog = kDesignedDog;
  dog.Width = c.DogWidth;
  TShapeBounds rabbit = kDesignedRabbit;
  rabbit.Top = c.RabbitTop;
  TChaseStepResult step;
  // The step result is filled in by hand rather than by ChaseStep, so a distance and a rabbit
  // position that would rarely meet in a real chase can be combined to test the precedence.
  step.Distance = c.Distance;
  step.HeightGap = c.HeightGap;
  EXPECT_EQ(EndOfStep(step, c.Hungry, 2, 5, dog, rabbit, kDesignedHole, c.StopChase), c.Outcome);
}

// Where several ends hold at once, the order is catch, stop, safe. In the wider-dog case (81 + 25)
// / 2 = 53 takes in the distance of 40. In the last case the shapes still differ by 16 in height,
// so a Top of 64 is safe only if the gap of 17 is read from the step: 64 - 17 equals 63 - 16.
INSTANTIATE_TEST_SUITE_P(
    Precedence, EndOfStepTest,
    ::testing::Values(
        TEndOfStepCase{"nothing holds and the chase goes on", 40, false, 64, false, std::nullopt},
        TEndOfStepCase{"a tag ends the chase", 32, false, 64, false, coTagged},
        TEndOfStepCase{"a hungry catch ends the chase", 0, true, 64, false, coCaught},
        TEndOfStepCase{"a safe rabbit ends the chase", 40, false, 63, false, coSafe},
        TEndOfStepCase{"the stop ends the chase", 40, true, 64, true, coInterrupted},
        TEndOfStepCase{"a tag beats a safe rabbit", 0, false, 63, false, coTagged},
        TEndOfStepCase{"a catch beats the stop", 0, true, 64, true, coCaught},
        TEndOfStepCase{"a tag beats the stop and a safe rabbit", 0, false, 63, true, coTagged},
        TEndOfStepCase{"the stop beats a safe rabbit", 40, false, 63, true, coInterrupted},
        TEndOfStepCase{"a wider dog tags from further", 40, false, 64, false, coTagged, 81},
        TEndOfStepCase{"the step's height gap counts", 40, false, 64, false, coSafe,
                       kDesignedDog.Width, 17}),
    testing::ByName());

// The texts are compared byte for byte, carriage return included. The tag message has a space
// after it and the safe message has none.
TEST(ChaseOutcome, MessagesAreExact) {
  EXPECT_EQ(ChaseOutcomeMessage(coTagged),
            "Dog tagged the rabbit.\x0D (No rabbits were harmed in this chase!)");
  EXPECT_EQ(ChaseOutcomeMessage(coCaught), "Dog caught the rabbit. (Burp!)");
  EXPECT_EQ(ChaseOutcomeMessage(coInterrupted), "Chase interrupted");
  EXPECT_EQ(ChaseOutcomeMessage(coSafe),
            "Rabbit is safely in his hole.\x0D(You need a faster dog!)");
}

TEST(ChaseStep, FirstStepsOfTheDefaultChase) {
  TChaseField f = FieldAtStart();
  BeginChase(f);
  EXPECT_EQ(f.DogCentre, (TPoint{84, 508}));
  const std::vector<TPoint> rabbit{{564, 506}, {564, 504}, {564, 502}};
  // The dog gains 4 pixels a step, not 5, because it heads for the rabbit's centre after the
  // rabbit has moved. With the rabbit 2 pixels up, the x share is 5 * 480 / sqrt(480² + 2²), just
  // under 5, and is cut to 4; the tiny y share is cut to 0.
  const std::vector<TPoint> dog{{88, 508}, {92, 508}, {96, 508}};
  const std::vector<int32_t> distance{476, 472, 468};
  TPoint previous = f.DogCentre;
  for (size_t i = 0; i < dog.size(); ++i) {
    const TChaseStepResult r = ChaseStep(f, 2, 5);
    EXPECT_EQ(r.HeightGap, 16);
    EXPECT_EQ(r.RabbitCentre, rabbit[i]);
    EXPECT_EQ(r.PreviousDogCentre, previous);
    EXPECT_EQ(f.DogCentre, dog[i]);
    EXPECT_EQ(r.Distance, distance[i]);
    // The shape is placed half its size, cut to 20, left of and above the new centre.
    EXPECT_EQ(f.Dog.Left, dog[i].X - 20);
    EXPECT_EQ(f.Dog.Top, dog[i].Y - 20);
    EXPECT_EQ(f.Rabbit.Left, 552);
    previous = f.DogCentre;
  }
}

TEST(ChaseStep, DogPlacedFromItsCentreNotFromTheShape) {
  TChaseField f = FieldAtStart();
  // BeginChase takes the dog's centre from the shape, so the drag has to come after it; before it,
  // the chase would simply start from the dragged place.
  BeginChase(f);
  f.Dog.Left = 300;  // a drag during the chase
  f.Dog.Top = 10;
  ChaseStep(f, 2, 5);
  EXPECT_EQ(f.Dog.Left, 88 - 20);
  EXPECT_EQ(f.Dog.Top, 508 - 20);
}

struct TStraightCase : testing::TNamedCase {
  TPoint DogAt;
  TPoint DogCentreAfterOneStep;
};

class StraightRunTest : public ::testing::TestWithParam<TStraightCase> {};

// The rabbit stands still (speed 0) with its centre at (564, 508); the dog has speed 5.
TEST_P(StraightRunTest, DogRunsAlongTheAxis) {
  TChaseField f = FieldAtStart(GetParam().DogAt);
  BeginChase(f);
  ChaseStep(f, 0, 5);
  EXPECT_EQ(f.DogCentre, GetParam().DogCentreAfterOneStep);
}

// The centre lies 20 pixels right of and below the given corner, so {544, 600} starts at (564,
// 620) and ends 5 higher at 615. When both centres coincide there is no direction to follow, and
// the dog goes up, from 508 to 503.
INSTANTIATE_TEST_SUITE_P(
    Axes, StraightRunTest,
    ::testing::Values(TStraightCase{"dog below runs straight up", {544, 600}, {564, 615}},
                      TStraightCase{"dog above runs straight down", {544, 100}, {564, 125}},
                      TStraightCase{"dog on the rabbit moves straight up", {544, 488}, {564, 503}}),
    testing::ByName());

struct TSafeStepsCase {
  int32_t Speed;
  int64_t Steps;
  int32_t FinalTop;
};

class SafeStepsTest : public ::testing::TestWithParam<TSafeStepsCase> {};

TEST_P(SafeStepsTest, UncaughtRabbitReachesTheHole) {
  const TSafeStepsCase& c = GetParam();
  TChaseField f = FieldAtStart();
  // A dog at speed 0 stays 480 pixels to the side, far outside tagging reach, so only the safe
  // rule can end the run. The limit of 100000 is far above the longest case's 425 steps.
  const TChaseEnd end = RunChase(f, {c.Speed, 0, false}, 100000);
  EXPECT_EQ(end.Outcome, coSafe);
  EXPECT_EQ(end.Steps, c.Steps);
  EXPECT_EQ(f.Rabbit.Top, c.FinalTop);
}

// The rabbit starts at Top 488 and must get below 64. At speed 8, 53 steps bring it to exactly 64,
// which is not safe, so it takes a 54th and stops at 56.
INSTANTIATE_TEST_SUITE_P(Speeds, SafeStepsTest,
                         ::testing::Values(TSafeStepsCase{1, 425, 63}, TSafeStepsCase{2, 213, 62},
                                           TSafeStepsCase{3, 142, 62}, TSafeStepsCase{4, 107, 60},
                                           TSafeStepsCase{5, 85, 63}, TSafeStepsCase{6, 71, 62},
                                           TSafeStepsCase{7, 61, 61}, TSafeStepsCase{8, 54, 56},
                                           TSafeStepsCase{9, 48, 56}, TSafeStepsCase{10, 43, 58}),
                         [](const auto& info) {
                           // These cases carry no name of their own, so the speed, which differs
                           // in each, makes the test name unique.
                           return "rabbit_speed_" + std::to_string(info.param.Speed);
                         });

// A caller that stops following a chase leaves it unended: it is not an interruption.
TEST(RunChase, StepCallbackStopsFollowingWithoutAnOutcome) {
  TChaseField f = FieldAtStart();
  std::vector<int64_t> seen;
  const TChaseEnd end = RunChase(f, {2, 5, false}, 1000,
                                 [&](int64_t step, const TChaseStepResult&, const TChaseField&) {
                                   seen.push_back(step);
                                   // Returning false on step 3 ends the run after that step, so
                                   // the step is counted and the dog has already moved to 96.
                                   return step < 3;
                                 });
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(end.Steps, 3);
  EXPECT_FALSE(end.Outcome.has_value());
  EXPECT_EQ(f.DogCentre, (TPoint{96, 508}));
}

// The step on which the callback stops still has its end tests: a rule's end is reported.
TEST(RunChase, EndOnTheStepThatStopsFollowingIsReported) {
  TChaseField f = FieldAtStart();
  // One step at speed 2 takes the Top from 65 to 63, across the line at 64.
  f.Rabbit.Top = 65;  // safe after the first step
  const TChaseEnd end =
      RunChase(f, {2, 0, false}, 10,
               [](int64_t, const TChaseStepResult&, const TChaseField&) { return false; });
  EXPECT_EQ(end.Steps, 1);
  EXPECT_EQ(end.Outcome, coSafe);
}

TEST(RunChase, BothSpeedsZeroRunsUntilStopped) {
  TChaseField f = FieldAtStart();
  const TChaseEnd end = RunChase(f, {0, 0, false}, 500);
  EXPECT_EQ(end.Steps, 500);
  // Running into the step limit leaves the outcome empty, just as a callback's stop does; it is
  // not reported as coInterrupted.
  EXPECT_FALSE(end.Outcome.has_value());
  EXPECT_EQ(f.DogCentre, (TPoint{84, 508}));
  EXPECT_EQ(f.Rabbit.Top, 488);
}

}  // namespace
}  // namespace corvane
