// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rabbits that flee, the lady in the lake and the lion and the man, against their published
// answers and against a plain search over the headings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "Evasion.h"
#include "HeadlessChase.h"
#include "Lake.h"
#include "Lion.h"
#include "NamedCase.h"
#include "PursuitLaws.h"
#include "RabbitPath.h"
#include "Scenarios.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

constexpr double kPi = std::numbers::pi;

struct TPublishedRow : TNamedCase {
  std::function<double()> Computed;
  double Published;
  double Within;
};

class PublishedValue : public ::testing::TestWithParam<TPublishedRow> {};

TEST_P(PublishedValue, MatchesItsPublishedFigure) {
  EXPECT_NEAR(GetParam().Computed(), GetParam().Published, GetParam().Within);
}

// A rabbit 300 px from its dog, at 2 px a step against 5: the circle's centre lies
// 300 * 4 / 21 beyond it, its radius is 300 * 10 / 21.
TApollonius ApolloniusOfTheRow() {
  return ApolloniusCircle({100, 100}, {100, 400}, 2, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Evasion, PublishedValue,
    ::testing::Values(
        TPublishedRow{
            {"lake threshold"}, [] { return LakeThreshold(TLakeDash::Tangent); }, 4.6033388, 1e-6},
        TPublishedRow{{"lake landing angle at the threshold"},
                      [] { return LakeLandingAngle(LakeThreshold(TLakeDash::Tangent)); },
                      1.3518168,
                      1e-6},
        TPublishedRow{{"lake naive plan pi plus one"},
                      [] { return LakeThreshold(TLakeDash::Radial); },
                      4.1415927,
                      1e-6},
        TPublishedRow{{"naive plan breaks even at pi plus one"},
                      [] { return LakeMargin(kPi + 1, TLakeDash::Radial); },
                      0,
                      1e-9},
        TPublishedRow{
            {"tangent dash breaks even at the threshold"},
            [] { return LakeMargin(LakeThreshold(TLakeDash::Tangent), TLakeDash::Tangent); },
            0,
            1e-9},
        TPublishedRow{{"Apollonius centre beyond the rabbit"},
                      [] { return 100 - ApolloniusOfTheRow().Centre.Y; },
                      300.0 * 4 / 21,
                      1e-9},
        TPublishedRow{{"Apollonius centre on the line"},
                      [] { return ApolloniusOfTheRow().Centre.X; },
                      100,
                      1e-12},
        TPublishedRow{{"Apollonius radius"},
                      [] { return ApolloniusOfTheRow().Radius; },
                      300.0 * 10 / 21,
                      1e-9},
        TPublishedRow{{"lion catches the man on the wall after pi R over 2"},
                      [] { return WallCaptureTime(250); },
                      392.6990817,
                      1e-6}),
    ByName());

// On the circle both arrive together; inside it the rabbit first, outside the dog first.
TEST(Apollonius, SplitsThePlaneByWhoArrivesFirst) {
  const TPlanePoint rabbit{200, 300};
  const TPlanePoint dog{420, 180};
  const double vr = 3;
  const double vd = 7;
  const TApollonius a = ApolloniusCircle(rabbit, dog, vr, vd);
  for (int k = 0; k < 36; ++k) {
    const double phi = 2 * kPi * k / 36;
    for (const double scale : {0.9, 1.0, 1.1}) {
      const TPlanePoint p{a.Centre.X + scale * a.Radius * std::cos(phi),
                          a.Centre.Y + scale * a.Radius * std::sin(phi)};
      const double rabbitTime = std::hypot(p.X - rabbit.X, p.Y - rabbit.Y) / vr;
      const double dogTime = std::hypot(p.X - dog.X, p.Y - dog.Y) / vd;
      if (scale == 1.0) {
        EXPECT_NEAR(rabbitTime, dogTime, 1e-9 * dogTime) << "angle " << phi;
      } else {
        EXPECT_EQ(rabbitTime < dogTime, scale < 1) << "angle " << phi << " scale " << scale;
      }
    }
  }
}

// The escape's heading against a plain search: every heading in a tenth of a degree, each timed
// by the intercepting law's own meeting time.
TEST(Apollonius, EscapeHeadingKeepsTheRabbitLongestFromAnInterceptingDog) {
  const TPlanePoint rabbit{300, 250};
  const TPlanePoint dog{120, 400};
  const double vr = 2;
  const double vd = 5;
  const TPlanePoint farHole{-5000, -5000};
  double best = -1;
  double bestAngle = 0;
  for (int k = 0; k < 3600; ++k) {
    const double phi = 2 * kPi * k / 3600;
    const TPlanePoint v{vr * std::cos(phi), vr * std::sin(phi)};
    const auto t = MeetingTime({rabbit.X - dog.X, rabbit.Y - dog.Y}, v, vd);
    ASSERT_TRUE(t.has_value());
    if (*t > best) {
      best = *t;
      bestAngle = phi;
    }
  }
  const TPlanePoint u = EscapeHeading(rabbit, dog, vr, vd, farHole);
  EXPECT_NEAR(std::remainder(std::atan2(u.Y, u.X) - bestAngle, 2 * kPi), 0, 2 * kPi / 3600);
  // A hole inside the circle is run for instead.
  const TPlanePoint nearHole{310, 180};
  const TPlanePoint h = EscapeHeading(rabbit, dog, vr, vd, nearHole);
  const double d = std::hypot(nearHole.X - rabbit.X, nearHole.Y - rabbit.Y);
  EXPECT_NEAR(h.X, (nearHole.X - rabbit.X) / d, 1e-12);
  EXPECT_NEAR(h.Y, (nearHole.Y - rabbit.Y) / d, 1e-12);
}

struct TClosedFormRow : TNamedCase {
  TRabbitStrategy Strategy;
  TPursuitLaw Law;
  TPoint DogAt;
};

class EvasionClosedFormAgreement : public ::testing::TestWithParam<TClosedFormRow> {};

// The continuous chase, integrated in 1/64 steps, against the closed form on the line.
TEST_P(EvasionClosedFormAgreement, IntegrationMeetsTheClosedForm) {
  TEvasionSettings s;
  s.Strategy = GetParam().Strategy;
  s.Lab.Law = GetParam().Law;
  const TChaseField field = FieldAtStart(GetParam().DogAt);
  const auto closed = EvasionClosedForm(s, field);
  ASSERT_TRUE(closed.has_value());
  TEvasionChase c(s, field, 100000, kEvasionTimeStep);
  c.RunToEnd();
  EXPECT_EQ(c.End(), closed->Safe ? TEvasionEnd::Safe : TEvasionEnd::Caught);
  EXPECT_NEAR(c.Time(), closed->Time, 0.1);
  // The discrete chase ends the same way.
  TEvasionChase d(s, field, 100000);
  d.RunToEnd();
  EXPECT_EQ(d.End(), c.End());
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, EvasionClosedFormAgreement,
    ::testing::Values(
        TClosedFormRow{{"flee a pure dog"}, TRabbitStrategy::Flee, TPursuitLaw::Pure, {10, 500}},
        TClosedFormRow{
            {"flee an intercepting dog"}, TRabbitStrategy::Flee, TPursuitLaw::Intercept, {300, 50}},
        TClosedFormRow{
            {"escape a pure dog"}, TRabbitStrategy::Escape, TPursuitLaw::Pure, {250, 300}},
        TClosedFormRow{{"escape an intercepting dog"},
                       TRabbitStrategy::Escape,
                       TPursuitLaw::Intercept,
                       {10, 500}}),
    ByName());

// Far from the dog the swerving rabbit runs for its hole; once the dog is near it runs at right
// angles to it.
TEST(Swerve, TurnsAtRightAnglesOnlyOnceTheDogIsNear) {
  const TChaseField field = FieldAtStart({300, 200});
  TEvasionSettings s;
  s.Strategy = TRabbitStrategy::Swerve;
  s.Lab.Rounding = TStepRounding::Exact;
  const TPlanePoint start = RabbitStart(field);
  const TPoint hole = ShapeCentre(field.Hole);
  const TPoint dogCentre = ShapeCentre(field.Dog);
  for (const double distance : {0.0, 1e5}) {
    s.SwerveDistance = distance;
    TEvasionChase c(s, field, 10);
    c.Step();
    const TPlanePoint move{c.Rabbit().X - start.X, c.Rabbit().Y - start.Y};
    const TPlanePoint sight{start.X - dogCentre.X, start.Y - dogCentre.Y};
    const TPlanePoint toHole{hole.X - start.X, hole.Y - start.Y};
    const double sightCos = (move.X * sight.X + move.Y * sight.Y) / std::hypot(move.X, move.Y) /
                            std::hypot(sight.X, sight.Y);
    const double holeCross = move.X * toHole.Y - move.Y * toHole.X;
    if (distance == 0) {
      EXPECT_NEAR(holeCross, 0, 1e-9) << "runs for the hole";
    } else {
      EXPECT_NEAR(sightCos, 0, 1e-12) << "runs at right angles to the dog";
      EXPECT_GT(move.X * toHole.X + move.Y * toHole.Y, 0) << "on the hole's side";
    }
  }
}

// In the continuous chase an intercepting dog aims where it would meet a rabbit keeping its
// velocity in pixels a step, not its move in one small time step.
TEST(InterceptingDog, AimsAtTheMeetingPointAtAnyTimeStep) {
  const TChaseField field = FieldAtStart({300, 200});
  TEvasionSettings s;
  s.Strategy = TRabbitStrategy::Swerve;  // at right angles to the dog, off the line through both
  s.SwerveDistance = 1e5;
  s.Lab.Law = TPursuitLaw::Intercept;
  const TPlanePoint rabbit0 = RabbitStart(field);
  const TPoint dog0 = ShapeCentre(field.Dog);
  TEvasionChase c(s, field, 10, kEvasionTimeStep);
  c.Step();
  const TPlanePoint moved{(c.Rabbit().X - rabbit0.X) / kEvasionTimeStep,
                          (c.Rabbit().Y - rabbit0.Y) / kEvasionTimeStep};
  const TPlanePoint toward{c.Rabbit().X - dog0.X, c.Rabbit().Y - dog0.Y};
  const auto t = MeetingTime(toward, moved, s.Lab.DogSpeed);
  ASSERT_TRUE(t.has_value());
  const TPlanePoint aim{toward.X + moved.X * *t, toward.Y + moved.Y * *t};
  const TPlanePoint step{c.Dog().X - dog0.X, c.Dog().Y - dog0.Y};
  EXPECT_NEAR(std::atan2(step.Y, step.X), std::atan2(aim.Y, aim.X), 1e-9);
}

struct TLakeRow : TNamedCase {
  double Ratio;
};

class LakeDiscrete : public ::testing::TestWithParam<TLakeRow> {};

// The whole-step game ends as the continuous one does for each dash, a ratio off either threshold,
// and an escape's margin is the continuous one less what a whole step costs.
TEST_P(LakeDiscrete, EndsAsTheContinuousGame) {
  for (const TLakeDash dash : {TLakeDash::Tangent, TLakeDash::Radial}) {
    TLakeChase c(GetParam().Ratio, dash, 1000000);
    while (!c.Ended()) c.Step();
    ASSERT_TRUE(c.Landed());
    const double margin = LakeMargin(GetParam().Ratio, dash);
    EXPECT_EQ(c.Escaped(), margin > 0) << (dash == TLakeDash::Tangent ? "tangent" : "radial");
    if (c.Escaped()) {
      EXPECT_NEAR(c.Margin(), margin, 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, LakeDiscrete,
                         ::testing::Values(TLakeRow{{"both dashes escape"}, 3.9},
                                           TLakeRow{{"only the tangent dash escapes"}, 4.4},
                                           TLakeRow{{"neither escapes"}, 4.8}),
                         ByName());

// The tangent dash lands at the angle B, cos B = 1 / k, from where it set off, give or take
// her circle lying a step inside R / k.
TEST(Lake, TangentDashLandsAtItsAngle) {
  const double k = 4;
  TLakeChase c(k, TLakeDash::Tangent, 1000000);
  while (!c.Ended()) c.Step();
  const double turned = std::remainder(c.LandingAngle() - c.DashAngle(), 2 * kPi);
  EXPECT_NEAR(turned, LakeLandingAngle(k), 0.01);
}

class LionArena : public ::testing::TestWithParam<double> {};

// The whole-step lion on the radius catches the man on the wall when the continuous lion does,
// within a step, and catches Besicovitch's man, who never passes the wall, within two radii;
// two lions no later than one.
TEST_P(LionArena, WholeStepLionCatches) {
  const double radius = GetParam();
  TLionSetup wall;
  wall.Radius = radius;
  wall.Run = TManRun::Wall;
  TLionChase w(wall);
  while (!w.Ended()) w.Step();
  ASSERT_TRUE(w.Caught());
  EXPECT_NEAR(static_cast<double>(w.Steps()), WallCaptureTime(radius), 1);
  int64_t alone = 0;
  for (const int lions : {1, 2}) {
    TLionSetup b;
    b.Radius = radius;
    b.Lions = lions;
    TLionChase c(b);
    while (!c.Ended()) c.Step();
    EXPECT_TRUE(c.Caught()) << lions << " lions";
    EXPECT_LT(static_cast<double>(c.Steps()), 2 * radius);
    EXPECT_LE(c.Farthest(), radius);
    // A second lion can only help.
    if (lions == 1) alone = c.Steps();
    if (lions == 2) {
      EXPECT_LE(c.Steps(), alone);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, LionArena, ::testing::Values(25.0, 100.0, 250.0, 800.0));

// In continuous time no lion reaches Besicovitch's man within the horizon: the least distance
// stays above zero and he inside the wall. A lion moving in steps of 1/64 keeps to that bound
// over the legs its steps can resolve.
TEST(Besicovitch, ManUncaughtWithinTheHorizon) {
  const TBesicovitchBound b = BesicovitchBound(kArenaRadius, 1000);
  EXPECT_GT(b.Legs, 100);
  EXPECT_TRUE(std::isfinite(b.Log10Nearest));
  EXPECT_LT(b.Farthest, kArenaRadius);
  TLionSetup fine;
  fine.Step = 1.0 / 64;
  fine.MaxSteps = 1000000;
  TLionChase c(fine);
  while (!c.Ended() && c.Leg() < 5) c.Step();
  ASSERT_FALSE(c.Caught());
  EXPECT_GE(std::log10(c.Nearest()), BesicovitchBound(kArenaRadius, c.Time()).Log10Nearest);
}

// The bound is kept as a logarithm because the distance underflows within a few legs; while it
// does not, the distance worked out directly in long double, leg by leg, is the same bound. A
// slip in the logarithm's recurrence (its doubling, the leg's term) shows here.
TEST(Besicovitch, LogarithmicBoundIsTheDistanceWorkedOutDirectly) {
  TLionSetup setup;
  const double c = TLionChase(setup).LegScale();
  int compared = 0;
  for (const double horizon : {1.0, 20.0, 60.0, 120.0, 200.0}) {
    const TBesicovitchBound b = BesicovitchBound(kArenaRadius, horizon);
    long double d = kArenaRadius / 2;
    long double time = 0;
    int64_t legs = 0;
    while (time < horizon) {
      ++legs;
      const long double l = c / static_cast<long double>(legs);
      d = d * d / (std::sqrt(d * d + l * l) + l);
      time += l;
    }
    ASSERT_EQ(b.Legs, legs) << horizon;
    if (!(d > 0) || !std::isnormal(d)) continue;  // past long double's range
    ++compared;
    const double direct = static_cast<double>(std::log10(d));
    EXPECT_NEAR(b.Log10Nearest, direct, 1e-9 * std::max(1.0, std::fabs(direct))) << horizon;
  }
  EXPECT_GE(compared, 3);
}

// The runner's line says the continuous bound as a power of ten a reader takes in, the power's
// own power written out where it is a million or more, and it reads back to the bound: "within
// 10^-3.98786e+62 px" once printed a logarithm as %g does.
TEST(Besicovitch, ScenarioLineSaysTheBoundAsAReadablePowerOfTen) {
  const TScenarioResult r = RunScenario(TScenario::Lion, TScenarioOptions{});
  const TBesicovitchBound b = BesicovitchBound(kArenaRadius, kBesicovitchHorizon);
  ASSERT_GE(std::fabs(b.Log10Nearest), 1e6) << "the line's long form is not reached";
  const std::string lead = "comes within 10^(";
  const size_t at = r.Line.find(lead);
  ASSERT_NE(at, std::string::npos) << r.Line;
  const std::string power = r.Line.substr(at + lead.size());
  EXPECT_EQ(power.find("e+"), std::string::npos) << r.Line;
  size_t used = 0;
  const double mantissa = std::stod(power, &used);
  ASSERT_EQ(power.substr(used, 6), " x 10^") << r.Line;
  size_t tail = 0;
  const int exponent = std::stoi(power.substr(used + 6), &tail);
  EXPECT_EQ(power.substr(used + 6 + tail, 5), ") px,") << r.Line;
  EXPECT_GE(std::fabs(mantissa), 1);
  EXPECT_LT(std::fabs(mantissa), 10);
  EXPECT_NEAR(mantissa * std::pow(10.0, exponent), b.Log10Nearest,
              1e-5 * std::fabs(b.Log10Nearest));
}

}  // namespace
}  // namespace corvane::lab
