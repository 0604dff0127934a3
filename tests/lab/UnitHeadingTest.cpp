// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The heading's unit vector against the extended-precision cosine and sine, within the error
// its contract states, over the whole half-open turn and at the edges of its table; the table
// itself bit for bit against its series summed in the x87 format.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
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

// The table's bits as one digest (FNV-1a over each entry's two doubles, by value, so in no byte
// order), kept: the table must be the same on every target, and on amd64 the test below holds
// the kept digest to the series summed in the x87 format, so it cannot drift from it.
constexpr uint64_t kKeptTableDigest = 0x489422c18367d0a8;

uint64_t TableDigest(const unit_heading::TTable& table) {
  uint64_t h = 0xcbf29ce484222325u;
  for (const TPlanePoint& p : table) {
    for (const double v : {p.X, p.Y}) {
      const auto bits = std::bit_cast<uint64_t>(v);
      for (int i = 0; i != 8; ++i) {
        h ^= (bits >> (8 * i)) & 0xFF;
        h *= 0x100000001b3u;
      }
    }
  }
  return h;
}

TEST(UnitHeadingTable, IsTheKeptTable) {
  EXPECT_EQ(TableDigest(unit_heading::kTable), kKeptTableDigest)
      << std::hex << "digest 0x" << TableDigest(unit_heading::kTable);
}

#if LDBL_MANT_DIG == 64
// The series as the table was first summed, in the x87 format's 64-bit significand.
TPlanePoint X87OctantCosSin(long double x) {
  long double c = 0;
  long double s = 0;
  long double term = 1;
  for (int n = 0; n <= 26; ++n) {
    if (n % 4 == 0) c += term;
    if (n % 4 == 1) s += term;
    if (n % 4 == 2) c -= term;
    if (n % 4 == 3) s -= term;
    term = term * x / (n + 1);
  }
  return {static_cast<double>(c), static_cast<double>(s)};
}

TEST(UnitHeadingTable, IsTheSeriesSummedInTheX87Format) {
  constexpr int kSteps = unit_heading::kSteps;
  for (int k = 0; k <= kSteps / 4; ++k) {
    const TPlanePoint x87 = X87OctantCosSin(k * std::numbers::pi_v<long double> / kSteps);
    const TPlanePoint entry =
        unit_heading::kTable[static_cast<size_t>(kSteps) + static_cast<size_t>(k)];
    EXPECT_EQ(entry.X, x87.X) << "cos of " << k << " pi/" << kSteps;
    EXPECT_EQ(entry.Y, x87.Y) << "sin of " << k << " pi/" << kSteps;
  }
}
#endif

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
