// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ChainBoard.h"
#include "FastChase.h"
#include "NamedCase.h"
#include "OutcomeMap.h"
#include "WrappingInt.h"

namespace corvane {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

struct TFastCase : testing::TNamedCase {
  TChaseSettings Settings;
  int32_t MaxSteps;
};

class FastChaseTest : public ::testing::TestWithParam<TFastCase> {};

std::string Describe(const TChaseVerdict& v) {
  return (v.Outcome ? std::string(ChaseOutcomeName(*v.Outcome)) : "none") + " after " +
         std::to_string(v.Steps);
}

// Every eighth start on each axis of the field: verdictAt(start) against the chase run whole,
// the first five that differ reported.
template <typename VerdictAt>
void ExpectEveryEighthStartAsTheWholeRun(const TChaseSettings& settings, int32_t maxSteps,
                                         VerdictAt&& verdictAt) {
  int mismatches = 0;
  for (int32_t top = 0; top < kFieldHeight; top += 8) {
    for (int32_t left = 0; left < kFieldWidth; left += 8) {
      const TChaseVerdict whole = ChaseFromStart(settings, {left, top}, maxSteps);
      const TChaseVerdict fast = verdictAt(TPoint{left, top});
      if (fast == whole) continue;
      ADD_FAILURE() << "start " << left << "," << top << ": " << Describe(fast) << ", whole run "
                    << Describe(whole);
      if (++mismatches == 5) return;
    }
  }
}

// The fast chase, early stops and all, gives the verdict of the chase run whole, so the map drawn
// from it is the same to the byte.
TEST_P(FastChaseTest, MatchesTheWholeRunFromEveryEighthStart) {
  const TFastCase& c = GetParam();
  ExpectEveryEighthStartAsTheWholeRun(c.Settings, c.MaxSteps, [&](TPoint start) {
    return FollowChase(c.Settings, start, c.MaxSteps);
  });
}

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
        TFastCase{{"slow dog creeps along the standing rabbit's axes, tagged within reach"},
                  {0, -1, false},
                  3000},
        TFastCase{{"dog settles into a short bounce round the far side of the range"},
                  {0, -10000000, true},
                  5000},
        TFastCase{{"dog flies straight away from a standing rabbit to the far side of the range"},
                  {0, -1000000, false},
                  3500},
        TFastCase{{"dog running away from a rabbit running south"}, {-7, -1000, true}, 3000},
        TFastCase{{"dog running away too fast to stay unwrapped"}, {-1, -30000000, false}, 3000},
        TFastCase{{"rabbit wraps into safety ahead of a dog nearly as fast"},
                  {-1000000, 999999, true},
                  2148},
        TFastCase{{"rabbit wraps into safety ahead of a dog running away"},
                  {-1000000, -500000, false},
                  2147},
        TFastCase{{"dog runs away south of a rabbit running at it"}, {-2, -7, false}, 3000},
        TFastCase{{"hungry dog barely outruns a rabbit running at it"}, {-1, -3, true}, 3000},
        TFastCase{{"huge dog bounces past the slowest rabbit it leaves behind"},
                  {-3, 1000000000, false},
                  1500},
        TFastCase{
            {"huge dog bounces past a rabbit racing south"}, {-1000, 1000000000, false}, 1500},
        TFastCase{
            {"fast dog bounces past a rabbit it barely leaves behind"}, {-7, 1000000, false}, 1500},
        TFastCase{
            {"dog bounces so far that the rabbit turns it round"}, {-100, 100000, false}, 3000},
        TFastCase{{"huge dog bounces past a rabbit the vertical compare could wrap"},
                  {-50, 2147483000, false},
                  1500},
        TFastCase{{"hungry huge dog and a rabbit racing south"}, {-100, 1000000000, true}, 1500},
        TFastCase{
            {"bouncing dog's distance folds past half its leap"}, {-1000, 5000000, false}, 3000},
        TFastCase{{"bouncing dogs fall onto the rabbit's column and lap round the rabbit"},
                  {-1000, 100000, false},
                  3000},
        TFastCase{{"bouncing dogs fall onto the column of a rabbit creeping south"},
                  {-5, 100000, false},
                  20000},
        TFastCase{{"folded dog comes back onto the rabbit just before the limit"},
                  {-1000, 2990000, false},
                  3000},
        TFastCase{{"folded dog comes back onto the rabbit just after the limit"},
                  {-1000, 3000000, false},
                  3000},
        TFastCase{
            {"huge dog leaps away from a rabbit creeping south"}, {-1, -1000000000, false}, 1500},
        TFastCase{{"dog leaps away at the highest speed that cannot wrap onto the rabbit"},
                  {-3, -2147483615, false},
                  1500},
        TFastCase{{"dog leaps away one pixel per step faster"}, {-3, -2147483616, false}, 1500},
        TFastCase{
            {"dog leaps away just too slowly to clear the catch reach"}, {-1, -66, false}, 1500},
        TFastCase{{"dog leaps away from a standing rabbit"}, {0, -1000000000, false}, 1500},
        TFastCase{{"dog leaps away from a rabbit running home"}, {5, -1000000000, false}, 1500},
        TFastCase{{"dog at the top speed leaves a rabbit creeping south behind"},
                  {-1, 2147483647, false},
                  3000},
        TFastCase{{"dog at the lowest speed leaves a rabbit walking south behind"},
                  {-2, kInt32Min, false},
                  3000},
        TFastCase{
            {"dog at the lowest speed and a rabbit running south"}, {-20, kInt32Min, false}, 3000},
        TFastCase{
            {"dog at the top speed and a rabbit racing south"}, {-1000, 2147483647, false}, 2000},
        TFastCase{{"hungry dog at the top speed and a rabbit running south"},
                  {-5, 2147483647, true},
                  2000},
        TFastCase{{"rabbit runs the top-speed dog's near side past half the circle"},
                  {-600000, 2147483647, false},
                  3000},
        TFastCase{{"rabbit runs the lowest-speed dog's near side nearly round the circle"},
                  {-710000, kInt32Min, false},
                  3000},
        TFastCase{{"rabbit wraps into safety as a top-speed dog's far side comes round to it"},
                  {-1000000, 2147483647, false},
                  2148},
        TFastCase{{"rabbit wraps into safety as a lowest-speed dog's far side comes round to it"},
                  {-1000000, kInt32Min, false},
                  2148}),
    testing::ByName());

