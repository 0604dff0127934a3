// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A continuous chase whose steps would stay at their floor for ever (a rabbit running round a
// small circle far faster than the dog) stops after its budget of shortened steps, short of the
// time asked for and with its outcome unknown, instead of running for minutes.

#include <gtest/gtest.h>

#include "Continuous.h"
#include "HeadlessChase.h"
#include "Scenarios.h"

namespace corvane::lab {
namespace {

TEST(IntegrationBudget, AFloorBoundChaseStopsShortWithNoOutcome) {
  // The pond, its duck swimming the rim clockwise at a typed extreme speed.
  TScenarioSetup pond = SetUpScenario(TScenario::Pond, {});
  pond.Settings.RabbitSpeed = -2147483;
  const double until = 20000;
  const TContinuousChase c = IntegrateContinuous(pond.Settings, pond.Field, until);
  EXPECT_EQ(c.Outcome, TContinuousOutcome::NeverEnds);
  EXPECT_FALSE(c.CaptureTime);
  ASSERT_FALSE(c.Dog.empty());
  EXPECT_LT(double(c.Dog.size()), until);
}

// The budget leaves the ordinary chases alone: a faster dog still catches a circling rabbit, its
// last steps shortened as it closes in.
TEST(IntegrationBudget, AnOrdinaryChaseStillEnds) {
  TLabSettings s;
  s.Path = TRabbitPath::Circle;
  const TContinuousChase c = IntegrateContinuous(s, FieldAtStart(), 3000);
  EXPECT_EQ(c.Outcome, TContinuousOutcome::Caught);
  EXPECT_TRUE(c.CaptureTime);
}

}  // namespace
}  // namespace corvane::lab
