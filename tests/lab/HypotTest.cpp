// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab's own hypot: the double nearest the true length, shown in whole numbers for lengths of
// whole pixel differences, the same under any power-of-two scale, and the C library's answers at
// the ends (zeros, infinities, NaN, the ends of the range).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "Hypot.h"
#include "NamedCase.h"
#include "Wide128.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

// Whether r is the double nearest sqrt(x^2 + y^2) for whole x, y below 2^31 in size. With
// r = m 2^-k (m whole, below 2^53), that is (2m - 1)^2 < 4 n 4^k < (2m + 1)^2 for n = x^2 + y^2:
// the true root lies within half a unit of r's last place (never on the half: an odd square is
// not even).
::testing::AssertionResult IsNearestRoot(int64_t x, int64_t y, double r) {
  const auto n = static_cast<uint64_t>(x * x) + static_cast<uint64_t>(y * y);
  int exponent = 0;
  const double fraction = std::frexp(r, &exponent);
  const auto m = static_cast<uint64_t>(std::ldexp(fraction, 53));
  const int k = 53 - exponent;
  if (k < 0 || 2 * k + 2 >= 128) return ::testing::AssertionFailure() << "r " << r << " off range";
  const TWide scaled = TWide::From(n) << static_cast<unsigned>(2 * k + 2);
  if (TWide::Product(2 * m - 1, 2 * m - 1) < scaled &&
      scaled < TWide::Product(2 * m + 1, 2 * m + 1)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "hypot(" << x << ", " << y << ") gave " << r;
}

TEST(Hypot, IsTheNearestDoubleForWholeDifferences) {
  std::mt19937_64 rng(31);
  for (int i = 0; i != 300000; ++i) {
    const auto x = static_cast<int32_t>(rng() >> (32 + rng() % 32));
    const auto y = static_cast<int32_t>(rng() >> (32 + rng() % 32));
    if (x == 0 && y == 0) continue;
    ASSERT_TRUE(IsNearestRoot(x, y, Hypot(x, y)));
  }
}

// Scaling both parts by a power of two scales the answer exactly, far past where the squares
// would overflow or vanish in double.
TEST(Hypot, ScalesByPowersOfTwo) {
  std::mt19937_64 rng(5);
  for (int i = 0; i != 100000; ++i) {
    const double x = std::ldexp(static_cast<double>(rng() >> 11), -53) * 2000 - 1000;
    const double y = std::ldexp(static_cast<double>(rng() >> 11), -53) * 2000 - 1000;
    const double h = Hypot(x, y);
    for (const int k : {-900, -1, 1, 900}) {
      ASSERT_EQ(Hypot(std::ldexp(x, k), std::ldexp(y, k)), std::ldexp(h, k))
          << x << ", " << y << " scaled by 2^" << k;
    }
  }
}

struct THypotRow : TNamedCase {
  double X, Y, Length;
};

class HypotRow : public ::testing::TestWithParam<THypotRow> {};

TEST_P(HypotRow, IsTheLength) {
  const THypotRow& c = GetParam();
  const double h = Hypot(c.X, c.Y);
  if (std::isnan(c.Length)) {
    EXPECT_TRUE(std::isnan(h)) << h;
    EXPECT_TRUE(std::isnan(Hypot(c.Y, c.X))) << "the order of the parts must not matter";
  } else {
    EXPECT_EQ(h, c.Length);
    EXPECT_EQ(Hypot(c.Y, c.X), h) << "the order of the parts must not matter";
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMaxDouble = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Rows, HypotRow,
    ::testing::Values(THypotRow{{"zeros"}, 0, -0.0, 0}, THypotRow{{"one part"}, -7.25, 0, 7.25},
                      THypotRow{{"three four five"}, -3, 4, 5},
                      THypotRow{{"three four five in quarters"}, 0.75, -1, 1.25},
                      THypotRow{{"largest double with nothing"}, kMaxDouble, 0, kMaxDouble},
                      THypotRow{{"past the squares' range"}, 3e300, 4e300, 5e300},
                      THypotRow{{"below the squares' range"}, 3 * kTiny, 4 * kTiny, 5 * kTiny},
                      THypotRow{{"infinity beats NaN"}, kNaN, -kInf, kInf},
                      THypotRow{{"NaN"}, kNaN, 1, kNaN}),
    ByName());

}  // namespace
}  // namespace corvane::lab