// Single starts where an early stop's bound is tight: the fast chase against the whole run.
struct TStartCase : testing::TNamedCase {
  TChaseSettings Settings;
  TPoint DogAt;
  int32_t MaxSteps;
};

class FastChaseStartTest : public ::testing::TestWithParam<TStartCase> {};

TEST_P(FastChaseStartTest, MatchesTheWholeRun) {
  const TStartCase& c = GetParam();
  const TChaseVerdict whole = ChaseFromStart(c.Settings, c.DogAt, c.MaxSteps);
  const TChaseVerdict fast = FollowChase(c.Settings, c.DogAt, c.MaxSteps);
  EXPECT_EQ(fast, whole) << Describe(fast) << ", whole run " << Describe(whole);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FastChaseStartTest,
    ::testing::Values(
        // A leap of 2^31 - 28 from the rabbit's far side wraps round to within its reach.
        TStartCase{{"dog leaps away fast enough to wrap round onto the rabbit"},
                   {-1, -2147483620, false},
                   {513, 489},
                   100},
        TStartCase{{"dog leaps away on the vertical"}, {-1, -1000000000, false}, {544, 300}, 3000},
        // Creeping one pixel a step along an axis: along the row the dog's offset from the
        // rabbit passes the 32-bit range at step 1999 and steps back, so the repeat rule ends the
        // chase at step 2000; down the column the direction compares the coordinates themselves,
        // and the dog's passes the range 6 steps before the limit.
        TStartCase{{"dog creeps along the rabbit's row until its offset wraps"},
                   {0, -1, false},
                   {kInt32Max - 1454, 488},
                   2010},
        TStartCase{{"dog creeps along the rabbit's column until its coordinate wraps"},
                   {0, -1, true},
                   {544, kInt32Max - 2012},
                   2000},
        // Past the far side of the range the dog bounces across it with the same two or four
        // steps, shifted a little each round, for dozens of steps at a time.
        TStartCase{{"dog bounces across the far side of the range in shifting rounds"},
                   {0, -1000000, true},
                   {100, 100},
                   9000},
        TStartCase{{"dog bounces across the far side until it settles into a cycle"},
                   {0, -1000000, false},
                   {100, 100},
                   30000},
        // The straight flight away ends at the step limit, a round or part of one after the last
        // state it lands on.
        TStartCase{{"dog flies straight away up to the step limit"},
                   {0, -1000000, true},
                   {100, 100},
                   2000},
        TStartCase{{"dog flies straight away one step short of the step limit"},
                   {0, -1000000, true},
                   {100, 100},
                   1999},
        // Each step of a dog at the top speed carries it about half the 32-bit circle; on the
        // rabbit's column the compare of wrapped coordinates sends every other step the long way.
        TStartCase{{"top-speed dog on the rabbit's column, the long way round every other step"},
                   {-3, 2147483647, false},
                   {544, 0},
                   3000},
        // The dog's far side comes round onto the rabbit just as its centre wraps, at the step the
        // rabbit would be safe.
        TStartCase{{"top-speed dog's far side lands on the rabbit as it wraps into safety"},
                   {-100000, 2147483647, false},
                   {288, 200},
                   21475},
        TStartCase{{"top-speed dog's far side lands on the rabbit one step past the limit"},
                   {-100000, 2147483647, false},
                   {288, 200},
                   21474},
        // A dog starting on the rabbit's column stays on it, laps round the rabbit and tags it
        // after 19917 steps, or at its first landing near it.
        TStartCase{{"dog on the rabbit's column tags it on the last step"},
                   {-5, 100000, false},
                   {544, 100},
                   19917},
        TStartCase{{"dog on the rabbit's column tags it one step too late"},
                   {-5, 100000, false},
                   {544, 100},
                   19916},
        // Its odd steps come near after 19897 steps, its even ones only after 39896.
        TStartCase{{"dog on the rabbit's column would come near it again a lap later"},
                   {-5, 100000, false},
                   {544, 0},
                   40000},
        TStartCase{{"dog on the rabbit's column lands near it within the first lap"},
                   {-1000, 100000, false},
                   {544, 500},
                   3000},
        // A dog running away south of a rabbit running at it more slowly than it runs: its step
        // across cuts to 0 only while amount |e.X| < e.Y + v, and here the rabbit comes onto it
        // (lemma 8's run clear must not fire before |e.Y| grows at every step).
        TStartCase{{"dog running away south is caught up by the rabbit running at it"},
                   {-5, -2, false},
                   {528, 548},
                   35},
        // A rabbit leaping most of the range south wraps its centre round to within a hungry
        // dog's reach at its second step, the step it is safe: the dog north of it escapes no
        // catch.
        TStartCase{{"rabbit leaping south wraps round into a hungry dog's reach"},
                   {-1777724996, -46342, true},
                   {176, 259},
                   15},
        // Round the far side of the range the dog settles, at step 5878, into a cycle of four
        // steps, which the whole run's watch sees at step 8196 (CycleWatch.h): from that limit on
        // the chase ends at its cycle step, 5882, and below it unended at the limit.
        TStartCase{{"dog settles into a cycle the watch sees at the limit"},
                   {0, -1000000, false},
                   {0, 0},
                   8196},
        TStartCase{{"dog settles into a cycle the watch sees one step past the limit"},
                   {0, -1000000, false},
                   {0, 0},
                   8195},
        // A limit below 0 runs no step, as a limit of 0 does: no chase reports a negative count
        // of steps, whichever way its shortcuts would have taken it.
        TStartCase{{"negative limit with the default chase"}, {2, 5, false}, {100, 100}, -1},
        TStartCase{{"lowest limit with the default chase"}, {2, 5, false}, {100, 100}, kInt32Min},
        TStartCase{{"negative limit where no distance catches"}, {3, 0, false}, {100, 100}, -7},
        TStartCase{
            {"negative limit with a dog leaping away"}, {-1, -2147483620, false}, {513, 489}, -1},
        TStartCase{{"negative limit with a standing rabbit"}, {0, -3, true}, {100, 100}, -2},
        TStartCase{{"negative limit with a fast dog after a rabbit running south"},
                   {-3, 7, true},
                   {300, 100},
                   -100}),
    testing::ByName());

