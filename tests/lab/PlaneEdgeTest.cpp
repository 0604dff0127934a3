// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A rabbit whose exact centre runs off the 32-bit plane is still drawn at a defined pixel: the
// plane's edge, while a centre inside it is drawn at its own nearest pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "HeadlessChase.h"
#include "LabChase.h"
#include "NamedCase.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

constexpr int32_t kFastest = std::numeric_limits<int32_t>::max();

struct TEdgeRow : TNamedCase {
  double HeadingDeg;
  int64_t Step;
  int32_t DrawnX;
};

class RabbitOffThePlane : public ::testing::TestWithParam<TEdgeRow> {};

TEST_P(RabbitOffThePlane, IsDrawnAtTheEdge) {
  const TEdgeRow& row = GetParam();
  TLabSettings s;
  s.Path = TRabbitPath::Line;
  s.HeadingDeg = row.HeadingDeg;
  s.RabbitSpeed = kFastest;
  s.Rounding = TStepRounding::Exact;
  TLabChase chase(s, FieldAtStart(), 10);
  const TLabStep& step = chase.At(row.Step);
  ASSERT_EQ(chase.Steps(), row.Step) << "the chase ended early";
  EXPECT_EQ(step.RabbitCentre.X, row.DrawnX);
  EXPECT_EQ(step.RabbitCentre.Y, 508);
}

// The designed rabbit's centre starts at x = 564.
INSTANTIATE_TEST_SUITE_P(
    Lines, RabbitOffThePlane,
    ::testing::Values(
        TEdgeRow{{"east past the largest pixel"}, 90, 1, std::numeric_limits<int32_t>::max()},
        TEdgeRow{{"west one step still on the plane"}, 270, 1, 564 - kFastest},
        TEdgeRow{
            {"west two steps past the least pixel"}, 270, 2, std::numeric_limits<int32_t>::min()}),
    ByName());

}  // namespace
}  // namespace corvane::lab
