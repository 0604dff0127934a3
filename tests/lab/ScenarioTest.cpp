// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The classic problems against their published results.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "NamedCase.h"
#include "Scenarios.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

struct TPondRow : TNamedCase {
  double Ratio;
};

class PondLimitRadius : public ::testing::TestWithParam<TPondRow> {};

// The duck moves 20 px a step round a pond of radius 250, turning 0.08 rad a step; the discrete
// dog on its limit circle steps along chords of that angle, whose circle is larger than k R by
// (w / 2) / sin(w / 2) - 1 = 0.03 %. Twelve laps bring it within reach of that circle; 0.2 %
// leaves room for what is left of the approach.
TEST_P(PondLimitRadius, SettlesOnTheCircleOfRadiusKR) {
  TScenarioOptions o;
  o.Ratio = GetParam().Ratio;
  const TScenarioResult r = RunScenario(TScenario::Pond, o);
  const double published = Figure(r.Continuous, "limit_radius");
  EXPECT_DOUBLE_EQ(published, GetParam().Ratio * kPondRadius);
  EXPECT_NEAR(Figure(r.Discrete, "limit_radius"), published, 0.002 * published) << r.Line;
}

INSTANTIATE_TEST_SUITE_P(Ratios, PondLimitRadius,
                         ::testing::Values(TPondRow{{"quarter speed dog"}, 0.25},
                                           TPondRow{{"half speed dog"}, 0.5},
                                           TPondRow{{"three quarter speed dog"}, 0.75},
                                           TPondRow{{"dog nearly as fast as the duck"}, 0.9}),
                         ByName());

TEST(Pond, FasterDogCatchesTheDuck) {
  TScenarioOptions o;
  o.Ratio = 1.5;
  const TScenarioResult r = RunScenario(TScenario::Pond, o);
  EXPECT_TRUE(std::isnan(Figure(r.Discrete, "limit_radius")));
  const double steps = Figure(r.Discrete, "steps");
  EXPECT_LT(steps, 100);
  EXPECT_NEAR(steps, Figure(r.Continuous, "tag_time"), 1.0) << r.Line;
}

// The continuous figure of the pond follows from k alone: the circle k R below 1, a catch from 1
// on. However the discrete dog rounds its steps, and whether or not it catches the duck, the
// continuous figures stay the same.
struct TPondFigureRow : TNamedCase {
  double Ratio;
};

class PondContinuousFigure : public ::testing::TestWithParam<TPondFigureRow> {};

TEST_P(PondContinuousFigure, FollowsTheRatioUnderEveryRounding) {
  const double k = GetParam().Ratio;
  std::vector<double> figures;
  std::vector<std::string> continuousHalves;
  for (TStepRounding rounding : {TStepRounding::Truncate, TStepRounding::Round,
                                 TStepRounding::Carry, TStepRounding::Exact}) {
    TScenarioOptions o;
    o.Ratio = k;
    o.Rounding = rounding;
    const TScenarioResult r = RunScenario(TScenario::Pond, o);
    ASSERT_EQ(r.Continuous.size(), 1U) << r.Line;
    if (k < 1) {
      EXPECT_EQ(r.Continuous[0].Name, "limit_radius") << r.Line;
      EXPECT_DOUBLE_EQ(r.Continuous[0].Value, k * kPondRadius) << r.Line;
    } else {
      EXPECT_EQ(r.Continuous[0].Name, "tag_time") << r.Line;
      EXPECT_EQ(r.Line.find("k*R"), std::string::npos) << r.Line;
    }
    figures.push_back(r.Continuous[0].Value);
    continuousHalves.push_back(r.Line.substr(r.Line.rfind("; ")));
  }
  for (double f : figures) EXPECT_DOUBLE_EQ(f, figures.front());
  // The continuous half of the line is the same whatever the discrete half says.
  for (const std::string& half : continuousHalves) EXPECT_EQ(half, continuousHalves.front());
}

INSTANTIATE_TEST_SUITE_P(Ratios, PondContinuousFigure,
                         ::testing::Values(TPondFigureRow{{"half speed dog on its circle"}, 0.5},
                                           TPondFigureRow{{"dog exactly as fast as the duck"}, 1},
                                           TPondFigureRow{{"dog one and a half times the duck"},
                                                          1.5},
                                           TPondFigureRow{{"dog ten times the duck"}, 10}),
                         ByName());

struct TFogRow : TNamedCase {
  double Ratio;
  double HeadingDeg;
};

class FogMeeting : public ::testing::TestWithParam<TFogRow> {};