// The map's chases chain through each other's starts (TChainBoard), at full resolution, where a
// chase's relative place comes to other starts' first ones: every eighth start of the map on
// each axis against the chase run whole, the chain's rows checked to have chained at all.
struct TChainCase : testing::TNamedCase {
  TChaseSettings Settings;
  int32_t MaxSteps;
  bool Chains;  // whether some cells take their end from another start's record
};

class ChainedMapTest : public ::testing::TestWithParam<TChainCase> {};

TEST_P(ChainedMapTest, MatchesTheWholeRunFromEveryEighthStart) {
  const TChainCase& c = GetParam();
  const TOutcomeMap map =
      ComputeOutcomeMap(c.Settings, kFieldWidth, kFieldHeight, 1, c.MaxSteps, 6);
  EXPECT_EQ(map.ChainedCells > 0, c.Chains) << map.ChainedCells << " cells chained";
  ExpectEveryEighthStartAsTheWholeRun(c.Settings, c.MaxSteps,
                                      [&](TPoint start) { return map.At(start.X, start.Y); });
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ChainedMapTest,
    ::testing::Values(
        TChainCase{
            {"huge dog bounces past a rabbit creeping south"}, {-1, 1000000000, false}, 1500, true},
        TChainCase{
            {"huge dog bounces past a rabbit walking south"}, {-3, 1000000000, false}, 1500, true},
        TChainCase{
            {"hungry huge dog and a rabbit creeping south"}, {-1, 1000000000, true}, 1500, false},
        TChainCase{{"dog at the highest speed wraps past the rabbit"},
                   {-1, 2147483647, false},
                   1500,
                   true},
        TChainCase{
            {"dog at the lowest speed wraps past the rabbit"}, {-2, kInt32Min, false}, 1500, true},
        TChainCase{{"rabbit fast enough to wrap within the step limit"},
                   {-10000000, 1000000000, false},
                   300,
                   true},
        TChainCase{{"dog barely faster than a rabbit running south"}, {-3, 4, false}, 1500, true},
        TChainCase{
            {"hungry dog barely faster than a rabbit running south"}, {-3, 5, true}, 1500, true},
        TChainCase{{"dog running away does not chain"}, {-1, -1000000000, false}, 300, false}),
    testing::ByName());

