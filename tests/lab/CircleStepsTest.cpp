// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circling rabbit at whole steps by angle addition: where the direct formula puts it, and
// the same place whatever was asked for before.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "NamedCase.h"
#include "RabbitPath.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

struct TCircleRow : TNamedCase {
  double Radius;
  int32_t Speed;
  std::optional<TPlanePoint> Centre;
};

TRabbitMotion MotionOf(const TCircleRow& row) {
  TLabSettings s;
  s.Path = TRabbitPath::Circle;
  s.Radius = row.Radius;
  s.RabbitSpeed = row.Speed;
  s.Centre = row.Centre;
  return RabbitMotion(s, {400, 300});
}

// The steps looked at: every step of the first blocks, the edges of later blocks, and steps far
// on where the angle is thousands of turns.
constexpr int64_t kFarSteps[] = {1000, 1023, 1024, 1025, 99999, 1000003, 123456789};

// The two formulas part by the table's products (a few units in the last place of a cosine or
// sine, under 1e-14 together) and by the rounding of the angle each rounds on its own way
// (Phase0 + rate * k against Phase0 + rate * 32 floor(k / 32) and rate * (k mod 32)): a few units
// in the last place of the angle's size.
double Tolerance(const TRabbitMotion& m, int64_t k) {
  const double angle = std::abs(m.Phase0) + std::abs(m.AngularRate * static_cast<double>(k));
  constexpr double kEps = std::numeric_limits<double>::epsilon();
  return m.Radius * (1e-14 + 4 * kEps * angle);
}

class CircleSteps : public ::testing::TestWithParam<TCircleRow> {};

TEST_P(CircleSteps, PutTheRabbitWhereTheDirectFormulaDoes) {
  const TRabbitMotion m = MotionOf(GetParam());
  TCircleSteps steps(m);
  const auto check = [&](int64_t k) {
    TPlanePoint at;
    TPlanePoint v;
    steps.At(k, at, v);
    const TPlanePoint want = m.At(static_cast<double>(k));
    const TPlanePoint wantV = m.VelocityAt(static_cast<double>(k));
    const double tol = Tolerance(m, k);
    EXPECT_NEAR(at.X, want.X, tol) << "step " << k;
    EXPECT_NEAR(at.Y, want.Y, tol) << "step " << k;
    EXPECT_NEAR(v.X, wantV.X, tol / m.Radius * std::abs(m.Speed)) << "step " << k;
    EXPECT_NEAR(v.Y, wantV.Y, tol / m.Radius * std::abs(m.Speed)) << "step " << k;
  };
  for (int64_t k = 0; k < 3 * TCircleSteps::kBlock; ++k) check(k);
  for (int64_t k : kFarSteps) check(k);
}

// What the last call kept (its block's angle) never shows in a result: a step asked for after
// others, backward or far forward, is bit for bit the step asked for first.
TEST_P(CircleSteps, GiveEachStepAloneWhatTheyGiveItInAnyOrder) {
  const TRabbitMotion m = MotionOf(GetParam());
  TCircleSteps walked(m);
  for (int64_t k : {int64_t{0}, int64_t{40}, int64_t{5}, int64_t{1000003}, int64_t{31}, int64_t{32},
                    int64_t{33}, int64_t{40}, int64_t{7}}) {
    TPlanePoint at;
    TPlanePoint v;
    walked.At(k, at, v);
    TCircleSteps fresh(m);
    TPlanePoint freshAt;
    TPlanePoint freshV;
    fresh.At(k, freshAt, freshV);
    EXPECT_EQ(at.X, freshAt.X) << "step " << k;
    EXPECT_EQ(at.Y, freshAt.Y) << "step " << k;
    EXPECT_EQ(v.X, freshV.X) << "step " << k;
    EXPECT_EQ(v.Y, freshV.Y) << "step " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Circles, CircleSteps,
    ::testing::Values(
        TCircleRow{{"designed speed on the default circle"}, kDefaultCircleRadius, 2, {}},
        TCircleRow{{"clockwise for a negative speed"}, 80, -7, {}},
        // More than a turn a step: the table's entries wrap many times.
        TCircleRow{{"fast rabbit on a tiny circle"}, 3, 50, {}},
        TCircleRow{{"start off the circle about a chosen centre"}, 120, 3, TPlanePoint{333.5, 10}},
        TCircleRow{{"wide circle barely turns"}, 1e6, 1, {}}),
    ByName());

}  // namespace
}  // namespace corvane::lab
