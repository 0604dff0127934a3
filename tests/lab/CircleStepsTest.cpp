// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circling rabbit at whole steps, each worked out a step ahead: the motion's own place,
// whatever was asked for before.

#include <gtest/gtest.h>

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

class CircleSteps : public ::testing::TestWithParam<TCircleRow> {};

// Whatever was asked before (the next step, the same step again, a step back, a jump far on),
// each step is bit for bit the motion's own place and velocity at that time: what is kept for
// the next step never shows in a result.
TEST_P(CircleSteps, AreTheMotionsPlaceInAnyOrderOfAsking) {
  const TRabbitMotion m = MotionOf(GetParam());
  TCircleSteps steps(m);
  for (int64_t k :
       {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{2}, int64_t{1}, int64_t{3}, int64_t{40},
        int64_t{41}, int64_t{1000003}, int64_t{1000004}, int64_t{5}, int64_t{6}, int64_t{123456789},
        std::numeric_limits<int64_t>::max(), int64_t{7}}) {
    TPlanePoint at;
    TPlanePoint v;
    steps.At(k, at, v);
    TPlanePoint want;
    TPlanePoint wantV;
    m.AtAndVelocity(static_cast<double>(k), want, wantV);
    EXPECT_EQ(at.X, want.X) << "step " << k;
    EXPECT_EQ(at.Y, want.Y) << "step " << k;
    EXPECT_EQ(v.X, wantV.X) << "step " << k;
    EXPECT_EQ(v.Y, wantV.Y) << "step " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Circles, CircleSteps,
    ::testing::Values(
        TCircleRow{{"designed speed on the default circle"}, kDefaultCircleRadius, 2, {}},
        TCircleRow{{"clockwise for a negative speed"}, 80, -7, {}},
        // More than a turn a step.
        TCircleRow{{"fast rabbit on a tiny circle"}, 3, 50, {}},
        TCircleRow{{"start off the circle about a chosen centre"}, 120, 3, TPlanePoint{333.5, 10}},
        TCircleRow{{"wide circle barely turns"}, 1e6, 1, {}}),
    ByName());

}  // namespace
}  // namespace corvane::lab
