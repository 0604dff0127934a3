// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab's quick cut (QuickStepAlong) against the careful one it stands for (CutStepAlong):
// wherever the quick cut answers, its step is the careful step, on drawn directions and on
// directions whose quotients lie within a hair of a whole number, where the margin decides. A
// family of ordinary directions must mostly be answered quickly (a quick cut that always
// refused would be no shortcut), and each hard family must reach the margin (some refusals),
// so that a margin too small, or none, answers wrongly there.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "CutStep.h"
#include "NamedCase.h"
#include "UnitHeading.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

struct TDirection {
  double Dx = 0;
  double Dy = 0;
  int32_t Speed = 0;
  bool Unit = false;  // a unit heading from UnitHeading, cut without its length
};

using TDraw = TDirection (*)(std::mt19937_64&);

// v moved by up to three units in its last place either way.
double Jitter(std::mt19937_64& rng, double v) {
  const int k = static_cast<int>(rng() % 7) - 3;
  for (int i = 0; i != (k < 0 ? -k : k); ++i) v = std::nextafter(v, k < 0 ? -HUGE_VAL : HUGE_VAL);
  return v;
}

double Sign(std::mt19937_64& rng) {
  return rng() % 2 ? 1.0 : -1.0;
}

double Uniform(std::mt19937_64& rng, double lo, double hi) {
  return lo + (hi - lo) * std::ldexp(static_cast<double>(rng() >> 11), -53);
}

auto Speed(std::mt19937_64& rng) {
  return static_cast<int32_t>(rng() >> (rng() % 64));
}

// Directions with full 53-bit components, any speed.
TDirection DrawnDirection(std::mt19937_64& rng) {
  return {Uniform(rng, -1000, 1000), Uniform(rng, -1000, 1000), Speed(rng)};
}

// Pixel differences, as the truncating step's heading is between drawn centres.
TDirection PixelDifference(std::mt19937_64& rng) {
  return {static_cast<double>(static_cast<int32_t>(rng()) >> (rng() % 31)),
          static_cast<double>(static_cast<int32_t>(rng()) >> (rng() % 31)), Speed(rng)};
}

// A Pythagorean heading (3-4-5, 5-12-13, 8-15-17) scaled and moved by a few units in the last
// place, at a speed that is a multiple of its hypotenuse: each exact quotient lies a few units
// off a whole number, on either side.
TDirection NearPythagorean(std::mt19937_64& rng) {
  constexpr std::array<std::array<double, 3>, 3> kTriples{{{3, 4, 5}, {5, 12, 13}, {8, 15, 17}}};
  const auto& t = kTriples[rng() % kTriples.size()];
  const double scale = std::ldexp(Uniform(rng, 1, 2), static_cast<int>(rng() % 40) - 20);
  const bool swap = rng() % 2 != 0;
  const double a = Jitter(rng, Sign(rng) * t[swap ? 1 : 0] * scale);
  const double b = Jitter(rng, Sign(rng) * t[swap ? 0 : 1] * scale);
  const auto multiple = static_cast<int32_t>(1 + rng() % (2147483647 / static_cast<int64_t>(t[2])));
  return {a, b, static_cast<int32_t>(Sign(rng) * t[2] * multiple)};
}

// A direction a few units in the last place off an axis: one quotient within a hair of the
// speed itself.
TDirection NearAxis(std::mt19937_64& rng) {
  const double along =
      Sign(rng) * std::ldexp(Uniform(rng, 1, 2), static_cast<int>(rng() % 60) - 30);
  const double across = along * std::ldexp(Uniform(rng, -1, 1), -20 - static_cast<int>(rng() % 20));
  return rng() % 2 ? TDirection{along, across, Speed(rng)} : TDirection{across, along, Speed(rng)};
}

// ProNav's unit headings, any heading.
TDirection DrawnUnitHeading(std::mt19937_64& rng) {
  const TPlanePoint d = UnitHeading(Uniform(rng, -std::numbers::pi, std::numbers::pi));
  return {d.X, d.Y, Speed(rng), true};
}

