// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <numbers>

#include "DesignedChases.h"
#include "LiteralHeading.h"
#include "UGeometry.h"

namespace corvane {
namespace {

// Pins two geometry routines to results worked out by hand: the angle LiteralHeading gives a
// segment, and the point where AdvanceSegmentEnd leaves P2. Both tables favour the cases where a
// sign, a zero length or a cut fraction decides the answer.
constexpr long double kPi = std::numbers::pi_v<long double>;

struct THeadingCase : testing::TNamedCase {
  TPoint P1, P2;
  long double Heading;
};

class LiteralHeadingTest : public ::testing::TestWithParam<THeadingCase> {};

TEST_P(LiteralHeadingTest, HeadsAsExpected) {
  const THeadingCase& c = GetParam();
  // Exact equality works because vertical headings return a constant and horizontal ones reach
  // atan2 with a dy of positive zero, which gives pi or 0 and not -pi.
  EXPECT_EQ(testing::LiteralHeading(MakeSegment(c.P1, c.P2)), c.Heading);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, LiteralHeadingTest,
    ::testing::Values(THeadingCase{"zero length heads down", {7, 7}, {7, 7}, kPi / 2},
                      THeadingCase{"vertical with P2 below heads down", {0, 0}, {0, 9}, kPi / 2},
                      THeadingCase{"vertical with P2 above heads up", {0, 9}, {0, 0}, -kPi / 2},
                      THeadingCase{"horizontal to the left heads pi", {5, 0}, {1, 0}, kPi},
                      THeadingCase{"horizontal to the right heads zero", {1, 0}, {5, 0}, 0.0L}),
    testing::ByName());

// A positive Amount moves P2 away from P1 and a negative one toward it; Expected is where P2 ends.
struct TAdvanceCase : testing::TNamedCase {
  TPoint P1, P2;
  int32_t Amount;
  TPoint Expected;
};

class AdvanceSegmentEndTest : public ::testing::TestWithParam<TAdvanceCase> {};

TEST_P(AdvanceSegmentEndTest, MovesOnlyTheEnd) {
  const TAdvanceCase& c = GetParam();
  TSegment s = MakeSegment(c.P1, c.P2);
  AdvanceSegmentEnd(s, c.Amount);
  EXPECT_EQ(s.P1, c.P1);
  EXPECT_EQ(s.P2, c.Expected);
}

// Each axis is cut toward zero by itself, so a step can fall short of Amount. For (10, 10) and 5
// each part is 3.54, cut to 3. For (-7, -3) and 5 the parts are -4.60 and -1.97, cut to -4 and -1;
// rounding down would give (-12, -5) instead.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AdvanceSegmentEndTest,
    ::testing::Values(
        TAdvanceCase{"zero length moves straight down", {3, 3}, {3, 3}, 4, {3, 7}},
        TAdvanceCase{"zero length with negative amount moves up", {3, 3}, {3, 3}, -4, {3, -1}},
        TAdvanceCase{"P2 below moves up toward P1", {0, 0}, {0, 20}, -5, {0, 15}},
        TAdvanceCase{"P2 above moves down toward P1", {0, 20}, {0, 0}, -5, {0, 5}},
        TAdvanceCase{"P2 left moves right toward P1", {20, 0}, {0, 0}, -5, {5, 0}},
        TAdvanceCase{"zero amount changes nothing", {1, 2}, {40, 90}, 0, {40, 90}},
        TAdvanceCase{"overshoot carries P2 past P1", {10, 0}, {13, 0}, -8, {5, 0}},
        TAdvanceCase{"diagonal components are cut separately", {0, 0}, {10, 10}, 5, {13, 13}},
        TAdvanceCase{"near horizontal dog gains only 4 of 5", {564, 506}, {84, 508}, -5, {88, 508}},
        TAdvanceCase{"negative components are cut toward zero", {0, 0}, {-7, -3}, 5, {-11, -4}}),
    testing::ByName());

}  // namespace
}  // namespace corvane