// A standing rabbit and a dog running away: the map takes a start's verdict from the start
// mirrored across the rabbit's diagonal where there is one. Every eighth start at full resolution
// against the chase run whole (the mirror of such a start is one too), and where the mirror is
// known at all.
struct TMirrorCase : testing::TNamedCase {
  TChaseSettings Settings;
  int32_t MaxSteps;
  bool Mirrors;  // whether the settings have the symmetry
};

class MirroredMapTest : public ::testing::TestWithParam<TMirrorCase> {};

TEST_P(MirroredMapTest, MatchesTheWholeRunFromEveryEighthStart) {
  const TMirrorCase& c = GetParam();
  const TFastChase chase(c.Settings);
  // The start at (100, 20) has e = (-444, -468); its mirror has e = (-468, -444).
  EXPECT_EQ(chase.MirroredStart({100, 20}).has_value(), c.Mirrors);
  if (c.Mirrors) {
    EXPECT_EQ(chase.MirroredStart({100, 20}), (TPoint{76, 44}));
  }
  const TOutcomeMap map =
      ComputeOutcomeMap(c.Settings, kFieldWidth, kFieldHeight, 1, c.MaxSteps, 6);
  int64_t steps = 0;
  for (const TChaseVerdict& cell : map.Cells) steps += cell.Steps;
  EXPECT_EQ(map.ChaseSteps, steps);
  ExpectEveryEighthStartAsTheWholeRun(c.Settings, c.MaxSteps,
                                      [&](TPoint start) { return map.At(start.X, start.Y); });
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MirroredMapTest,
    ::testing::Values(
        TMirrorCase{{"dog flies away from a standing rabbit round the far side"},
                    {0, -1000000, false},
                    3500,
                    true},
        TMirrorCase{
            {"hungry dog leaps away from a standing rabbit"}, {0, -1000000000, true}, 300, true},
        TMirrorCase{{"dog creeping away from a standing rabbit"}, {0, -1, false}, 300, true},
        TMirrorCase{
            {"dog running at a standing rabbit is not mirrored"}, {0, 1000, false}, 300, false},
        TMirrorCase{{"dog at the lowest speed is not mirrored"}, {0, kInt32Min, false}, 300, false},
        TMirrorCase{{"dog running away from a moving rabbit is not mirrored"},
                    {1, -1000000, false},
                    300,
                    false}),
    testing::ByName());