// The discrete pursuer keeps to the boat's circle at every whole step as the continuous one
// does, so it meets the boat where the spiral does, less the time to close the tag distance
// along the circle (at sqrt(k^2 - 1) v). A chord of k v turns a little farther than an arc of
// that length, so the discrete pursuer runs slightly ahead: two steps of slack below, one above
// for the whole steps.
TEST_P(FogMeeting, MeetsWhereTheSpiralMeetsTheCourse) {
  TScenarioOptions o;
  o.Ratio = GetParam().Ratio;
  o.FogHeadingDeg = GetParam().HeadingDeg;
  TFogChase chase(SetUpFog(o), TStepRounding::Exact, 100000);
  chase.RunToEnd();
  ASSERT_TRUE(chase.Met());
  const TFogSetup& f = chase.Setup();
  const double meet = FogMeetingTime(f);
  const double closing = 33 / (std::sqrt(f.Ratio * f.Ratio - 1) * f.BoatSpeed);
  const auto steps = static_cast<double>(chase.Steps());
  EXPECT_LE(steps, meet + 1);
  EXPECT_GE(steps, meet - closing - 2);
  EXPECT_LE(steps, FogWorstTime(f) + 1);
  EXPECT_NEAR(chase.PathLength(), steps * f.Ratio * f.BoatSpeed, 1e-6 * steps)
      << "the pursuer ran at other than k v";
}

INSTANTIATE_TEST_SUITE_P(
    RatiosAndCourses, FogMeeting,
    ::testing::Values(TFogRow{{"slow cutter boat heading north"}, 1.5, 0},
                      TFogRow{{"slow cutter boat heading east"}, 1.5, 90},
                      TFogRow{{"twice as fast boat heading south"}, 2, 180},
                      TFogRow{{"three times as fast boat heading north east"}, 3, 45},
                      TFogRow{{"three times as fast boat just past the spiral s start"}, 3, 265},
                      TFogRow{{"five times as fast boat heading south west"}, 5, 225}),
    ByName());

// Whatever the boat's course, the spiral meets it within one turn.
TEST(Fog, EveryCourseIsMetWithinTheWorstCase) {
  for (int course = 0; course < 48; ++course) {
    const double heading = 7.5 * course;
    TScenarioOptions o;
    o.FogHeadingDeg = heading;
    TFogChase chase(SetUpFog(o), TStepRounding::Exact, 100000);
    chase.RunToEnd();
    EXPECT_TRUE(chase.Met()) << heading;
    EXPECT_LE(static_cast<double>(chase.Steps()), FogWorstTime(chase.Setup()) + 1) << heading;
    EXPECT_LE(FogMeetingTime(chase.Setup()), FogWorstTime(chase.Setup())) << heading;
  }
}

// The continuous pursuer runs at k v all along, meets the boat at the published meeting time,
// and the tag time is the first time, found by a plain walk of small steps, that it comes within
// the tag distance.
TEST(Fog, ContinuousPursuerAndItsTagTime) {
  for (const double ratio : {1.5, 3.0, 6.0}) {
    for (const double heading : {0.0, 45.0, 135.0, 246.1, 300.0}) {
      TScenarioOptions o;
      o.Ratio = ratio;
      o.FogHeadingDeg = heading;
      const TFogSetup f = SetUpFog(o);
      const auto gap = [&](double t) {
        const TPlanePoint p = FogContinuousPursuer(f, t), b = FogBoat(f, t);
        return std::hypot(p.X - b.X, p.Y - b.Y);
      };
      const double meet = FogMeetingTime(f);
      EXPECT_NEAR(gap(meet), 0, 1e-6 * meet) << ratio << " " << heading;
      for (const double t : {0.3 * meet, 0.7 * meet}) {
        const TPlanePoint a = FogContinuousPursuer(f, t), b = FogContinuousPursuer(f, t + 1e-4);
        EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y) / 1e-4, ratio * f.BoatSpeed, 1e-3)
            << ratio << " " << heading << " at " << t;
      }
      const double within = 33;
      const double tagged = FogTimeWithin(f, within);
      EXPECT_LE(tagged, meet);
      EXPECT_NEAR(gap(tagged), within, 1e-4) << ratio << " " << heading;
      double walked = 0;
      while (walked < meet && gap(walked) >= within) walked += 1e-3;
      EXPECT_NEAR(tagged, walked, 2e-3) << ratio << " " << heading;
    }
  }
}

