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

TEST(IdealCapture, HeadOnMeetingIsClosingSpeed) {
  // Pursuer straight ahead on the target's course: they close at vd + vr.
  const std::optional<double> t = IdealCaptureTime({{564, 108}, {564, 508}, {0, -1}, 5, 3});
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(*t, 400.0 / 8.0, 1e-9);
}

}  // namespace
}  // namespace corvane
