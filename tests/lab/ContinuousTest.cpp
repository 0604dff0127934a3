// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The continuous references: the integration against the closed forms and the published pursuit
// curve, the intercept against the pure pursuit, and the capture region against the integration.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Continuous.h"
#include "LabFixtures.h"
#include "NamedCase.h"
#include "RabbitPath.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using testing::FieldWithDogCentre;

// One chase on a straight path. DogCentre is the middle of the dog, not its top left corner,
// because the test places it through FieldWithDogCentre.
struct TClosedFormRow : TNamedCase {
  TPursuitLaw Law;
  TRabbitPath Path;
  double Heading;
  TPoint DogCentre;
  int32_t RabbitSpeed, DogSpeed;
};

// Checks the integration and the closed form against each other, so an error in either one shows
// as a gap between two results reached by different ways.
class IntegrationMatchesClosedForm : public ::testing::TestWithParam<TClosedFormRow> {};

TEST_P(IntegrationMatchesClosedForm, CaptureTimeWithinTheStatedBound) {
  const TClosedFormRow& row = GetParam();
  TLabSettings s;
  s.Law = row.Law;
  s.Path = row.Path;
  s.HeadingDeg = row.Heading;
  s.RabbitSpeed = row.RabbitSpeed;
  s.DogSpeed = row.DogSpeed;
  TChaseField f = FieldWithDogCentre(row.DogCentre);
  f.Hole.Top = -1000000;  // the closed forms know no hole
  // A row is usable only if the closed form gives a time for it; a row without a capture fails at
  // the assertion below rather than being skipped.
  const std::optional<double> closed = ClosedFormCaptureTime(s, f);
  ASSERT_TRUE(closed.has_value());
  // The limit of 10000 steps has to lie beyond each row's capture, or the integration stops
  // without a CaptureTime.
  const TContinuousChase c = IntegrateContinuous(s, f, 10000);
  ASSERT_TRUE(c.CaptureTime.has_value());
  EXPECT_NEAR(*c.CaptureTime, *closed, kIntegrationErrorBound);
  const TPlanePoint at = RabbitAt(s, f, *closed);
  // The place may be off by more than the time. An error of e in the time moves the rabbit by its
  // speed times e along its path, and one more bound is left for the place itself. At speed 9 the
  // tolerance is ten times kIntegrationErrorBound, at speed 2 three times.
  EXPECT_NEAR(c.CaptureAt.X, at.X, kIntegrationErrorBound * (1 + std::abs(row.RabbitSpeed)));
  EXPECT_NEAR(c.CaptureAt.Y, at.Y, kIntegrationErrorBound * (1 + std::abs(row.RabbitSpeed)));
}

// The rows under the pure law all have a dog faster than the rabbit. A rabbit faster than the dog
// appears just under the intercept law, where the dog can still meet it because the rabbit's own
// run closes the distance.
INSTANTIATE_TEST_SUITE_P(
    StraightPaths, IntegrationMatchesClosedForm,
    ::testing::Values(TClosedFormRow{{"pure north from the designed start"},
                                     TPursuitLaw::Pure,
                                     TRabbitPath::North,
                                     0,
                                     {84, 508},
                                     2,
                                     5},
                      TClosedFormRow{{"pure north from ahead of the rabbit"},
                                     TPursuitLaw::Pure,
                                     TRabbitPath::North,
                                     0,
                                     {400, 20},
                                     3,
                                     4},
                      TClosedFormRow{{"pure on a line heading 225 away from the dog"},
                                     TPursuitLaw::Pure,
                                     TRabbitPath::Line,
                                     225,
                                     {84, 508},
                                     4,
                                     9},
                      TClosedFormRow{{"pure after a rabbit running straight at it"},
                                     TPursuitLaw::Pure,
                                     TRabbitPath::Line,
                                     270,
                                     {84, 508},
                                     2,
                                     5},
                      TClosedFormRow{{"pure with a fast dog barely slower"},
                                     TPursuitLaw::Pure,
                                     TRabbitPath::Line,
                                     100,
                                     {300, 100},
                                     9,
                                     10},
                      TClosedFormRow{{"intercept north from the designed start"},
                                     TPursuitLaw::Intercept,
                                     TRabbitPath::North,
                                     0,
                                     {84, 508},
                                     2,
                                     5},
                      TClosedFormRow{{"intercept on a line heading 135"},
                                     TPursuitLaw::Intercept,
                                     TRabbitPath::Line,
                                     135,
                                     {20, 30},
                                     3,
                                     7},
                      TClosedFormRow{{"intercept of a faster rabbit running at the dog"},
                                     TPursuitLaw::Intercept,
                                     TRabbitPath::Line,
                                     270,
                                     {84, 508},
                                     6,
                                     3},
                      // The two close at 12 pixels a step: a whole step of the integration
                      // would carry the rabbit past the dog.
                      TClosedFormRow{{"intercept of a much faster rabbit crossing the dogs path"},
                                     TPursuitLaw::Intercept,
                                     TRabbitPath::Line,
                                     270,
                                     {20, 320},
                                     9,
                                     3},
                      TClosedFormRow{{"pure after a rabbit running across from far off"},
                                     TPursuitLaw::Pure,
                                     TRabbitPath::Line,
                                     270,
                                     {20, 320},
                                     4,
                                     10}),
    ByName());