// Each published mouse runs at v straight for the next one, from the corners the discrete mice
// start on, and all meet at the centre at the published capture time.
TEST(Mice, ContinuousMiceChaseEachOther) {
  for (const int32_t n : {3, 4, 6, 12}) {
    const double side = DefaultMiceSide(n);
    const double capture = MiceCaptureTime(n, side, kMouseSpeed);
    const TMiceChase start(n, side, kMouseSpeed, TStepRounding::Exact, 1);
    for (int32_t i = 0; i < n; ++i) {
      const TPlanePoint at = ContinuousMouse(n, side, kMouseSpeed, i, 0);
      EXPECT_NEAR(at.X, start.Now()[size_t(i)].X, 1e-9) << n << " " << i;
      EXPECT_NEAR(at.Y, start.Now()[size_t(i)].Y, 1e-9) << n << " " << i;
      for (const double t : {0.1 * capture, 0.5 * capture, 0.9 * capture}) {
        const TPlanePoint a = ContinuousMouse(n, side, kMouseSpeed, i, t);
        const TPlanePoint b = ContinuousMouse(n, side, kMouseSpeed, i, t + 1e-5);
        const TPlanePoint next = ContinuousMouse(n, side, kMouseSpeed, (i + 1) % n, t);
        const double run = std::hypot(b.X - a.X, b.Y - a.Y) / 1e-5;
        EXPECT_NEAR(run, kMouseSpeed, 1e-4) << n << " " << i << " at " << t;
        // Its velocity points at the next mouse.
        const double toNext = std::hypot(next.X - a.X, next.Y - a.Y);
        const double cosine = ((b.X - a.X) * (next.X - a.X) + (b.Y - a.Y) * (next.Y - a.Y)) /
                              (std::hypot(b.X - a.X, b.Y - a.Y) * toNext);
        EXPECT_NEAR(cosine, 1, 1e-6) << n << " " << i << " at " << t;
      }
      const TPlanePoint end = ContinuousMouse(n, side, kMouseSpeed, i, capture);
      EXPECT_NEAR(std::hypot(end.X - kSceneCentre.X, end.Y - kSceneCentre.Y), 0, 1e-6);
    }
  }
}

// For k just above 1 the spiral's worst case is some e^444 steps: the line still says it whole,
// to its end, with the figure the result holds.
TEST(Fog, LineOfANearlyEvenChaseEndsWhole) {
  TScenarioOptions o;
  o.Ratio = 1.0001;
  o.MaxSteps = 10;
  const TScenarioResult r = RunScenario(TScenario::Fog, o);
  const double worst = Figure(r.Continuous, "worst_time");
  ASSERT_GT(worst, 1e150);
  ASSERT_TRUE(std::isfinite(worst));
  const std::string lead = "spiral's worst case ";
  const size_t at = r.Line.find(lead);
  ASSERT_NE(at, std::string::npos) << r.Line;
  char* end = nullptr;
  const double printed = std::strtod(r.Line.c_str() + at + lead.size(), &end);
  EXPECT_NEAR(printed / worst, 1, 1e-5) << r.Line;
  EXPECT_STREQ(end, " steps") << r.Line;
}

struct TMiceRow : TNamedCase {
  int32_t N;
  double PublishedPathForUnitSide;
};

class MicePaths : public ::testing::TestWithParam<TMiceRow> {};

// With a side of 500 px and steps of 1 px the discrete polygon shrinks more slowly than the
// continuous one by the factor 1 - v / s, which adds about v ln(a / v) / (1 - cos(2 pi / n)) to
// the path, a few tenths of a per cent here; 1 % is its bound.
TEST_P(MicePaths, EachPathIsThePublishedLength) {
  const TMiceRow& row = GetParam();
  const double a = 500;
  EXPECT_NEAR(MicePathLength(row.N, 1), row.PublishedPathForUnitSide, 1e-12);
  EXPECT_NEAR(MiceCaptureTime(row.N, a, 2), a * row.PublishedPathForUnitSide / 2, 1e-9);
  TMiceChase chase(row.N, a, 1, TStepRounding::Exact, 100000);
  // The polygon stays regular all the way in.
  for (;; chase.Step()) {
    if (chase.Steps() % 25 == 0 || chase.Ended()) {
      const std::span<const TPlanePoint> at = chase.Now();
      const double side = std::hypot(at[1].X - at[0].X, at[1].Y - at[0].Y);
      for (size_t i = 0; i < at.size(); ++i) {
        const TPlanePoint p = at[i];
        const TPlanePoint q = at[(i + 1) % at.size()];
        ASSERT_NEAR(std::hypot(q.X - p.X, q.Y - p.Y), side, 1e-6 * a) << "step " << chase.Steps();
      }
    }
    if (chase.Ended()) break;
  }
  ASSERT_TRUE(chase.Met());
  const double published = a * row.PublishedPathForUnitSide;
  EXPECT_NEAR(chase.PathLength(), published, 0.01 * published);
  EXPECT_NEAR(static_cast<double>(chase.Steps()), published, 0.01 * published);
}

