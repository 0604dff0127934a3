// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "DesignedChases.h"
#include "HeadlessChase.h"

namespace corvane {
namespace {

using testing::TWholeChase;

class WholeChaseTest : public ::testing::TestWithParam<TWholeChase> {};

TEST_P(WholeChaseTest, EndsWhereExpected) {
  const TWholeChase& c = GetParam();
  TChaseField f = FieldAtStart({c.DogLeft, c.DogTop});
  const TChaseEnd end = RunChase(f, {c.RabbitSpeed, c.DogSpeed, c.Hungry}, 100000);
  ASSERT_TRUE(end.Outcome.has_value());
  EXPECT_EQ(ChaseOutcomeName(*end.Outcome), c.Outcome);
  EXPECT_EQ(end.Steps, c.Steps);
  if (c.Distance >= 0) {
    EXPECT_EQ(end.Distance, c.Distance);
  }
  EXPECT_EQ(f.DogCentre, (TPoint{c.DogCx, c.DogCy}));
  EXPECT_EQ(f.Rabbit.Left, c.RabbitLeft);
  EXPECT_EQ(f.Rabbit.Top, c.RabbitTop);
}

INSTANTIATE_TEST_SUITE_P(DesignedField, WholeChaseTest,
                         ::testing::ValuesIn(testing::DesignedChases()), testing::ByName());

// The hungry dog from (408, 0) comes within 2 pixels at step 84 and then lands on alternate sides
// of the rabbit, always at rounded distance 2, never within the threshold of 1.
TEST(WholeChase, HungryDogSwingsPastAtDistanceTwo) {
  TChaseField f = FieldAtStart({408, 0});
  TPoint at84{};
  bool alwaysTwo = true;
  int64_t sideChanges = 0;
  int32_t lastSide = 0;
  RunChase(f, {2, 5, true}, 100000,
           [&](int64_t step, const TChaseStepResult& r, const TChaseField& field) {
             if (step == 84) at84 = field.DogCentre;
             if (step < 84) return;
             alwaysTwo = alwaysTwo && r.Distance == 2;
             const int32_t side = field.DogCentre.X < r.RabbitCentre.X ? -1 : 1;
             if (lastSide != 0 && side != lastSide) ++sideChanges;
             lastSide = side;
           });
  EXPECT_EQ(at84, (TPoint{562, 339}));
  EXPECT_TRUE(alwaysTwo);
  EXPECT_EQ(sideChanges, 213 - 84);
}

}  // namespace
}  // namespace corvane