// The classic pursuit curve: dog at the origin, rabbit starting at (A, 0) and running at right
// angles to the line between them, k = vr / vd < 1: the dog catches it after
// A vd / (vd^2 - vr^2) (the capture time of the pursuit curve in Bouguer's problem, as derived
// in P. J. Nahin, "Chases and Escapes", Princeton University Press, 2007, chapter 1).
struct TCurveRow : TNamedCase {
  // Distance in pixels from the dog east to the rabbit. It must be a whole number, since the test
  // cuts it to an int32_t to place the rabbit.
  double A;
  int32_t RabbitSpeed, DogSpeed;
};

class ClassicPursuitCurve : public ::testing::TestWithParam<TCurveRow> {};

TEST_P(ClassicPursuitCurve, CaughtAfterThePublishedTime) {
  const TCurveRow& row = GetParam();
  // For A = 400 and speeds 2 and 5 this is 400 * 5 / (25 - 4) = 2000 / 21, about 95.24 steps. For
  // a standing rabbit it shrinks to A / vd: 250 * 4 / 16 = 62.5. The casts make the squares and
  // their difference doubles, so no integer arithmetic enters the quotient.
  const double published = row.A * row.DogSpeed /
                           (static_cast<double>(row.DogSpeed) * row.DogSpeed -
                            static_cast<double>(row.RabbitSpeed) * row.RabbitSpeed);
  TLabSettings s;
  s.Path = TRabbitPath::Line;
  s.HeadingDeg = 0;  // north, at right angles to the dog's line of sight due east
  s.RabbitSpeed = row.RabbitSpeed;
  s.DogSpeed = row.DogSpeed;
  TChaseField f = FieldWithDogCentre({100, 500});
  // The field stores the rabbit's top left corner while the curve speaks of centres, so half the
  // size is taken off. With A = 400 the centre lands on (500, 500), level with the dog at (100,
  // 500).
  f.Rabbit.Left = 100 + static_cast<int32_t>(row.A) - f.Rabbit.Width / 2;
  f.Rabbit.Top = 500 - f.Rabbit.Height / 2;
  f.Hole.Top = -1000000;
  // Guards the setup: if halving the rabbit's size or cutting A to a whole number moved the
  // centre, the published time would belong to another chase.
  ASSERT_EQ(RabbitStart(f).X - 100, row.A);
  ASSERT_EQ(RabbitStart(f).Y, 500);
  // Two formulas for the same time may differ by rounding alone, hence 1e-9. The integration below
  // gets its own wider bound, so a failure tells which of the two is wrong.
  EXPECT_NEAR(*ClosedFormCaptureTime(s, f), published, 1e-9);
  const TContinuousChase c = IntegrateContinuous(s, f, 10000);
  ASSERT_TRUE(c.CaptureTime.has_value());
  EXPECT_NEAR(*c.CaptureTime, published, kIntegrationErrorBound);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, ClassicPursuitCurve,
    ::testing::Values(TCurveRow{{"k of two fifths"}, 400, 2, 5},
                      TCurveRow{{"k of one half"}, 300, 3, 6},
                      TCurveRow{{"k of nine tenths swings wide"}, 200, 9, 10},
                      TCurveRow{{"standing rabbit is run down straight"}, 250, 0, 4}),
    ByName());