INSTANTIATE_TEST_SUITE_P(Polygons, MicePaths,
                         ::testing::Values(TMiceRow{{"three mice"}, 3, 2.0 / 3},
                                           TMiceRow{{"four mice"}, 4, 1},
                                           TMiceRow{{"six mice"}, 6, 2}),
                         ByName());

TEST(Mice, TruncatedUnitStepsStallAtOnce) {
  TMiceChase chase(4, 300, 1, TStepRounding::Truncate, 100000);
  chase.RunToEnd();
  EXPECT_TRUE(chase.Stalled());
  EXPECT_FALSE(chase.Met());
  EXPECT_EQ(chase.Steps(), 1);
}

TEST(Scenarios, DesignedScenarioIsTheDesignedChase) {
  const TScenarioResult r = RunScenario(TScenario::Designed, {});
  EXPECT_EQ(Figure(r.Discrete, "steps"), 135);
  ASSERT_EQ(r.Tracks.size(), 2u);
  EXPECT_EQ(r.Tracks[0].size(), 136u);
  EXPECT_EQ(r.Line,
            "designed: discrete coTagged after 135 steps; continuous capture after "
            "114.29 steps");
}

struct TStreamRow : TNamedCase {
  TScenario Scenario;
  TScenarioOptions Options;
  size_t Animals;
};

class ScenarioSteps : public ::testing::TestWithParam<TStreamRow> {};

// A run that hands its steps out hands each one once, in order from the start to the step it
// reports, with every animal's centre, and keeps no track of its own; the recorded run's tracks,
// which the Lab window scrubs through, are those same steps.
TEST_P(ScenarioSteps, HandsOutEveryStepOnceAndKeepsNone) {
  const TStreamRow& row = GetParam();
  std::vector<int64_t> numbers;
  std::vector<std::vector<TPlanePoint>> seen;
  const TScenarioResult streamed =
      RunScenario(row.Scenario, row.Options, [&](int64_t step, std::span<const TPlanePoint> at) {
        numbers.push_back(step);
        seen.emplace_back(at.begin(), at.end());
      });
  EXPECT_TRUE(streamed.Tracks.empty());
  const auto steps = static_cast<size_t>(Figure(streamed.Discrete, "steps"));
  ASSERT_EQ(numbers.size(), steps + 1) << streamed.Line;
  for (size_t k = 0; k < numbers.size(); ++k) {
    ASSERT_EQ(numbers[k], static_cast<int64_t>(k));
    ASSERT_EQ(seen[k].size(), row.Animals) << "step " << k;
  }
  const TScenarioResult recorded = RunScenario(row.Scenario, row.Options);
  EXPECT_EQ(recorded.Line, streamed.Line);
  ASSERT_EQ(recorded.Tracks.size(), row.Animals);
  for (size_t i = 0; i < row.Animals; ++i) {
    ASSERT_EQ(recorded.Tracks[i].size(), steps + 1);
    for (size_t k = 0; k <= steps; ++k) {
      ASSERT_EQ(recorded.Tracks[i][k].X, seen[k][i].X) << "animal " << i << " step " << k;
      ASSERT_EQ(recorded.Tracks[i][k].Y, seen[k][i].Y) << "animal " << i << " step " << k;
    }
  }
}

TScenarioOptions FogCutOff() {
  TScenarioOptions o;
  o.Ratio = 1.0000001;
  o.FogHeadingDeg = 180;
  o.MaxSteps = 300;
  return o;
}

TScenarioOptions RoundedMice(int32_t n, TStepRounding rounding) {
  TScenarioOptions o;
  o.Mice = n;
  o.Rounding = rounding;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ScenarioSteps,
    ::testing::Values(
        TStreamRow{{"the designed chase"}, TScenario::Designed, {}, 2},
        TStreamRow{{"the pond s dog settling on its circle"}, TScenario::Pond, {}, 2},
        TStreamRow{{"a fog whose pursuer meets the boat"}, TScenario::Fog, {}, 2},
        TStreamRow{
            {"a fog that never meets cut off at its step limit"}, TScenario::Fog, FogCutOff(), 2},
        TStreamRow{{"five mice meeting"}, TScenario::Mice, RoundedMice(5, TStepRounding::Exact), 5},
        TStreamRow{{"mice stalled by truncation"},
                   TScenario::Mice,
                   RoundedMice(4, TStepRounding::Truncate),
                   4}),
    ByName());

