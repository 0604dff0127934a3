// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainBoard.h"
#include "FastChase.h"
#include "NamedCase.h"
#include "OutcomeMap.h"
#include "StopCheck.h"
#include "StopFacts.h"

namespace corvane {
namespace {

std::string Describe(const TChaseVerdict& v) {
  return (v.Outcome ? std::string(ChaseOutcomeName(*v.Outcome)) : "none") + " after " +
         std::to_string(v.Steps);
}

// Settings and a grid of starts on which one shortcut of the fast chase is taken.
struct TFiringCase : testing::TNamedCase {
  TStopId Stop;
  TChaseSettings Settings;
  int32_t MaxSteps;
  int32_t GridStep;
};

class StopFiresTest : public ::testing::TestWithParam<TFiringCase> {};

// Every start of the grid followed in turn as the map follows it, with the map's chain board, each
// with a tally of its own: the shortcut is taken from some start, and every chase that took it has
// the verdict of the chase run whole.
TEST_P(StopFiresTest, FiresAndGivesTheWholeRunsVerdict) {
  const TFiringCase& c = GetParam();
  TOutcomeMap layout;
  LayOutStarts(layout, kFieldWidth, kFieldHeight, c.GridStep);
  TChainBoard board(layout);
  const TFastChase chase(c.Settings);
  int64_t fired = 0;
  int mismatches = 0;
  for (int32_t row = 0; row < layout.Rows; ++row) {
    for (int32_t column = 0; column < layout.Columns; ++column) {
      const TPoint start{column * c.GridStep, row * c.GridStep};
      TChainLink link{&board};
      TStopTally tally;
      const TChaseVerdict fast = chase.Follow(start, c.MaxSteps, &link, &tally);
      if (chase.UsesChain()) board.Publish(column, row, link.Record);
      if (tally[c.Stop] == 0) continue;
      ++fired;
      const TChaseVerdict whole = ChaseFromStart(c.Settings, start, c.MaxSteps);
      if (fast == whole || mismatches == 5) continue;
      ++mismatches;
      ADD_FAILURE() << "start " << start.X << "," << start.Y << ": " << Describe(fast)
                    << ", whole run " << Describe(whole);
    }
  }
  EXPECT_GT(fired, 0) << "the " << StopFacts(c.Stop).Name << " shortcut was never taken";
}

// One row for each shortcut, named for it.
const std::vector<TFiringCase>& FiringCases() {
  static const std::vector<TFiringCase> cases{
      TFiringCase{{"no reach"}, TStopId::NoReach, {-5, -8, true}, 2000, 16},
      TFiringCase{{"leap away"}, TStopId::LeapAway, {5, -1000000000, false}, 1500, 16},
      TFiringCase{{"escape"}, TStopId::Escape, {-2, 1, false}, 3000, 16},
      TFiringCase{{"flee apart"}, TStopId::FleeApart, {2, -3, false}, 3000, 16},
      TFiringCase{{"run clear"}, TStopId::RunClear, {-2, -7, false}, 3000, 16},
      TFiringCase{{"creep"}, TStopId::Creep, {0, -1, false}, 3000, 16},
      TFiringCase{{"column"}, TStopId::Column, {-1000, 100000, false}, 3000, 16},
      TFiringCase{{"bounce"}, TStopId::Bounce, {-3, 1000000000, false}, 1500, 16},
      TFiringCase{{"half circle"}, TStopId::HalfCircle, {-1, 2147483647, false}, 3000, 16},
      TFiringCase{{"half circle fast rabbit"},
                  TStopId::HalfCircleFast,
                  {-600000, 2147483647, false},
                  3000,
                  16},
      TFiringCase{{"chain"}, TStopId::Chain, {-1, 1000000000, false}, 1500, 16},
      TFiringCase{{"short cycle"}, TStopId::ShortCycle, {0, -10000000, true}, 5000, 16},
      TFiringCase{{"standing cycle"}, TStopId::StandingCycle, {0, -10000000, true}, 5000, 16},
      TFiringCase{{"moving cycle"}, TStopId::MovingCycle, {-3, 4, true}, 2000, 16},
      TFiringCase{{"same rounds"}, TStopId::SameRounds, {0, -1000000, true}, 9000, 16}};
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Stops, StopFiresTest, ::testing::ValuesIn(FiringCases()),
                         testing::ByName());

// A shortcut added to StopFacts.h without a row above fails here.
TEST(StopFiresTest, EveryShortcutHasARow) {
  for (const TStopFacts& facts : kStopFacts) {
    int rows = 0;
    for (const TFiringCase& c : FiringCases()) rows += c.Stop == facts.Id ? 1 : 0;
    EXPECT_EQ(rows, 1) << "rows for the " << facts.Name << " shortcut";
  }
}

// A map on a sampled grid, as the map is drawn (on several threads, chained and mirrored where
// the settings allow): every cell the verdict of the chase run whole. The checked build replays
// each shortcut its chases take besides.
struct TSampledMapCase : testing::TNamedCase {
  TChaseSettings Settings;
  int32_t MaxSteps;
};

class SampledMapTest : public ::testing::TestWithParam<TSampledMapCase> {};

TEST_P(SampledMapTest, EveryCellIsTheWholeRunsVerdict) {
  const TSampledMapCase& c = GetParam();
  constexpr int32_t kGridStep = 12;
  const TOutcomeMap map =
      ComputeOutcomeMap(c.Settings, kFieldWidth, kFieldHeight, kGridStep, c.MaxSteps, 4);
  int mismatches = 0;
  for (int32_t top = 0; top < kFieldHeight && mismatches < 5; top += kGridStep) {
    for (int32_t left = 0; left < kFieldWidth && mismatches < 5; left += kGridStep) {
      const TChaseVerdict whole = ChaseFromStart(c.Settings, {left, top}, c.MaxSteps);
      const TChaseVerdict& cell = map.At(left / kGridStep, top / kGridStep);
      if (cell == whole) continue;
      ++mismatches;
      ADD_FAILURE() << "start " << left << "," << top << ": " << Describe(cell) << ", whole run "
                    << Describe(whole);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SampledMapTest,
    ::testing::Values(
        TSampledMapCase{{"default chase"}, {2, 5, false}, 100000},
        TSampledMapCase{{"dog running away"}, {2, -3, false}, 3000},
        TSampledMapCase{{"dog running away south of a rabbit running at it"}, {-5, -2, false}, 35},
        TSampledMapCase{{"dog leaps away from a standing rabbit"}, {0, -1000000000, false}, 1500},
        TSampledMapCase{{"dog flies away round the far side"}, {0, -1000000, true}, 5000},
        TSampledMapCase{
            {"huge dog bounces past a rabbit running south"}, {-3, 1000000000, false}, 1500},
        TSampledMapCase{
            {"dog onto the column of a rabbit racing south"}, {-1000, 100000, false}, 3000},
        TSampledMapCase{
            {"dog at the top speed and a rabbit creeping south"}, {-1, 2147483647, false}, 3000},
        TSampledMapCase{
            {"hungry dog barely faster than a rabbit running south"}, {-3, 4, true}, 2000}),
    testing::ByName());

// The checked build's replay: a verdict the whole run does not reach aborts with what it takes to
// run the chase again, the shortcut and its lemma; the whole run's own verdict passes.
TEST(CheckStopDeathTest, AbortsWithTheStartSettingsStopAndLemma) {
  const TChaseSettings s{-2, 1, false};
  const TChaseVerdict whole = ChaseFromStart(s, {100, 20}, 300);
  CheckStop(s, {100, 20}, 300, TStopId::Escape, whole);
  TChaseVerdict wrong = whole;
  wrong.Steps += 1;
  EXPECT_DEATH(CheckStop(s, {100, 20}, 300, TStopId::Escape, wrong),
               "escape stop \\(lemma 6 .*dog at 100,20, rabbit speed -2, dog speed 1, not hungry, "
               "at most 300 steps");
}

}  // namespace
}  // namespace corvane
