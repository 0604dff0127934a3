// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "ChaseRules.h"
#include "DesignedChases.h"

namespace corvane {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct TDistanceCase : testing::TNamedCase {
  TPoint A, B;
  int32_t Expected;
};

class RoundedDistanceTest : public ::testing::TestWithParam<TDistanceCase> {};

TEST_P(RoundedDistanceTest, RoundsToNearest) {
  const TDistanceCase& c = GetParam();
  EXPECT_EQ(RoundedDistance(c.A, c.B), c.Expected);
  EXPECT_EQ(RoundedDistance(c.B, c.A), c.Expected) << "distance must be symmetric";
}

// 46340^2 = 2147395600 = k: at (k, 46340) the squared distance is k^2 + k, whose root lies within
// 1e-10 below k + 1/2, and one more unit lies across it: rounding must hold at the field's edge of
// precision, not only for small distances.
constexpr int32_t kSquare = 46340 * 46340;

INSTANTIATE_TEST_SUITE_P(
    Values, RoundedDistanceTest,
    ::testing::Values(
        TDistanceCase{"equal points", {5, 5}, {5, 5}, 0},
        TDistanceCase{"three four five", {0, 0}, {3, 4}, 5},
        TDistanceCase{"unit diagonal", {0, 0}, {1, 1}, 1},
        TDistanceCase{"squared 8 rounds up", {0, 0}, {2, 2}, 3},
        TDistanceCase{"squared 13 rounds up", {1, 1}, {3, 4}, 4},
        TDistanceCase{"squared 20 sits below the half", {0, 0}, {-4, 2}, 4},
        TDistanceCase{"squared 32 rounds up", {-2, -2}, {2, 2}, 6},
        TDistanceCase{"just below half past a huge square", {0, 0}, {kSquare, 46340}, kSquare},
        TDistanceCase{"just above half past a huge square", {0, 0}, {kSquare, 46341}, kSquare + 1},
        TDistanceCase{"largest distance that fits", {0, 0}, {kMax, 0}, kMax},
        TDistanceCase{"one axis across the whole range saturates", {kMin, 0}, {kMax, 0}, kMax},
        TDistanceCase{"opposite corners saturate", {kMin, kMin}, {kMax, kMax}, kMax},
        TDistanceCase{
            "diagonal just past the range saturates", {0, 0}, {1518500250, 1518500250}, kMax}),
    testing::ByName());

}  // namespace
}  // namespace corvane
