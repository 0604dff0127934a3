// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab's outcome map: each cell is the chase from its start, the designed map is the
// designed rules' map, disagreements are counted, and the map can be cancelled.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

#include "LabChase.h"
#include "LabFixtures.h"
#include "LabMap.h"
#include "NamedCase.h"
#include "OutcomeMap.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

TMapOutcome Expected(const TLabChase& c) {
  return MapOutcomeOf(c.Outcome());
}

struct TMapRow : TNamedCase {
  TLabSettings Settings;
  TPoint RabbitAt = {kDesignedRabbit.Left, kDesignedRabbit.Top};
  TPoint HoleAt = {kDesignedHole.Left, kDesignedHole.Top};
};

// The designed field with the rabbit and the hole at the row's places, the dog at `dogAt`.
TChaseField FieldOf(const TMapRow& row, TPoint dogAt) {
  TChaseField f = FieldAtStart(dogAt);
  f.Rabbit.Left = row.RabbitAt.X;
  f.Rabbit.Top = row.RabbitAt.Y;
  f.Hole.Left = row.HoleAt.X;
  f.Hole.Top = row.HoleAt.Y;
  return f;
}

class MapCellIsTheChase : public ::testing::TestWithParam<TMapRow> {};

// The map's own loop (in place, with its own cycle watch) must end every chase where the
// recorded chase ends it.
TEST_P(MapCellIsTheChase, SameOutcomeAndStepsAsTheRecordedChase) {
  const TLabSettings& s = GetParam().Settings;
  const TLabMap map =
      ComputeLabMap(s, FieldOf(GetParam(), {0, 0}), kFieldWidth, kFieldHeight, 40, 5000, 4);
  ASSERT_FALSE(map.Cancelled);
  int64_t differing = 0;
  for (int32_t row = 0; row < map.Rows; ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      const TLabMapCell& cell = map.At(column, row);
      TLabChase chase(s, FieldOf(GetParam(), {column * 40, row * 40}), 5000);
      chase.RunToEnd();
      SCOPED_TRACE(::testing::Message() << "start " << column * 40 << "," << row * 40);
      EXPECT_EQ(cell.Outcome, Expected(chase));
      // A cycle too: both name its cycle step.
      EXPECT_EQ(cell.Steps, chase.Steps());
      if (Differs(cell)) ++differing;
    }
  }
  EXPECT_EQ(map.DifferingCells, differing);
}

TLabSettings Make(TPursuitLaw law, TRabbitPath path, TStepRounding rounding, int32_t rabbit,
                  int32_t dog) {
  TLabSettings s;
  s.Law = law;
  s.Path = path;
  s.Rounding = rounding;
  s.RabbitSpeed = rabbit;
  s.DogSpeed = dog;
  s.HeadingDeg = 30;
  s.LeadAngleDeg = 15;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MapCellIsTheChase,
    ::testing::Values(
        TMapRow{{"designed chase"}, TLabSettings{}},
        TMapRow{{"pronav on a line rounded"},
                Make(TPursuitLaw::ProNav, TRabbitPath::Line, TStepRounding::Round, 3, 5)},
        TMapRow{{"lead round a circle carried"},
                Make(TPursuitLaw::Lead, TRabbitPath::Circle, TStepRounding::Carry, 2, 4)},
        TMapRow{{"intercept north exact"},
                Make(TPursuitLaw::Intercept, TRabbitPath::North, TStepRounding::Exact, 4, 5)},
        TMapRow{{"slow truncated dog stalls in cycles"},
                Make(TPursuitLaw::Pure, TRabbitPath::Line, TStepRounding::Truncate, 0, 1)},
        TMapRow{{"fast exact dog swings about a standing rabbit"},
                Make(TPursuitLaw::Pure, TRabbitPath::North, TStepRounding::Exact, 0, 300)},
        // Off the designed field the designed rules' fast loop, which knows only the designed
        // hole, must not be taken, and the rabbit is safe only in the hole.
        TMapRow{{"designed chase with the hole moved west"}, TLabSettings{}, {552, 488}, {300, 56}},
        TMapRow{{"designed chase with the hole moved south on the path"},
                TLabSettings{},
                {552, 488},
                {544, 300}},
        TMapRow{
            {"designed chase with the rabbit dragged west"}, TLabSettings{}, {352, 288}, {544, 56}},
        TMapRow{{"intercept north exact with rabbit and hole moved"},
                Make(TPursuitLaw::Intercept, TRabbitPath::North, TStepRounding::Exact, 4, 5),
                {352, 488},
                {344, 100}}),
    ByName());

