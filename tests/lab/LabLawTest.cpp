// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each law and rounding of the discrete chase against the continuous chase of the same law.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Continuous.h"
#include "DesignedChases.h"
#include "LabChase.h"
#include "LabFixtures.h"
#include "PursuitLaws.h"
#include "RabbitPath.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using testing::Describe;

// The designed catch distance: a dog not hungry tags the rabbit under half the two widths.
// Whole pixels, as the designed rule halves the widths.
constexpr int32_t kTagPixels = (kDesignedDog.Width + kDesignedRabbit.Width) / 2;
constexpr double kTagDistance = kTagPixels;

struct TLawRow : TNamedCase {
  TLabSettings Settings;
  TPoint DogAt;
};

std::vector<TLawRow> FloatingRows() {
  struct TPathCase {
    const char* Name;
    TRabbitPath Path;
    double Heading;
  };
  struct TStart {
    const char* Name;
    TPoint At;
  };
  std::vector<TLawRow> rows;
  for (TPursuitLaw law : AllLaws()) {
    for (TStepRounding rounding : {TStepRounding::Carry, TStepRounding::Exact}) {
      for (const TPathCase& p : {TPathCase{"north", TRabbitPath::North, 0},
                                 TPathCase{"line heading 60", TRabbitPath::Line, 60},
                                 TPathCase{"line heading 250", TRabbitPath::Line, 250},
                                 TPathCase{"circle", TRabbitPath::Circle, 0}}) {
        for (const TStart& at :
             {TStart{"designed start", {64, 488}}, TStart{"top of the field", {300, 0}},
              TStart{"close below", {600, 560}}}) {
          TLawRow row;
          row.Settings.Law = law;
          row.Settings.Rounding = rounding;
          row.Settings.Path = p.Path;
          row.Settings.HeadingDeg = p.Heading;
          row.Settings.LeadAngleDeg = 20;
          row.DogAt = at.At;
          row.Name = std::string(LawName(law)) + " " + std::string(RoundingName(rounding)) + " " +
                     p.Name + " from the " + at.Name;
          rows.push_back(row);
        }
      }
    }
  }
  return rows;
}

class FloatingRoundingEndsWithContinuous : public ::testing::TestWithParam<TLawRow> {};

// A chase can end only at a whole step, so the discrete end is "within a step" of the continuous
// time T to the catch distance when it falls in the step that holds T or in one of its two
// neighbours: the discrete chase is the continuous law taken one whole step at a time, and its
// error over a chase of a few hundred pixels stays under a step.
TEST_P(FloatingRoundingEndsWithContinuous, EndsWithinAStepOfTheContinuousTag) {
  const TLawRow& row = GetParam();
  const TChaseField f = FieldAtStart(row.DogAt);
  TLabChase discrete(row.Settings, f, 100000);
  discrete.RunToEnd();
  ASSERT_EQ(discrete.Outcome(), coTagged) << Describe(row.Settings);
  const TContinuousChase continuous = IntegrateContinuous(row.Settings, f, 100000, kTagDistance);
  ASSERT_EQ(continuous.Outcome, TContinuousOutcome::Caught);
  const double stepOfT = std::ceil(*continuous.CaptureTime);
  EXPECT_LE(std::abs(static_cast<double>(discrete.Steps()) - stepOfT), 1)
      << "discrete " << discrete.Steps() << " steps, continuous " << *continuous.CaptureTime;
}

INSTANTIATE_TEST_SUITE_P(LawsPathsStarts, FloatingRoundingEndsWithContinuous,
                         ::testing::ValuesIn(FloatingRows()), ByName());

// Truncation cuts every step short, so the truncated dog is slower than the exact one: no fewer
// steps to the same end, and a mean step well below its speed (measured from the designed start
// with the rabbit at 2, pure: 0, 1.21, 2.23, 4.23 and 9.16 for speeds 1, 2, 3, 5 and 10). A law
// that holds its heading, as the intercept does, is cut the same way every step and may lose
// less, but never under a tenth of a pixel here.
struct TSpeedRow : TNamedCase {
  int32_t DogSpeed;
};