// Heading for the meeting point never takes longer than heading for the rabbit.
TEST(InterceptCaptureTime, NeverLongerThanPurePursuit) {
  int compared = 0;
  for (int32_t vd = 1; vd <= 10; ++vd) {
    for (int32_t vr = -10; vr <= 10; ++vr) {
      for (int eighth = 0; eighth < 8; ++eighth) {
        const double heading = 45.0 * eighth;
        for (TPoint dog : {TPoint{0, 0}, TPoint{300, 250}, TPoint{600, 600}, TPoint{564, 700}}) {
          TLabSettings s;
          s.Path = TRabbitPath::Line;
          s.HeadingDeg = heading;
          s.RabbitSpeed = vr;
          s.DogSpeed = vd;
          const TPursuitStart p = *StraightStart(s, FieldWithDogCentre(dog));
          const std::optional<double> pure = PureCaptureTime(p);
          const std::optional<double> intercept = InterceptCaptureTime(p);
          if (!pure) continue;
          ASSERT_TRUE(intercept.has_value()) << vd << " " << vr << " " << heading;
          EXPECT_LE(*intercept, *pure + 1e-9) << vd << " " << vr << " " << heading;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 1000);
}

// A dog of no or negative speed under either law: the closed form must say what the integrated
// chase does, and so must the outcome the map, the table and the comparison read.
struct TBackwardRow : TNamedCase {
  TPursuitLaw Law;
  TRabbitPath Path;
  double Heading;
  TPoint DogCentre;
  int32_t RabbitSpeed, DogSpeed;
  bool Caught;
};

class BackwardDog : public ::testing::TestWithParam<TBackwardRow> {};

TEST_P(BackwardDog, ClosedFormAgreesWithTheIntegration) {
  const TBackwardRow& row = GetParam();
  TLabSettings s;
  s.Law = row.Law;
  s.Path = row.Path;
  s.HeadingDeg = row.Heading;
  s.RabbitSpeed = row.RabbitSpeed;
  s.DogSpeed = row.DogSpeed;
  TChaseField f = FieldWithDogCentre(row.DogCentre);
  f.Hole.Top = -1000000;  // the closed forms know no hole
  constexpr double kUntil = 3000;
  const std::optional<double> closed = ClosedFormCaptureTime(s, f);
  const TContinuousChase c = IntegrateContinuous(s, f, kUntil);
  ASSERT_EQ(c.CaptureTime.has_value(), row.Caught);
  ASSERT_EQ(closed.has_value(), row.Caught);
  if (row.Caught) {
    EXPECT_NEAR(*closed, *c.CaptureTime, kIntegrationErrorBound);
  }
  EXPECT_EQ(ContinuousOutcome(s, f, kUntil, kIntegrationStep), c.Outcome);
}

// The designed rabbit's centre is (564, 508); a dog straight north of it lies on its path.
INSTANTIATE_TEST_SUITE_P(
    LawsAndPaths, BackwardDog,
    ::testing::Values(TBackwardRow{{"intercept running from the designed rabbit"},
                                   TPursuitLaw::Intercept,
                                   TRabbitPath::North,
                                   0,
                                   {84, 508},
                                   2,
                                   -5,
                                   false},
                      TBackwardRow{{"intercept running from a standing rabbit"},
                                   TPursuitLaw::Intercept,
                                   TRabbitPath::North,
                                   0,
                                   {84, 508},
                                   0,
                                   -3,
                                   false},
                      TBackwardRow{{"intercept running from a rabbit crossing its path"},
                                   TPursuitLaw::Intercept,
                                   TRabbitPath::Line,
                                   135,
                                   {300, 250},
                                   6,
                                   -2,
                                   false},
                      TBackwardRow{{"intercept standing while the rabbit runs by"},
                                   TPursuitLaw::Intercept,
                                   TRabbitPath::North,
                                   0,
                                   {84, 508},
                                   2,
                                   0,
                                   false},
                      TBackwardRow{{"intercept run down by a faster rabbit running straight at it"},
                                   TPursuitLaw::Intercept,
                                   TRabbitPath::North,
                                   0,
                                   {564, 208},
                                   5,
                                   -2,
                                   true},
                      TBackwardRow{{"pure running from the designed rabbit"},
                                   TPursuitLaw::Pure,
                                   TRabbitPath::North,
                                   0,
                                   {84, 508},
                                   2,
                                   -5,
                                   false},
                      TBackwardRow{{"pure run down by a faster rabbit running straight at it"},
                                   TPursuitLaw::Pure,
                                   TRabbitPath::North,
                                   0,
                                   {564, 208},
                                   5,
                                   -2,
                                   true}),
    ByName());

// Starts a little inside and a little outside the capture region's boundary, on rays about its
// centre: the integrated chase must be caught from the first and not from the second.
struct TRegionRow : TNamedCase {
  TPursuitLaw Law;
  int32_t RabbitSpeed, DogSpeed;
  std::optional<TPoint> HoleAt;  // the hole moved off the designed field, onto the rabbit's path
};

// The designed field with the dog's centre at `centre` and the row's hole.
TChaseField RegionField(const TRegionRow& row, TPoint centre) {
  TChaseField f = FieldWithDogCentre(centre);
  if (row.HoleAt) {
    f.Hole.Left = row.HoleAt->X;
    f.Hole.Top = row.HoleAt->Y;
  }
  return f;
}

class CaptureRegionBoundary : public ::testing::TestWithParam<TRegionRow> {};

TEST_P(CaptureRegionBoundary, IntegrationAgreesInsideAndOutside) {
  const TRegionRow& row = GetParam();
  TLabSettings s;
  s.Law = row.Law;
  s.RabbitSpeed = row.RabbitSpeed;
  s.DogSpeed = row.DogSpeed;
  const TChaseField field = RegionField(row, {0, 0});
  const std::optional<TCaptureRegion> region = ContinuousCaptureRegion(s, field);
  ASSERT_TRUE(region.has_value());
  EXPECT_EQ(region->IsCircle, row.Law == TPursuitLaw::Intercept);
  if (row.HoleAt) {
    // Off the designed field the rabbit is safe where its centre enters the hole, from the south.
    const TPoint hole = ShapeCentre(field.Hole);
    EXPECT_DOUBLE_EQ(region->Centre.X, hole.X);
    EXPECT_DOUBLE_EQ(region->Centre.Y, hole.Y + field.Hole.Height / 2.0);
  }
  int checked = 0;
  for (int turn = 0; turn < 24; ++turn) {
    const double angle = 15.0 * turn;
    const double a = angle * std::numbers::pi / 180;
    for (double scale : {0.96, 1.04}) {
      const TPoint centre{static_cast<int32_t>(std::lround(
                              region->Centre.X + scale * region->SemiAcross * std::cos(a))),
                          static_cast<int32_t>(std::lround(
                              region->Centre.Y + scale * region->SemiAlong * std::sin(a)))};
      const TChaseField f = RegionField(row, centre);
      const bool inside = InsideCaptureRegion(*region, {double(centre.X), double(centre.Y)});
      ASSERT_EQ(inside, scale < 1) << "the rounded start crossed the boundary";
      const TContinuousChase c = IntegrateContinuous(s, f, 100000);
      EXPECT_EQ(c.Outcome, inside ? TContinuousOutcome::Caught : TContinuousOutcome::Safe)
          << "start " << centre.X << "," << centre.Y << " at " << angle << " degrees";
      EXPECT_EQ(ContinuousOutcome(s, f, 100000, kIntegrationStep), c.Outcome);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 48);
}

INSTANTIATE_TEST_SUITE_P(
    Laws, CaptureRegionBoundary,
    ::testing::Values(
        TRegionRow{{"pure ellipse of the designed speeds"}, TPursuitLaw::Pure, 2, 5, {}},
        TRegionRow{{"pure ellipse of a nearly as fast rabbit"}, TPursuitLaw::Pure, 4, 5, {}},
        TRegionRow{{"intercept circle of the designed speeds"}, TPursuitLaw::Intercept, 2, 5, {}},
        TRegionRow{{"intercept circle of a slow rabbit"}, TPursuitLaw::Intercept, 1, 3, {}},
        TRegionRow{{"pure ellipse about a hole moved south on the path"},
                   TPursuitLaw::Pure,
                   2,
                   5,
                   TPoint{544, 250}},
        TRegionRow{{"intercept circle about a hole moved south on the path"},
                   TPursuitLaw::Intercept,
                   2,
                   5,
                   TPoint{544, 250}}),
    ByName());

// A hole moved off the rabbit's path never takes it in: there is no region, and the dog that
// outruns it catches it from anywhere, however near the designed hole's line it passes.
TEST(CaptureRegion, NoneForAHoleOffThePath) {
  TLabSettings s;
  TChaseField f = FieldWithDogCentre({84, 508});
  f.Hole.Left = 300;
  EXPECT_FALSE(ContinuousCaptureRegion(s, f).has_value());
  EXPECT_FALSE(StraightSafeTime(s, f).has_value());
  EXPECT_EQ(ContinuousOutcome(s, f, 10000, kIntegrationStep), TContinuousOutcome::Caught);
  EXPECT_EQ(IntegrateContinuous(s, f, 10000).Outcome, TContinuousOutcome::Caught);
}

// Where the region does not apply, none is given, so the map falls back on integration.
TEST(CaptureRegion, OnlyForPureOrInterceptOnNorthWithASlowerMovingRabbit) {
  TLabSettings s;
  // The default settings must qualify, because each copy below changes a single setting and its
  // refusal is put down to that change.
  EXPECT_TRUE(ContinuousCaptureRegion(s, FieldAtStart()).has_value());
  TLabSettings line = s;
  line.Path = TRabbitPath::Line;
  EXPECT_FALSE(ContinuousCaptureRegion(line, FieldAtStart()).has_value());
  TLabSettings pronav = s;
  pronav.Law = TPursuitLaw::ProNav;
  EXPECT_FALSE(ContinuousCaptureRegion(pronav, FieldAtStart()).has_value());
  TLabSettings fast = s;
  fast.RabbitSpeed = 5;
  EXPECT_FALSE(ContinuousCaptureRegion(fast, FieldAtStart()).has_value());
  TLabSettings standing = s;
  standing.RabbitSpeed = 0;
  EXPECT_FALSE(ContinuousCaptureRegion(standing, FieldAtStart()).has_value());
  // A standing rabbit has no region, yet its chase still has an outcome, which the integration
  // finds.
  EXPECT_EQ(ContinuousOutcome(standing, FieldAtStart(), 10000, kIntegrationStep),
            TContinuousOutcome::Caught);
}

// The samples fall on whole steps, the rabbit's on its path.
TEST(IntegrateContinuous, SamplesEveryWholeStepOnTheRabbitsPath) {
  TLabSettings s;
  s.Path = TRabbitPath::Circle;
  s.Law = TPursuitLaw::Lead;
  s.LeadAngleDeg = 30;
  const TChaseField f = FieldAtStart();
  const TContinuousChase c = IntegrateContinuous(s, f, 50);
  // Index k stands for time k in both lists, so a capture part way through a step must not add a
  // sample of its own.
  ASSERT_EQ(c.Dog.size(), c.Rabbit.size());
  ASSERT_GE(c.Dog.size(), 2u);
  for (size_t k = 0; k < c.Rabbit.size(); ++k) {
    const TPlanePoint r = RabbitAt(s, f, static_cast<double>(k));
    EXPECT_DOUBLE_EQ(c.Rabbit[k].X, r.X);
    EXPECT_DOUBLE_EQ(c.Rabbit[k].Y, r.Y);
  }
  // The distance between two samples is a straight line, which cannot be longer than the path run
  // in that step. A leading dog runs a curve, so it may be a little shorter: at a dog speed of 5
  // it must lie above 4.5 and not exceed 5.
  for (size_t k = 1; k < c.Dog.size(); ++k) {
    const double run = std::hypot(c.Dog[k].X - c.Dog[k - 1].X, c.Dog[k].Y - c.Dog[k - 1].Y);
    EXPECT_LE(run, s.DogSpeed + 1e-9) << "the dog ran faster than its speed at step " << k;
    EXPECT_GT(run, s.DogSpeed * 0.9) << "the dog dawdled at step " << k;
  }
}

}  // namespace
}  // namespace corvane::lab

namespace corvane::lab {
namespace {

// The map's adaptive integration against the fine fixed step, over a grid of starts: they may
// part only on a start within a hair of the line between two outcomes, which on this grid of
// 240 starts is at most one or two (1 % leaves room for them).
struct TMapOutcomeRow : corvane::testing::TNamedCase {
  // A row carries no dog speed; the test leaves that at the default of TLabSettings.
  TPursuitLaw Law;
  TRabbitPath Path;
  int32_t RabbitSpeed;
};

class MapOutcomeAgreesWithFineIntegration : public ::testing::TestWithParam<TMapOutcomeRow> {};

TEST_P(MapOutcomeAgreesWithFineIntegration, OnAllButTheBoundarysStarts) {
  const TMapOutcomeRow& row = GetParam();
  TLabSettings s;
  s.Law = row.Law;
  s.Path = row.Path;
  s.RabbitSpeed = row.RabbitSpeed;
  // These are set for all rows, whichever law or path they use, so that a row needs to name just
  // what differs.
  s.HeadingDeg = 60;
  s.LeadAngleDeg = 20;
  s.Centre = TPlanePoint{400, 300};
  s.Radius = 230;
  int cells = 0;
  int differing = 0;
  int caught = 0;
  for (int32_t y = 0; y < kFieldHeight; y += 40) {
    for (int32_t x = 0; x < kFieldWidth; x += 40) {
      // Here the grid point is the dog's top left corner, unlike the centres given to
      // FieldWithDogCentre above.
      const TChaseField f = FieldAtStart({x, y});
      // Both integrations get the same limit of 2000 steps, so a chase that outlasts it is cut off
      // alike in each.
      const TContinuousOutcome fine = ContinuousOutcome(s, f, 2000, kIntegrationStep);
      if (ContinuousMapOutcome(s, f, 2000) != fine) ++differing;
      if (fine == TContinuousOutcome::Caught) ++caught;
      ++cells;
    }
  }
  // The division is in whole numbers: 240 starts allow 240 / 100 = 2 differences, and a grid of
  // fewer than 100 would allow none.
  EXPECT_LE(differing, cells / 100) << "of " << cells;
  // If no start led to a capture, the two could agree without the boundary between outcomes being
  // tried.
  EXPECT_GT(caught, 0) << "no capture to compare";
}

// None of these pairs of law and path has a capture region, so they are cases where the map
// depends on integration.
INSTANTIATE_TEST_SUITE_P(
    Settings, MapOutcomeAgreesWithFineIntegration,
    ::testing::Values(
        TMapOutcomeRow{
            {"pronav after a rabbit on a line"}, TPursuitLaw::ProNav, TRabbitPath::Line, 4},
        TMapOutcomeRow{
            {"lead after a rabbit nearly as fast"}, TPursuitLaw::Lead, TRabbitPath::North, 4},
        TMapOutcomeRow{{"lead round a circle"}, TPursuitLaw::Lead, TRabbitPath::Circle, 2},
        TMapOutcomeRow{
            {"intercept round a circle"}, TPursuitLaw::Intercept, TRabbitPath::Circle, 4},
        TMapOutcomeRow{{"pure round a circle"}, TPursuitLaw::Pure, TRabbitPath::Circle, 4}),
    corvane::testing::ByName());

}  // namespace
}  // namespace corvane::lab
