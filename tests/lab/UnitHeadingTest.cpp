// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The heading's unit vector against the extended-precision cosine and sine, within the error
// its contract states, over the whole half-open turn and at the edges of its table.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "NamedCase.h"
#include "UnitHeading.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

constexpr double kPi = std::numbers::pi;
constexpr double kBound = 7e-16;  // the contract's

void ExpectWithinBound(double a) {
  const TPlanePoint p = UnitHeading(a);
  const long double wide = a;
  EXPECT_LE(std::abs(p.X - std::cos(wide)), kBound) << "cosine of " << a;
  EXPECT_LE(std::abs(p.Y - std::sin(wide)), kBound) << "sine of " << a;
}

TEST(UnitHeading, WithinItsBoundOverTheWholeTurn) {
  constexpr int kSamples = 400000;
  for (int i = 0; i <= kSamples; ++i) ExpectWithinBound(-kPi + 2 * kPi * i / kSamples);
}

// Where the nearest table entry changes (half a step from an entry, the rest at its largest),
// on each entry itself (the rest near zero), and on both sides of each.
TEST(UnitHeading, WithinItsBoundAtEveryTableEdge) {
  constexpr int kSteps = unit_heading::kSteps;
  for (int j = -2 * kSteps; j <= 2 * kSteps; ++j) {
    const double a = j * kPi / (2 * kSteps);
    if (std::abs(a) > kPi) continue;
    ExpectWithinBound(a);
    ExpectWithinBound(std::nextafter(a, -4.0));
    ExpectWithinBound(std::nextafter(a, 4.0));
  }
}

struct TEdgeRow : TNamedCase {
  double Angle;
};

class UnitHeadingEdge : public ::testing::TestWithParam<TEdgeRow> {};

TEST_P(UnitHeadingEdge, WithinItsBound) {
  ExpectWithinBound(GetParam().Angle);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, UnitHeadingEdge,
    ::testing::Values(TEdgeRow{{"due east"}, 0.0}, TEdgeRow{{"negative zero"}, -0.0},
                      TEdgeRow{{"tiny turn"}, 1e-300}, TEdgeRow{{"half turn"}, kPi},
                      TEdgeRow{{"minus a half turn"}, -kPi},
                      TEdgeRow{{"just inside a half turn"}, std::nextafter(kPi, 0.0)},
                      TEdgeRow{{"quarter turn"}, kPi / 2}, TEdgeRow{{"eighth turn"}, kPi / 4},
                      TEdgeRow{{"a radian back"}, -1.0}),
    ByName());

// Past a half turn the library's functions answer, whatever they give.
TEST(UnitHeading, BeyondAHalfTurnIsTheLibrarys) {
  for (double a : {std::nextafter(kPi, 4.0), -4.0, 100.0, 1e300}) {
    const TPlanePoint p = UnitHeading(a);
    EXPECT_EQ(p.X, std::cos(a)) << a;
    EXPECT_EQ(p.Y, std::sin(a)) << a;
  }
  for (double a :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const TPlanePoint p = UnitHeading(a);
    EXPECT_TRUE(std::isnan(p.X)) << a;
    EXPECT_TRUE(std::isnan(p.Y)) << a;
  }
}

}  // namespace
}  // namespace corvane::lab
