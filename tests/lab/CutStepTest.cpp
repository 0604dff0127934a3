// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The truncating lab step's cut where double cannot be trusted (CutStepAlong) against the same
// step taken in the x87 format, as it was first written: rows where the rounding is hardest and
// many drawn directions. On targets without the x87 format, against its results kept in
// golden/x87_cut_steps.txt.

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "CutStep.h"
#include "KeptResults.h"
#include "NamedCase.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TDigest;
using corvane::testing::TNamedCase;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

#if LDBL_MANT_DIG == 64
// The step as the lab first took it: the root and the quotients rounded to the x87 format's
// 64-bit significand, then cut.
TWholeStep X87CutStep(double dx, double dy, int32_t speed) {
  const long double x = dx;
  const long double y = dy;
  const long double r = std::sqrt(x * x + y * y);
  return {static_cast<int64_t>(x * speed / r), static_cast<int64_t>(y * speed / r)};
}
#endif

const testing::TKeptResults& Kept() {
  static const testing::TKeptResults kept(CORVANE_X87_CUT_STEPS);
  return kept;
}

std::string Key(double dx, double dy, int32_t speed) {
  std::ostringstream key;
  key.precision(17);
  key << "cut " << dx << " " << dy << " " << speed;
  return key.str();
}
std::string Value(TWholeStep s) {
  return std::to_string(s.X) + " " + std::to_string(s.Y);
}

struct TCutRow : TNamedCase {
  double Dx, Dy;
  int32_t Speed;
};

class CutStepRow : public ::testing::TestWithParam<TCutRow> {};

TEST_P(CutStepRow, CutsAsTheX87Step) {
  const TCutRow& c = GetParam();
  const TWholeStep step = CutStepAlong(c.Dx, c.Dy, c.Speed);
#if LDBL_MANT_DIG == 64
  EXPECT_EQ(step, X87CutStep(c.Dx, c.Dy, c.Speed))
      << "got " << Value(step) << ", x87 " << Value(X87CutStep(c.Dx, c.Dy, c.Speed));
#endif
  EXPECT_TRUE(Kept().KeptAs(Key(c.Dx, c.Dy, c.Speed), Value(step)));
}

// The "rounds up" headings are the model's hardest whole steps (ExactRoundTest.cpp): quotients
// within half a unit in the x87 format's last place below a whole number, which the x87 format
// rounds up to it and cuts there. Scaled by powers of two they must cut the same.
INSTANTIATE_TEST_SUITE_P(
    Rows, CutStepRow,
    ::testing::Values(TCutRow{{"whole heading rounds up"}, 267, 416, 1569366610},
                      TCutRow{{"half pixels of a heading that rounds up"}, 133.5, 208, 1569366610},
                      TCutRow{{"heading that rounds up, scaled far down"},
                              1039027014 * 0x1p-40,
                              669697760 * 0x1p-40,
                              1478533049},
                      TCutRow{{"heading that rounds up, scaled past 32 bits"},
                              1743797554 * 0x1p20,
                              1618677975 * 0x1p20,
                              1815752577},
                      TCutRow{{"heading that rounds up backward, tiny"},
                              2115112582 * 0x1p-1000,
                              1628484994 * 0x1p-1000,
                              -1607039308},
                      TCutRow{{"quarter pixels just above a whole number"},
                              457125559 * 0.25,
                              1011272 * 0.25,
                              1213324119},
                      TCutRow{{"three four five in quarters"}, 0.75, 1, 5},
                      TCutRow{{"three four five back"}, -0.75, 1, -5},
                      TCutRow{{"along the x axis"}, 0.1, 0, 7},
                      TCutRow{{"along the y axis, tiny"}, 0, -1e-310, -3},
                      TCutRow{{"along the x axis, lowest speed"}, -2.5, 0, kMin},
                      TCutRow{{"both 32-bit highs"}, kMax, kMax, kMax},
                      TCutRow{{"32-bit ends against each other"}, kMin, kMax, kMax},
                      TCutRow{{"a tenth and a fifth"}, 0.1, 0.2, 1000000},
                      TCutRow{{"full-mantissa heading, largest speed"},
                              0.7071067811865476,
                              -0.7071067811865475,
                              kMax},
                      TCutRow{{"full-mantissa heading past 32 bits"}, 1e200, 3e199, 123456789},
                      TCutRow{{"components far apart"}, 1e-300, 1, 99},
                      TCutRow{{"unit heading a hair off north"}, 6.123233995736766e-17, -1, 5},
                      TCutRow{
                          {"unit heading a hair off west"}, -1, 1.2246467991473532e-16, 2147483647},
                      TCutRow{{"unit heading a hair long"}, 0.6000000000000001, 0.8, 5},
                      TCutRow{{"unit heading a hair short"}, 0.6, 0.7999999999999999, -5}),
    ByName());

