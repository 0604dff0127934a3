// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The continuous wall run the Lab charts beside the whole-step one: the man where the whole-step
// man is, the lion at his speed on his radius, meeting him at pi R / (2 v) and not before.

#include <gtest/gtest.h>

#include <cmath>

#include "Lion.h"
#include "Scenarios.h"

namespace corvane::lab {
namespace {

double Apart(TPlanePoint a, TPlanePoint b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

class ContinuousWall : public ::testing::TestWithParam<double> {};

// Both run at the one speed, the lion on the man's radius between him and the centre.
TEST_P(ContinuousWall, LionRunsAtTheMansSpeedOnHisRadius) {
  const double radius = GetParam();
  const double end = WallCaptureTime(radius);
  constexpr double kH = 1e-4;
  for (int i = 0; i < 10; ++i) {
    const double t = (0.05 + 0.1 * i) * end;
    const TWallRun now = ContinuousWallRun(radius, t);
    const TWallRun then = ContinuousWallRun(radius, t + kH);
    EXPECT_NEAR(Apart(now.Man, then.Man) / kH, kLionSpeed, 1e-5) << t;
    EXPECT_NEAR(Apart(now.Lion, then.Lion) / kH, kLionSpeed, 1e-5) << t;
    const double mx = now.Man.X - kSceneCentre.X, my = now.Man.Y - kSceneCentre.Y;
    const double lx = now.Lion.X - kSceneCentre.X, ly = now.Lion.Y - kSceneCentre.Y;
    EXPECT_NEAR(mx * ly - my * lx, 0, 1e-9 * radius * radius) << t;
    EXPECT_GT(mx * lx + my * ly, 0) << t;
    EXPECT_LT(Apart(now.Lion, kSceneCentre), radius) << t;
  }
}

// He is caught at pi R / (2 v) and still a step ahead a step before.
TEST_P(ContinuousWall, MeetsAtTheCaptureTime) {
  const double radius = GetParam();
  const double end = WallCaptureTime(radius);
  const TWallRun met = ContinuousWallRun(radius, end);
  EXPECT_LT(Apart(met.Man, met.Lion), 1e-9 * radius);
  const TWallRun before = ContinuousWallRun(radius, end - 1);
  EXPECT_GT(Apart(before.Man, before.Lion), 0);
  // Held at the catch after it.
  EXPECT_LT(Apart(ContinuousWallRun(radius, 2 * end).Lion, met.Lion), 1e-9 * radius);
}

// The continuous man runs where the whole-step man does, the way he does: a continuous run the
// other way round, or from elsewhere, would chart another chase.
TEST_P(ContinuousWall, ManRunsWhereTheWholeStepManRuns) {
  TLionSetup s;
  s.Radius = GetParam();
  s.Run = TManRun::Wall;
  TLionChase chase(s);
  while (!chase.Ended()) {
    const TWallRun continuous = ContinuousWallRun(s.Radius, double(chase.Steps()));
    ASSERT_LT(Apart(chase.Now()[0], continuous.Man), 1e-6 * s.Radius) << chase.Steps();
    chase.Step();
  }
  // The lion starts at the centre, as the whole-step lion does.
  EXPECT_LT(Apart(ContinuousWallRun(s.Radius, 0).Lion, TLionChase(s).Now()[1]), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Radii, ContinuousWall, ::testing::Values(25.0, 250.0, 800.0));

}  // namespace
}  // namespace corvane::lab