// Off the designed field a rabbit on North is safe only in the hole: every chase of the map that
// ends safe ends with the rabbit's centre within the hole's half-height of its centre, and a hole
// on the rabbit's path does take it in.
class SafeOnlyInTheHole : public ::testing::TestWithParam<TMapRow> {};

TEST_P(SafeOnlyInTheHole, EverySafeEndIsInTheHole) {
  const TMapRow& row = GetParam();
  const TPoint hole = ShapeCentre(FieldOf(row, {0, 0}).Hole);
  const double half = kDesignedHole.Height / 2.0;
  int safe = 0;
  for (int32_t y = 0; y < kFieldHeight; y += 60) {
    for (int32_t x = 0; x < kFieldWidth; x += 60) {
      TLabChase chase(row.Settings, FieldOf(row, {x, y}), 5000);
      chase.RunToEnd();
      if (chase.Outcome() != coSafe) continue;
      ++safe;
      const TPoint r = chase.At(chase.Steps()).RabbitCentre;
      EXPECT_LE(std::hypot(r.X - hole.X, r.Y - hole.Y), half)
          << "start " << x << "," << y << ": safe at " << r.X << "," << r.Y << " after "
          << chase.Steps() << " steps";
    }
  }
  if (row.HoleAt.X + kDesignedHole.Width / 2 == row.RabbitAt.X + kDesignedRabbit.Width / 2) {
    EXPECT_GT(safe, 0) << "a hole on the rabbit's path takes it in";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SafeOnlyInTheHole,
    ::testing::Values(
        TMapRow{
            {"designed rules with the rabbit dragged west"}, TLabSettings{}, {352, 288}, {544, 56}},
        TMapRow{{"designed rules with the hole moved south on the path"},
                TLabSettings{},
                {552, 488},
                {544, 300}},
        TMapRow{{"designed rules with rabbit and hole moved together"},
                TLabSettings{},
                {352, 488},
                {344, 400}},
        TMapRow{{"exact pure dog with the rabbit dragged west"},
                Make(TPursuitLaw::Pure, TRabbitPath::North, TStepRounding::Exact, 2, 5),
                {352, 288},
                {544, 56}},
        TMapRow{{"rounded intercept with the hole moved on the path"},
                Make(TPursuitLaw::Intercept, TRabbitPath::North, TStepRounding::Round, 3, 5),
                {352, 488},
                {344, 380}}),
    ByName());

struct TDesignedRow : TNamedCase {
  TChaseSettings Settings;
  int32_t Step = 16;
  int32_t MaxSteps = 20000;
  bool Chains = false;   // whether the designed map chains its cells
  bool Mirrors = false;  // whether it copies cells by the mirror
};

TLabSettings LabOf(const TChaseSettings& designed) {
  TLabSettings s;
  s.RabbitSpeed = designed.RabbitSpeed;
  s.DogSpeed = designed.DogSpeed;
  s.Hungry = designed.Hungry;
  return s;
}

class DesignedLabMap : public ::testing::TestWithParam<TDesignedRow> {};

// On the designed configuration the lab's map runs the designed map's cells, shortcuts across the
// starts included: the same verdict in every cell, and the same shortcuts taken.
TEST_P(DesignedLabMap, IsTheDesignedMapCellForCell) {
  const TDesignedRow& c = GetParam();
  const TLabMap lab = ComputeLabMap(LabOf(c.Settings), FieldAtStart(), kFieldWidth, kFieldHeight,
                                    c.Step, c.MaxSteps, 5);
  const TOutcomeMap model =
      ComputeOutcomeMap(c.Settings, kFieldWidth, kFieldHeight, c.Step, c.MaxSteps, 5);
  ASSERT_EQ(lab.Cells.size(), model.Cells.size());
  for (size_t i = 0; i < lab.Cells.size(); ++i) {
    ASSERT_EQ(lab.Cells[i].Outcome, MapOutcomeOf(model.Cells[i].Outcome)) << "cell " << i;
    ASSERT_EQ(lab.Cells[i].Steps, model.Cells[i].Steps) << "cell " << i;
  }
  EXPECT_EQ(lab.ChaseSteps, model.ChaseSteps);
  EXPECT_EQ(lab.ChainedCells > 0, c.Chains);
  EXPECT_EQ(model.ChainedCells > 0, c.Chains);
  EXPECT_EQ(lab.CopiedCells > 0, c.Mirrors);
}

// The shortcuts the designed map takes across its starts give, in the lab's map, the verdict of
// the chase run whole from every start; a chain or a mirror that reached the wrong start, or a
// record published for the wrong cell, changes cells here.
TEST_P(DesignedLabMap, EveryCellIsTheWholeRun) {
  const TDesignedRow& c = GetParam();
  const TLabMap lab = ComputeLabMap(LabOf(c.Settings), FieldAtStart(), kFieldWidth, kFieldHeight,
                                    c.Step, c.MaxSteps, 5);
  for (int32_t row = 0; row < lab.Rows; ++row) {
    for (int32_t column = 0; column < lab.Columns; ++column) {
      const TPoint start{column * c.Step, row * c.Step};
      const TChaseVerdict whole = ChaseFromStart(c.Settings, start, c.MaxSteps);
      const TLabMapCell& cell = lab.At(column, row);
      ASSERT_EQ(cell.Outcome, MapOutcomeOf(whole.Outcome)) << start.X << "," << start.Y;
      ASSERT_EQ(cell.Steps, whole.Steps) << start.X << "," << start.Y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    SpeedsAndHunger, DesignedLabMap,
    ::testing::Values(
        TDesignedRow{{"default chase"}, {2, 5, false}},
        TDesignedRow{{"hungry fast dog"}, {1, 10, true}},
        TDesignedRow{{"rabbit as fast as the dog"}, {5, 5, false}},
        TDesignedRow{
            {"chain for a fast dog after a rabbit running south"}, {-3, 7, false}, 8, 20000, true},
        TDesignedRow{
            {"hungry chain after a slow rabbit running south"}, {-1, 4, true}, 8, 20000, true},
        TDesignedRow{{"mirror for a dog running from a standing rabbit"},
                     {0, -3, false},
                     8,
                     3000,
                     false,
                     true},
        TDesignedRow{{"hungry mirror for a dog running from a standing rabbit"},
                     {0, -7, true},
                     4,
                     2000,
                     false,
                     true}),
    ByName());

// A rabbit nearly as fast as the dog: the continuous region is an ellipse whose boundary crosses
// the field, and the truncated dog, slower than its speed, loses some chases from inside it.
TEST(LabMap, CountsTheCellsWhereTheDiscreteChaseDisagrees) {
  TLabSettings s;
  s.RabbitSpeed = 4;
  const TLabMap map = ComputeLabMap(s, FieldAtStart(), kFieldWidth, kFieldHeight, 8, 20000, 4);
  const std::optional<TCaptureRegion> region = ContinuousCaptureRegion(s, FieldAtStart());
  ASSERT_TRUE(region.has_value());
  int64_t disagreeing = 0;
  for (int32_t row = 0; row < map.Rows; ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      const TLabMapCell& cell = map.At(column, row);
      const TPoint centre = ShapeCentre(FieldAtStart({column * 8, row * 8}).Dog);
      const bool inside = InsideCaptureRegion(*region, {double(centre.X), double(centre.Y)});
      ASSERT_EQ(cell.Continuous, inside ? TContinuousOutcome::Caught : TContinuousOutcome::Safe);
      if (inside != (cell.Outcome == TMapOutcome::Tagged)) ++disagreeing;
    }
  }
  EXPECT_GT(disagreeing, 0);
  EXPECT_EQ(map.DifferingCells, disagreeing);
  EXPECT_LT(map.DifferingCells, static_cast<int64_t>(map.Cells.size()));
}

TEST(LabMap, ProgressReachesTheWhole) {
  int64_t last = -1;
  int64_t total = 0;
  const TLabMap map = ComputeLabMap(TLabSettings{}, FieldAtStart(), kFieldWidth, kFieldHeight, 20,
                                    5000, 4, [&](int64_t done, int64_t all) {
                                      EXPECT_GE(done, last);
                                      last = done;
                                      total = all;
                                    });
  EXPECT_EQ(total, static_cast<int64_t>(map.Cells.size()));
  EXPECT_EQ(last, total);
  EXPECT_FALSE(map.Cancelled);
}

// A cancel set while the map runs stops it before it is done, on every thread.
TEST(LabMap, CancelStopsTheMapBeforeItIsDone) {
  std::atomic<bool> cancel{false};
  int64_t reported = 0;
  TLabSettings s;
  s.Law = TPursuitLaw::ProNav;
  const TLabMap map = ComputeLabMap(
      s, FieldAtStart(), kFieldWidth, kFieldHeight, 1, 100000, 4,
      [&](int64_t done, int64_t) {
        reported = done;
        cancel = true;
      },
      &cancel);
  EXPECT_TRUE(map.Cancelled);
  EXPECT_GT(reported, 0);
  EXPECT_LT(reported, static_cast<int64_t>(map.Cells.size()));
  // Every thread stops within a row of the cancel: far fewer steps than the whole map's.
  EXPECT_LT(map.ChaseSteps, int64_t{5000000});
}

}  // namespace
}  // namespace corvane::lab