// Whole headings scaled by powers of two (every such direction is the designed step's) and
// directions with full 53-bit components, drawn from mt19937_64, the same sequence everywhere.
TEST(CutStepDrawn, DirectionsCutAsTheX87Step) {
  std::mt19937_64 rng(20270104);
  TDigest digest;
  constexpr int kDirections = 200000;
  for (int i = 0; i != kDirections; ++i) {
    double dx = 0;
    double dy = 0;
    if (i % 2 == 0) {
      const int shift = static_cast<int>(rng() % 81) - 40;
      dx = std::ldexp(static_cast<double>(static_cast<int32_t>(rng())), shift);
      dy = std::ldexp(static_cast<double>(static_cast<int32_t>(rng() >> (rng() % 32))), shift);
    } else {
      dx = std::ldexp(static_cast<double>(rng() >> 11), -53) * 2000 - 1000;
      dy = std::ldexp(static_cast<double>(rng() >> 11), -53) * 2000 - 1000;
    }
    const auto speed = static_cast<int32_t>(rng() >> (rng() % 64));
    if (dx == 0 && dy == 0) continue;
    const TWholeStep step = CutStepAlong(dx, dy, speed);
#if LDBL_MANT_DIG == 64
    ASSERT_EQ(step, X87CutStep(dx, dy, speed)) << Key(dx, dy, speed);
#endif
    digest.Add(step.X);
    digest.Add(step.Y);
  }
  EXPECT_TRUE(Kept().KeptAs("drawn " + std::to_string(kDirections), digest.Hex()));
}

// Unit headings as ProNav's are, their components a few units in the last place off a heading
// whose quotients are whole (along an axis, three four five) or off a diagonal: quotients within
// a hair of a whole number, where the x87 format's roundings decide the cut.
TEST(CutStepDrawn, UnitHeadingsNearWholeCutAsTheX87Step) {
  std::mt19937_64 rng(4);
  TDigest digest;
  constexpr int kHeadings = 40000;
  constexpr std::array<std::array<double, 2>, 4> kBases{
      {{1, 0}, {0.6, 0.8}, {0.8, 0.6}, {0.7071067811865476, 0.7071067811865476}}};
  const auto jitter = [&rng](double v) {
    for (int k = static_cast<int>(rng() % 7); k != 3; k += k < 3 ? 1 : -1) {
      v = std::nextafter(v, k < 3 ? 2.0 : -2.0);
    }
    return v;
  };
  for (int i = 0; i != kHeadings; ++i) {
    const auto& base = kBases[rng() % kBases.size()];
    const double dx = (rng() % 2 ? 1 : -1) * jitter(base[0]);
    const double dy = (rng() % 2 ? 1 : -1) * jitter(base[1]);
    const auto speed = static_cast<int32_t>(rng() >> (rng() % 64));
    if (dx == 0 && dy == 0) continue;
    const TWholeStep step = CutStepAlong(dx, dy, speed);
#if LDBL_MANT_DIG == 64
    ASSERT_EQ(step, X87CutStep(dx, dy, speed)) << Key(dx, dy, speed);
#endif
    digest.Add(step.X);
    digest.Add(step.Y);
  }
  EXPECT_TRUE(Kept().KeptAs("unit headings " + std::to_string(kHeadings), digest.Hex()));
}

// A direction that is not finite cuts its double quotient: NaN to 0, as the lab's other cuts.
TEST(CutStepNotFinite, CutsToZero) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [dx, dy] : {std::pair{kInf, 1.0}, std::pair{1.0, -kInf}, std::pair{kNaN, 2.0}}) {
    EXPECT_EQ(CutStepAlong(dx, dy, 5), (TWholeStep{0, 0})) << dx << "," << dy;
  }
}

}  // namespace
}  // namespace corvane::lab