// Unit headings of the angles whose cosine is k / speed, moved by a few units in the last place:
// the quotient speed cos a lies within a hair of k.
TDirection UnitHeadingNearWhole(std::mt19937_64& rng) {
  const auto speed = static_cast<int32_t>(1 + rng() % 100000);
  const auto k = static_cast<double>(rng() % (static_cast<uint64_t>(speed) + 1));
  const double a = Jitter(rng, Sign(rng) * std::acos(k / speed));
  const TPlanePoint d = UnitHeading(a);
  return {d.X, d.Y, rng() % 2 ? speed : -speed, true};
}

struct TQuickRow : TNamedCase {
  TDraw Draw = nullptr;
  double LeastQuickShare = 0;  // of the family's directions answered quickly
  bool ReachesMargin = false;  // some must be refused
};

class QuickStepFamily : public ::testing::TestWithParam<TQuickRow> {};

TEST_P(QuickStepFamily, AnswersOnlyWithTheCarefulStep) {
  const TQuickRow& row = GetParam();
  std::mt19937_64 rng(20270105);
  constexpr int kDirections = 200000;
  int quick = 0;
  int wrong = 0;
  for (int i = 0; i != kDirections; ++i) {
    const TDirection d = row.Draw(rng);
    TWholeStep step;
    if (!QuickStepAlong(d.Dx, d.Dy, d.Speed, d.Unit, step)) continue;
    ++quick;
    const TWholeStep careful = CutStepAlong(d.Dx, d.Dy, d.Speed);
    if (step != careful && ++wrong <= 5) {
      ADD_FAILURE() << "quick " << step.X << "," << step.Y << " careful " << careful.X << ","
                    << careful.Y << " along " << d.Dx << "," << d.Dy << " speed " << d.Speed;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GE(quick, row.LeastQuickShare * kDirections);
  if (row.ReachesMargin) {
    EXPECT_LT(quick, kDirections);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, QuickStepFamily,
    ::testing::Values(
        TQuickRow{{"drawn directions mostly quick"}, DrawnDirection, 0.95, false},
        TQuickRow{{"pixel differences mostly quick"}, PixelDifference, 0.9, false},
        TQuickRow{{"drawn unit headings mostly quick"}, DrawnUnitHeading, 0.95, false},
        TQuickRow{{"pythagorean headings a hair off"}, NearPythagorean, 0, true},
        TQuickRow{{"directions a hair off an axis"}, NearAxis, 0, true},
        TQuickRow{
            {"unit headings whose cosine is a hair off whole"}, UnitHeadingNearWhole, 0, true}),
    ByName());

// The edges the quick cut refuses rather than gets wrong, and ordinary headings it answers.
struct TEdgeRow : TNamedCase {
  TDirection Direction;
  bool Quick = false;
};

class QuickStepEdge : public ::testing::TestWithParam<TEdgeRow> {};

TEST_P(QuickStepEdge, RefusesOrAgrees) {
  const TEdgeRow& row = GetParam();
  const TDirection& d = row.Direction;
  TWholeStep step;
  const bool quick = QuickStepAlong(d.Dx, d.Dy, d.Speed, d.Unit, step);
  EXPECT_EQ(quick, row.Quick);
  if (quick) {
    EXPECT_EQ(step, CutStepAlong(d.Dx, d.Dy, d.Speed));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, QuickStepEdge,
    ::testing::Values(
        TEdgeRow{{"exact three four five refused"}, {3, 4, 5}, false},
        TEdgeRow{{"along an axis refused, the step is the speed"}, {0, -7, 9}, false},
        TEdgeRow{{"zero speed refused"}, {0.5, -7.25, 0}, false},
        TEdgeRow{{"no direction refused"}, {0, 0, 5}, false},
        TEdgeRow{{"sum of squares below the normal range refused"}, {1e-170, 3e-171, 99}, false},
        TEdgeRow{{"sum of squares past the largest double refused"}, {1e200, 3e199, 99}, false},
        TEdgeRow{{"not a number refused"}, {NAN, 1, 5}, false},
        TEdgeRow{{"an ordinary heading answered"}, {0.1, 0.2, 1000001}, true},
        TEdgeRow{{"an ordinary unit heading answered"}, {0.6, 0.8, 7, true}, true}),
    ByName());

}  // namespace
}  // namespace corvane::lab