class TruncationIsSlower : public ::testing::TestWithParam<TSpeedRow> {};

TEST_P(TruncationIsSlower, TakesNoFewerStepsWithShorterOnes) {
  const int32_t speed = GetParam().DogSpeed;
  for (TPursuitLaw law : AllLaws()) {
    TLabSettings s;
    s.Law = law;
    s.DogSpeed = speed;
    TLabChase truncated(s, FieldAtStart(), 100000);
    s.Rounding = TStepRounding::Exact;
    TLabChase exact(s, FieldAtStart(), 100000);
    truncated.RunToEnd();
    exact.RunToEnd();
    SCOPED_TRACE(std::string(LawName(law)));
    EXPECT_GE(truncated.Steps(), exact.Steps());
    EXPECT_LT(truncated.MeanStepLength(), speed - 0.1);
    EXPECT_NEAR(exact.MeanStepLength(), speed, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(DogSpeeds, TruncationIsSlower,
                         ::testing::Values(TSpeedRow{{"one pixel dog is cut to a standstill"}, 1},
                                           TSpeedRow{{"dog as fast as the rabbit"}, 2},
                                           TSpeedRow{{"speed three"}, 3},
                                           TSpeedRow{{"designed speed"}, 5},
                                           TSpeedRow{{"fast dog"}, 10}),
                         ByName());

// Laws that reduce to another: their chases must agree step for step.
struct TSameChaseRow : TNamedCase {
  TLabSettings Law;
  TLabSettings Reference;
};

class LawReducesToAnother : public ::testing::TestWithParam<TSameChaseRow> {};

TEST_P(LawReducesToAnother, SameDogAtEveryStep) {
  const TSameChaseRow& row = GetParam();
  for (const auto& c : corvane::testing::DesignedChases()) {
    TLabSettings a = row.Law;
    TLabSettings b = row.Reference;
    a.RabbitSpeed = b.RabbitSpeed = c.RabbitSpeed;
    a.DogSpeed = b.DogSpeed = c.DogSpeed;
    a.Hungry = b.Hungry = c.Hungry;
    TLabChase x(a, FieldAtStart({c.DogLeft, c.DogTop}), 100000);
    TLabChase y(b, FieldAtStart({c.DogLeft, c.DogTop}), 100000);
    x.RunToEnd();
    y.RunToEnd();
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(x.Steps(), y.Steps());
    EXPECT_EQ(x.Outcome(), y.Outcome());
    for (int64_t k = 0; k <= x.Steps(); ++k) {
      ASSERT_EQ(x.At(k).State.Field.DogCentre, y.At(k).State.Field.DogCentre) << "step " << k;
      ASSERT_NEAR(x.At(k).State.Dog.X, y.At(k).State.Dog.X, 1e-6) << "step " << k;
      ASSERT_NEAR(x.At(k).State.Dog.Y, y.At(k).State.Dog.Y, 1e-6) << "step " << k;
    }
  }
}

TLabSettings With(TPursuitLaw law, TStepRounding rounding, double constant = 0) {
  TLabSettings s;
  s.Law = law;
  s.Rounding = rounding;
  s.NavConstant = law == TPursuitLaw::ProNav ? constant : kDefaultNavConstant;
  s.LeadAngleDeg = law == TPursuitLaw::Lead ? constant : 0;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Laws, LawReducesToAnother,
    ::testing::Values(
        // The lab's own whole-pixel step must cut exactly as the designed segment step does.
        TSameChaseRow{{"lead of no angle truncated is the designed chase"},
                      With(TPursuitLaw::Lead, TStepRounding::Truncate, 0),
                      With(TPursuitLaw::Pure, TStepRounding::Truncate)},
        TSameChaseRow{{"lead of no angle exact is pure exact"},
                      With(TPursuitLaw::Lead, TStepRounding::Exact, 0),
                      With(TPursuitLaw::Pure, TStepRounding::Exact)},
        // Turning as far as the line of sight, from the line of sight, stays on it.
        TSameChaseRow{{"pronav of constant one is pure pursuit"},
                      With(TPursuitLaw::ProNav, TStepRounding::Exact, 1),
                      With(TPursuitLaw::Pure, TStepRounding::Exact)}),
    ByName());

// Intercept against a rabbit on a straight line is a collision course. The discrete dog aims
// from its start at the rabbit one step along (the rabbit moves first), and the meeting point
// it finds then stays the same at every later step: the dog runs straight at the closed form's
// meeting point for a rabbit starting one step ahead.
TEST(InterceptLaw, DiscreteDogRunsStraightAtTheClosedFormsMeetingPoint) {
  TLabSettings s;
  s.Law = TPursuitLaw::Intercept;
  s.Rounding = TStepRounding::Exact;
  s.Path = TRabbitPath::Line;
  s.HeadingDeg = 300;
  s.Hungry = true;  // a catch only at the meeting point itself
  const TChaseField f = testing::FieldWithoutHole({64, 488});
  TPursuitStart start = *StraightStart(s, f);
  start.Target = RabbitAt(s, f, 1);
  const std::optional<double> meet = InterceptCaptureTime(start);
  ASSERT_TRUE(meet.has_value());
  const TPlanePoint p = TargetAt(start, *meet);
  const double r = std::hypot(p.X - start.Pursuer.X, p.Y - start.Pursuer.Y);
  TLabChase discrete(s, f, 100000);
  const auto lastBefore = static_cast<int64_t>(std::floor(*meet)) - 1;
  ASSERT_GT(lastBefore, 10);
  for (int64_t k = 1; k <= lastBefore; ++k) {
    const TPlanePoint d = discrete.At(k).State.Dog;
    const double along = static_cast<double>(k) * s.DogSpeed / r;
    ASSERT_NEAR(d.X, start.Pursuer.X + along * (p.X - start.Pursuer.X), 1e-9) << "step " << k;
    ASSERT_NEAR(d.Y, start.Pursuer.Y + along * (p.Y - start.Pursuer.Y), 1e-9) << "step " << k;
  }
}

// The lead goes toward the side the rabbit moves to, whichever side of the dog it is on.
struct TLeadRow : TNamedCase {
  TPlanePoint Toward;
  TPlanePoint RabbitVelocity;
  double AngleDeg;
  TPlanePoint Expected;  // the direction's unit vector
};

class LeadDirection : public ::testing::TestWithParam<TLeadRow> {};

TEST_P(LeadDirection, TurnsTowardTheRabbitsMotion) {
  const TLeadRow& row = GetParam();
  TLabSettings s;
  s.Law = TPursuitLaw::Lead;
  s.LeadAngleDeg = row.AngleDeg;
  const TPlanePoint d = LawDirection(s, row.Toward, row.RabbitVelocity);
  const double n = std::hypot(d.X, d.Y);
  EXPECT_NEAR(d.X / n, row.Expected.X, 1e-12);
  EXPECT_NEAR(d.Y / n, row.Expected.Y, 1e-12);
}

const double kHalf = std::sqrt(0.5);
INSTANTIATE_TEST_SUITE_P(
    Sides, LeadDirection,
    ::testing::Values(
        TLeadRow{{"rabbit east running north leads north of east"},
                 {10, 0},
                 {0, -2},
                 45,
                 {kHalf, -kHalf}},
        TLeadRow{
            {"rabbit east running south leads south of east"}, {10, 0}, {0, 2}, 45, {kHalf, kHalf}},
        TLeadRow{{"rabbit west running north leads north of west"},
                 {-10, 0},
                 {0, -2},
                 45,
                 {-kHalf, -kHalf}},
        TLeadRow{{"negative angle lags behind the rabbit"}, {10, 0}, {0, -2}, -45, {kHalf, kHalf}},
        TLeadRow{{"rabbit running straight away has no side"}, {10, 0}, {3, 0}, 45, {1, 0}}),
    ByName());

}  // namespace
}  // namespace corvane::lab
