// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "NamedCase.h"
#include "PursuitCurve.h"

namespace corvane {
namespace {

struct TPursuitCase : testing::TNamedCase {
  TPlanePoint Pursuer;
  TPlanePoint Target;
  double PursuerSpeed, TargetSpeed;
};

class IdealCaptureTest : public ::testing::TestWithParam<TPursuitCase> {};

// The closed form against the pursuit equations integrated step by step (RK4, h = 0.001): the
// integrated pursuer comes within the distance it covers in one small step at the predicted time.
TEST_P(IdealCaptureTest, FormulaAgreesWithIntegration) {
  const TPursuitCase& c = GetParam();
  const TPursuitStart start{c.Pursuer, c.Target, {0, -1}, c.PursuerSpeed, c.TargetSpeed};
  const std::optional<double> t = IdealCaptureTime(start);
  ASSERT_TRUE(t.has_value());
  const TPursuitPath path = IntegratePursuit(start, 0.001, *t + 50, c.PursuerSpeed * 0.002);
  ASSERT_TRUE(path.Caught) << "the integrated pursuer never closed in";
  EXPECT_NEAR(path.EndTime, *t, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, IdealCaptureTest,
    ::testing::Values(
        TPursuitCase{{"designed start five against two"}, {84, 508}, {564, 508}, 5, 2},
        TPursuitCase{{"designed start ten against two"}, {84, 508}, {564, 508}, 10, 2},
        TPursuitCase{{"nearly equal speeds"}, {84, 508}, {564, 508}, 2.2, 2},
        TPursuitCase{{"standing target"}, {84, 508}, {564, 508}, 5, 0},
        TPursuitCase{{"pursuer ahead of the target"}, {428, 20}, {564, 508}, 5, 2},
        TPursuitCase{{"pursuer right behind the target"}, {564, 600}, {564, 508}, 5, 2},
        TPursuitCase{{"pursuer far to the right"}, {1400, 300}, {564, 508}, 6, 3}),
    testing::ByName());

TEST(IdealCapture, SlowerOrEqualPursuerNeverCatches) {
  EXPECT_FALSE(IdealCaptureTime({{84, 508}, {564, 508}, {0, -1}, 2, 2}).has_value());
  EXPECT_FALSE(IdealCaptureTime({{84, 508}, {564, 508}, {0, -1}, 2, 5}).has_value());
  const TPursuitPath path = IntegratePursuit({{84, 508}, {564, 508}, {0, -1}, 2, 2}, 0.01, 500, 1);
  EXPECT_FALSE(path.Caught);
}

struct TSignedSpeedsCase : testing::TNamedCase {
  TPlanePoint Pursuer;
  double PursuerSpeed, TargetSpeed;
};

class IdealSignedSpeedsTest : public ::testing::TestWithParam<TSignedSpeedsCase> {};

// Against the target at 564,508 on a northward course, whose speed may be negative (it runs
// south): the closed form's verdict and time agree with the pursuit integrated for long enough
// to see any capture the closed form misses.
TEST_P(IdealSignedSpeedsTest, VerdictAgreesWithIntegration) {
  const TSignedSpeedsCase& c = GetParam();
  const TPursuitStart start{c.Pursuer, {564, 508}, {0, -1}, c.PursuerSpeed, c.TargetSpeed};
  const std::optional<double> t = IdealCaptureTime(start);
  const TPursuitPath path = IntegratePursuit(start, 0.01, 3000, 0.1, 100);
  ASSERT_EQ(t.has_value(), path.Caught)
      << (t ? "the formula catches at " + std::to_string(*t) : "the formula never catches");
  if (t) {
    EXPECT_GT(*t, 0);
    EXPECT_NEAR(path.EndTime, *t, 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, IdealSignedSpeedsTest,
    ::testing::Values(
        TSignedSpeedsCase{{"rabbit running south faster than the dog"}, {84, 508}, 2, -5},
        TSignedSpeedsCase{{"rabbit running south as fast as the dog"}, {84, 508}, 3, -3},
        TSignedSpeedsCase{{"dog faster than a rabbit running south"}, {84, 508}, 5, -2},
        TSignedSpeedsCase{{"rabbit running south away from a dog above it"}, {428, 20}, 5, -2},
        TSignedSpeedsCase{{"rabbit running south towards a dog below it"}, {428, 900}, 5, -2},
        TSignedSpeedsCase{{"dog running away from a slower rabbit"}, {84, 508}, -5, 2},
        TSignedSpeedsCase{{"dog running away from a rabbit running south"}, {84, 508}, -5, -2},
        TSignedSpeedsCase{{"rabbit running south onto a dog below"}, {564, 900}, 2, -5},
        TSignedSpeedsCase{{"rabbit running south onto a fleeing dog"}, {564, 900}, -2, -5},
        TSignedSpeedsCase{{"fleeing dog outruns a rabbit running at it"}, {564, 900}, -5, -2},
        TSignedSpeedsCase{{"equal speeds head on"}, {564, 108}, 3, 3},
        TSignedSpeedsCase{{"dog standing ahead of the rabbit"}, {564, 108}, 0, 4}),
    testing::ByName());

TEST(IdealCapture, HeadOnMeetingIsClosingSpeed) {
  // Pursuer straight ahead on the target's course: they close at vd + vr.
  const std::optional<double> t = IdealCaptureTime({{564, 108}, {564, 508}, {0, -1}, 5, 3});
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(*t, 400.0 / 8.0, 1e-9);
}

}  // namespace
}  // namespace corvane