struct TBadOptionRow : TNamedCase {
  TScenario Scenario;
  TScenarioOptions Options;
  const char* Fault;  // "" when the options suit
};

TScenarioOptions WithRatio(double k) {
  TScenarioOptions o;
  o.Ratio = k;
  return o;
}

TScenarioOptions WithMice(int32_t n) {
  TScenarioOptions o;
  o.Mice = n;
  return o;
}

struct TLimitRow : TNamedCase {
  TScenario Scenario;
  TScenarioOptions Options;
  bool Unended;
};

class ScenarioStepLimit : public ::testing::TestWithParam<TLimitRow> {};

// The runner exits as for a chase still running or locked in a cycle exactly when the scenario did
// not come to its own end: the step limit cut it short, or its animals stalled.
TEST_P(ScenarioStepLimit, SaysWhetherTheChaseWentUnended) {
  const TLimitRow& row = GetParam();
  const TScenarioResult r = RunScenario(row.Scenario, row.Options);
  EXPECT_EQ(r.Unended, row.Unended) << r.Line;
}

// The steps of the pond's laps: the duck's whole steps round the rim, kPondLaps times.
int64_t PondLapsSteps() {
  return kPondLaps *
         static_cast<int64_t>(std::ceil(2 * std::numbers::pi * kPondRadius / kDuckSpeed));
}

TScenarioOptions Limited(TScenarioOptions o, int64_t maxSteps) {
  o.MaxSteps = maxSteps;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ScenarioStepLimit,
    ::testing::Values(
        TLimitRow{{"the pond followed for all its laps"}, TScenario::Pond, {}, false},
        TLimitRow{{"the pond cut short"}, TScenario::Pond, Limited({}, 100), true},
        TLimitRow{{"the pond given exactly its laps"},
                  TScenario::Pond,
                  Limited({}, PondLapsSteps()),
                  false},
        TLimitRow{{"the pond one step short of its laps"},
                  TScenario::Pond,
                  Limited({}, PondLapsSteps() - 1),
                  true},
        TLimitRow{
            {"the pond s fast dog catching the duck"}, TScenario::Pond, WithRatio(1.5), false},
        TLimitRow{{"a fog whose pursuer meets the boat"}, TScenario::Fog, {}, false},
        TLimitRow{{"a fog that never meets"}, TScenario::Fog, FogCutOff(), true},
        TLimitRow{{"mice meeting"}, TScenario::Mice, RoundedMice(5, TStepRounding::Exact), false},
        TLimitRow{{"mice stalled by truncation"},
                  TScenario::Mice,
                  RoundedMice(4, TStepRounding::Truncate),
                  true},
        TLimitRow{{"mice cut short"},
                  TScenario::Mice,
                  Limited(RoundedMice(5, TStepRounding::Exact), 50),
                  true}),
    ByName());

class ScenarioOptionCheck : public ::testing::TestWithParam<TBadOptionRow> {};

TEST_P(ScenarioOptionCheck, NamesTheOptionAtFault) {
  const TBadOptionRow& row = GetParam();
  const std::optional<std::string_view> fault = FirstBadOption(row.Scenario, row.Options);
  EXPECT_EQ(fault.value_or(""), std::string_view(row.Fault));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(
    Options, ScenarioOptionCheck,
    ::testing::Values(
        TBadOptionRow{{"pond defaults suit"}, TScenario::Pond, {}, ""},
        TBadOptionRow{{"pond dog of no speed"}, TScenario::Pond, WithRatio(0), "ratio"},
        TBadOptionRow{{"pond ratio not a number"}, TScenario::Pond, WithRatio(kNaN), "ratio"},
        TBadOptionRow{
            {"fog cutter no faster than the boat"}, TScenario::Fog, WithRatio(1), "ratio"},
        TBadOptionRow{{"fog cutter faster than the boat"}, TScenario::Fog, WithRatio(1.01), ""},
        TBadOptionRow{{"two mice are no polygon"}, TScenario::Mice, WithMice(2), "mice"},
        TBadOptionRow{{"thirteen mice are too many"}, TScenario::Mice, WithMice(13), "mice"},
        TBadOptionRow{{"twelve mice suit"}, TScenario::Mice, WithMice(12), ""}),
    ByName());

}  // namespace
}  // namespace corvane::lab