// The chain driven start by start on one thread, so that each cell's own way to its end is seen:
// a catch taken from another start's record lands on the step of the whole run's catch, and a
// step limit one short of it leaves that chase to the rabbit's path.
class ChainedCatchTest : public ::testing::Test {
 protected:
  struct TCell {
    TChaseVerdict Verdict;
    bool Chained = false;
  };

  // Every start of the field's grid at the given step, row by row, each publishing its record.
  static std::vector<TCell> FollowAll(const TChaseSettings& s, int32_t step, int32_t maxSteps) {
    TOutcomeMap layout;
    LayOutStarts(layout, kFieldWidth, kFieldHeight, step);
    TChainBoard board(layout);
    const TFastChase chase(s);
    std::vector<TCell> cells;
    for (int32_t row = 0; row < layout.Rows; ++row) {
      for (int32_t column = 0; column < layout.Columns; ++column) {
        TChainLink link{&board};
        const TChaseVerdict verdict = chase.Follow({column * step, row * step}, maxSteps, &link);
        board.Publish(column, row, link.Record);
        cells.push_back({verdict, link.Chained});
      }
    }
    return cells;
  }
};

TEST_F(ChainedCatchTest, ChainedCatchesLandOnTheWholeRunsStepAndNoLater) {
  const TChaseSettings s{-1, 1000000000, false};
  constexpr int32_t kStep = 3;
  const int32_t columns = (kFieldWidth + kStep - 1) / kStep;
  const std::vector<TCell> cells = FollowAll(s, kStep, 400);
  int checked = 0;
  for (size_t i = 0; i < cells.size() && checked < 3; ++i) {
    const TCell& cell = cells[i];
    if (!cell.Chained || !cell.Verdict.Outcome || *cell.Verdict.Outcome != coTagged) continue;
    const TPoint start{static_cast<int32_t>(i % columns) * kStep,
                       static_cast<int32_t>(i / columns) * kStep};
    SCOPED_TRACE("start " + std::to_string(start.X) + "," + std::to_string(start.Y));
    EXPECT_EQ(cell.Verdict, ChaseFromStart(s, start, 400));
    for (const int32_t limit : {cell.Verdict.Steps, cell.Verdict.Steps - 1}) {
      const TChaseVerdict whole = ChaseFromStart(s, start, limit);
      EXPECT_EQ(FollowAll(s, kStep, limit)[i].Verdict, whole) << "limit " << limit;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 3) << "too few chained catches to check";
}

// The whole map does not depend on how many threads share it.
TEST(FastChaseMap, SameCellsOnOneThreadAndOnMany) {
  const TChaseSettings s{-2, 3, true};
  const TOutcomeMap one = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 23, 20000, 1);
  const TOutcomeMap many = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 23, 20000, 7);
  EXPECT_EQ(one.Threads, 1);
  EXPECT_EQ(many.Threads, 7);
  EXPECT_EQ(one.Cells, many.Cells);
  EXPECT_EQ(one.ChaseSteps, many.ChaseSteps);
}

// Nor when most cells take their end from records other threads publish, at whatever moment.
TEST(FastChaseMap, SameChainedCellsOnOneThreadAndOnMany) {
  const TChaseSettings s{-1, 1000000000, false};
  const TOutcomeMap one = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 1, 1500, 1);
  const TOutcomeMap many = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 1, 1500, 15);
  EXPECT_GT(one.ChainedCells, one.Cells.size() / 2);
  EXPECT_GT(many.ChainedCells, 0);
  EXPECT_EQ(one.Cells, many.Cells);
  EXPECT_EQ(one.ChaseSteps, many.ChaseSteps);
}

}  // namespace
}  // namespace corvane
