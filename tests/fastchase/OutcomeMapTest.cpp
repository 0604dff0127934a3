// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "HeadlessChase.h"
#include "NamedCase.h"
#include "OutcomeMap.h"

namespace corvane {
namespace {

struct TMapCase : testing::TNamedCase {
  TChaseSettings Settings;
};

class OutcomeMapTest : public ::testing::TestWithParam<TMapCase> {};

// Every sampled cell of the map against a single chase from the same start with a step limit:
// the same outcome and steps where the chase ends, and no end at all where the map says never.
TEST_P(OutcomeMapTest, CellsAgreeWithSingleChases) {
  const TChaseSettings& s = GetParam().Settings;
  const TOutcomeMap map = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, 37, 5000, 4);
  ASSERT_EQ(map.Columns, 18);
  ASSERT_EQ(map.Rows, 16);
  int64_t steps = 0;
  for (int32_t row = 0; row < map.Rows; ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      const TMapCell& cell = map.At(column, row);
      TChaseField f = FieldAtStart({column * 37, row * 37});
      const TChaseEnd end = RunChase(f, s, 5000);
      steps += cell.Steps;
      SCOPED_TRACE("start " + std::to_string(column * 37) + "," + std::to_string(row * 37));
      if (!cell.Outcome) {
        EXPECT_FALSE(end.Outcome.has_value());
        continue;
      }
      ASSERT_TRUE(end.Outcome.has_value());
      EXPECT_EQ(cell.Outcome, end.Outcome);
      EXPECT_EQ(cell.Steps, end.Steps);
    }
  }
  EXPECT_EQ(map.ChaseSteps, steps);
}

INSTANTIATE_TEST_SUITE_P(Settings, OutcomeMapTest,
                         ::testing::Values(TMapCase{{"default chase"}, {2, 5, false}},
                                           TMapCase{{"hungry slow dog"}, {3, 4, true}},
                                           TMapCase{{"standing rabbit and hungry dog"},
                                                    {0, 5, true}},
                                           TMapCase{{"nothing moves"}, {0, 0, false}},
                                           TMapCase{{"rabbit running south"}, {-2, 3, true}}),
                         testing::ByName());

TEST(OutcomeMap, DesignedStartMatchesTheDesignedChase) {
  const TMapCell cell = ChaseFromStart({2, 5, true}, {64, 488}, 100000);
  EXPECT_EQ(cell.Outcome, coCaught);
  EXPECT_EQ(cell.Steps, 149);
}

TEST(OutcomeMap, StandstillIsFoundAtOnce) {
  const TMapCell cell = ChaseFromStart({0, 0, false}, {64, 488}, 100000);
  EXPECT_FALSE(cell.Outcome.has_value());
  EXPECT_EQ(cell.Steps, 1);
}

}  // namespace
}  // namespace corvane
