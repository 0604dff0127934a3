// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-number roundings of the dog's step (ExactRound.h) against the x87 format's own root
// and division, row by row where they are hardest and on many drawn steps, through both 128-bit
// types. Where there is no x87 format (arm64, armhf, ppc64el, s390x), against the x87 results
// kept in golden/x87_results.txt; on amd64 the kept results are held to the x87 format's, so the
// file cannot drift from it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "DogStep.h"
#include "ExactRound.h"
#include "KeptResults.h"
#include "NamedCase.h"
#include "Wide128.h"

namespace corvane {
namespace {

#if defined(__SIZEOF_INT128__)
using TNative = TNativeWide;
#else
// No 128-bit integer here: the halves are compared with themselves.
using TNative = TPairWide;
#endif

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr uint64_t kAll = std::numeric_limits<uint64_t>::max();

// The root's own bound, in whole numbers and so on every target: r = M 2^-t is the nearest to
// sqrt(n) exactly when M^2 - M < N <= M^2 + M for N = n 4^t (no root of a whole number is a tie).
template <typename W>
::testing::AssertionResult RootIsNearest(uint64_t n, TRoundedRoot r) {
  if (n == 0) {
    if (r == TRoundedRoot{}) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the root of 0 must be 0";
  }
  if (r.Significand >> 63 != 1 || r.Scale < 0 || r.Scale > 63) {
    return ::testing::AssertionFailure()
           << "significand " << r.Significand << " scale " << r.Scale << " is not normalised";
  }
  const W wideN = W::From(n) << static_cast<unsigned>(2 * r.Scale);
  const W square = W::Product(r.Significand, r.Significand);
  const W m = W::From(r.Significand);
  if (square - m < wideN && wideN <= square + m) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "significand " << r.Significand << " scale " << r.Scale
                                       << " is not the nearest root of " << n;
}

// The x87 results kept for the targets without the format.
::testing::AssertionResult KeptAs(const std::string& key, const std::string& value) {
  static const testing::TKeptResults kept(CORVANE_X87_RESULTS);
  return kept.KeptAs(key, value);
}

std::string RootKey(uint64_t n) {
  return "root " + std::to_string(n);
}
std::string RootValue(TRoundedRoot r) {
  return std::to_string(r.Significand) + " " + std::to_string(r.Scale);
}
std::string StepKey(int32_t dx, int32_t dy, int32_t amount) {
  std::ostringstream key;
  key << "step " << dx << " " << dy << " " << amount;
  return key.str();
}
std::string StepValue(TWholeStep s) {
  return std::to_string(s.X) + " " + std::to_string(s.Y);
}

using testing::TDigest;

#if CORVANE_HAS_X87
long double ValueOf(TRoundedRoot r) {
  return std::ldexp(static_cast<long double>(r.Significand), -r.Scale);
}
long double X87Root(uint64_t n) {
  return std::sqrt(static_cast<long double>(n));
}
#endif

// ---- roots ----------------------------------------------------------------------------------

struct TRootCase : testing::TNamedCase {
  uint64_t N;
};

class RoundedRootTest : public ::testing::TestWithParam<TRootCase> {};

TEST_P(RoundedRootTest, IsTheNearestAndTheX87Root) {
  const uint64_t n = GetParam().N;
  const TRoundedRoot native = RoundedRoot<TNative>(n);
  const TRoundedRoot pair = RoundedRoot<TPairWide>(n);
  EXPECT_EQ(native, pair) << "the two 128-bit types must agree";
  EXPECT_TRUE(RootIsNearest<TPairWide>(n, pair));
#if CORVANE_HAS_X87
  EXPECT_EQ(ValueOf(pair), X87Root(n)) << "n = " << n;
#endif
  EXPECT_TRUE(KeptAs(RootKey(n), RootValue(pair)));
}

constexpr uint64_t Sq(uint64_t k) {
  return k * k;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundedRootTest,
    ::testing::Values(TRootCase{"zero", 0}, TRootCase{"one", 1}, TRootCase{"two", 2},
                      TRootCase{"three below the square four", 3}, TRootCase{"square four", 4},
                      TRootCase{"five above the square four", 5},
                      TRootCase{"below the square of 46341", Sq(46341) - 1},
                      TRootCase{"square of 46341", Sq(46341)},
                      TRootCase{"above the square of 46341", Sq(46341) + 1},
                      TRootCase{"below the square of 2^31", Sq(uint64_t{1} << 31) - 1},
                      TRootCase{"square of 2^31", Sq(uint64_t{1} << 31)},
                      TRootCase{"above the square of 2^31", Sq(uint64_t{1} << 31) + 1},
                      TRootCase{"below the square of 2^31 + 1", Sq((uint64_t{1} << 31) + 1) - 1},
                      TRootCase{"square of 2^31 + 1", Sq((uint64_t{1} << 31) + 1)},
                      TRootCase{"below the square of 2^32 - 1", Sq(kAll >> 32) - 1},
                      TRootCase{"square of 2^32 - 1", Sq(kAll >> 32)},
                      TRootCase{"above the square of 2^32 - 1", Sq(kAll >> 32) + 1},
                      TRootCase{"two 32-bit ends squared and summed", uint64_t{1} << 63},
                      TRootCase{"just below 2^63", (uint64_t{1} << 63) - 1},
                      TRootCase{"largest 64-bit number", kAll},
                      TRootCase{"odd power of two", uint64_t{1} << 61}),
    testing::ByName());

// ---- steps ----------------------------------------------------------------------------------

struct TStepCase : testing::TNamedCase {
  int32_t Dx, Dy, Amount;
};

class ExactDogStepTest : public ::testing::TestWithParam<TStepCase> {};

TEST_P(ExactDogStepTest, CutsAsTheX87Step) {
  const TStepCase& c = GetParam();
  const TWholeStep native = WholeNumberDogStep<TNative>(c.Dx, c.Dy, c.Amount);
  const TWholeStep pair = WholeNumberDogStep<TPairWide>(c.Dx, c.Dy, c.Amount);
  EXPECT_EQ(native, pair) << "the two 128-bit types must agree";
  EXPECT_EQ(ExactDogStep<TPairWide>(c.Dx, c.Dy, c.Amount), pair)
      << "the step in double must agree with the whole numbers";
#if CORVANE_HAS_X87
  const TWholeStep x87 = X87DogStep(c.Dx, c.Dy, c.Amount);
  EXPECT_EQ(pair.X, x87.X);
  EXPECT_EQ(pair.Y, x87.Y);
  EXPECT_TRUE(KeptAs(StepKey(c.Dx, c.Dy, c.Amount), StepValue(x87)));
#else
  EXPECT_TRUE(KeptAs(StepKey(c.Dx, c.Dy, c.Amount), StepValue(pair)));
#endif
}

// The "rounds up to" rows come from the continued fractions of dx / r: an amount that is a
// convergent's denominator puts dx * amount / r within half a unit in the last place below a whole
// number, so the rounded quotient is that whole number and cuts one above the exact quotient's
// cut. The "just above" rows lie as close above one and cut to it.
INSTANTIATE_TEST_SUITE_P(
    Values, ExactDogStepTest,
    ::testing::Values(
        TStepCase{"three four five", 3, 4, 5}, TStepCase{"three four five back", 3, 4, -5},
        TStepCase{"three four five mirrored", -3, -4, 5},
        TStepCase{"multiple of three four five", 3000, 4000, 1000000},
        TStepCase{"whole heading, largest amount", 300000000, 400000000, kMax},
        TStepCase{"whole heading, lowest amount", 300000000, -400000000, kMin},
        TStepCase{"flat heading", 7, 0, 1234567},
        TStepCase{"lowest dx, lowest amount", kMin, 0, kMin},
        TStepCase{"both 32-bit lows", kMin, kMin, kMin},
        TStepCase{"both 32-bit highs", kMax, kMax, kMax},
        TStepCase{"32-bit ends against each other", kMin, kMax, kMax},
        TStepCase{"unit step", 1, 0, 1}, TStepCase{"steep small heading", 1, kMax, 5},
        TStepCase{"small heading rounds up to a whole number", 267, 416, 1569366610},
        TStepCase{"tiny dy rounds up to a whole number", 184, 24, 1739226565},
        TStepCase{"small amount rounds up to a whole number", 672, 14, 84980741},
        TStepCase{"near-flat heading rounds up to a whole number", 642, 16, 789922665},
        TStepCase{"long heading rounds up to a whole number", 1039027014, 669697760, 1478533049},
        TStepCase{"long heading rounds up, far from a power", 1743797554, 1618677975, 1815752577},
        TStepCase{"long heading rounds up backward", 2115112582, 1628484994, -1607039308},
        TStepCase{"flat long heading rounds up", 23050508, 807, 1631713583},
        TStepCase{"steep heading rounds up", 45, 451, 976916815},
        TStepCase{"long heading just above a whole number", 457125559, 1011272, 1213324119},
        TStepCase{"steep heading just above a whole number", 931, 490449539, 1778999026},
        TStepCase{"heading just above a whole number, mirrored", -1296079861, -168572768,
                  214305685},
        TStepCase{"x quotient a hair short of whole", 27964471, -20630679, -42160487},
        TStepCase{"y quotient a hair short of whole", -20630679, 27964471, -42160487},
        TStepCase{"designed start", -480, -20, -5}, TStepCase{"dog running away", -300, 41, 7},
        TStepCase{"past the double's exact range", kMax, kMin, kMin}),
    testing::ByName());

// ---- drawn at random ------------------------------------------------------------------------

// Small, full-range and near-power-of-two values, with either sign: where the roundings are close
// and where the 128-bit arithmetic carries.
int32_t Draw(std::mt19937_64& rng) {
  switch (rng() % 3) {
    case 0:
      return static_cast<int32_t>(rng() % 2001) - 1000;
    case 1:
      return static_cast<int32_t>(static_cast<uint32_t>(rng()));
    default: {
      const int shift = static_cast<int>(rng() % 31);
      const int64_t v = (int64_t{1} << shift) + static_cast<int64_t>(rng() % 5) - 2;
      return static_cast<int32_t>(rng() % 2 ? v : -v);
    }
  }
}

TEST(ExactRoundRandomTest, TheTwoWideTypesMultiplyAlike) {
  std::mt19937_64 rng(20270104);
  for (int i = 0; i != 200000; ++i) {
    const uint64_t a = rng() >> (rng() % 64);
    const uint64_t b = rng() >> (rng() % 64);
    const unsigned k = static_cast<unsigned>(rng() % 64);
    const TPairWide p = TPairWide::Product(a, b);
    const TNative q = TNative::Product(a, b);
    ASSERT_EQ(p.High(), q.High()) << a << " * " << b;
    ASSERT_EQ(p.Low(), q.Low()) << a << " * " << b;
    const TPairWide shifted = TPairWide::From(a) << k;
    ASSERT_EQ(shifted.High(), (TNative::From(a) << k).High()) << a << " << " << k;
    ASSERT_EQ(shifted.Low(), (TNative::From(a) << k).Low()) << a << " << " << k;
    ASSERT_EQ(p < shifted, q < (TNative::From(a) << k));
    ASSERT_EQ((p + shifted).Low(), (q + (TNative::From(a) << k)).Low());
  }
}

// The drawn numbers and steps come from mt19937_64, the same sequence on every target.
TEST(ExactRoundRandomTest, RootsOfDrawnNumbersAreTheNearest) {
  std::mt19937_64 rng(7);
  TDigest digest;
  constexpr int kRoots = 200000;
  for (int i = 0; i != kRoots; ++i) {
    const uint64_t n = rng() >> (rng() % 64);
    const TRoundedRoot r = RoundedRoot<TPairWide>(n);
    ASSERT_EQ(r, RoundedRoot<TNative>(n)) << n;
    ASSERT_TRUE(RootIsNearest<TNative>(n, r));
#if CORVANE_HAS_X87
    ASSERT_EQ(ValueOf(r), X87Root(n)) << n;
#endif
    digest.Add(static_cast<int64_t>(r.Significand));
    digest.Add(r.Scale);
  }
  EXPECT_TRUE(KeptAs("drawn roots " + std::to_string(kRoots), digest.Hex()));
}

TEST(ExactRoundRandomTest, DrawnStepsCutAsTheX87Step) {
  std::mt19937_64 rng(1);
  TDigest digest;
  constexpr int kSteps = 300000;
  for (int i = 0; i != kSteps; ++i) {
    const int32_t dx = Draw(rng);
    const int32_t dy = Draw(rng);
    const int32_t amount = Draw(rng);
    if (dx == 0) continue;
    const TWholeStep whole = WholeNumberDogStep<TPairWide>(dx, dy, amount);
#if CORVANE_HAS_X87
    ASSERT_EQ(whole, X87DogStep(dx, dy, amount))
        << "dx " << dx << " dy " << dy << " amount " << amount;
#endif
    ASSERT_EQ(WholeNumberDogStep<TNative>(dx, dy, amount), whole)
        << "dx " << dx << " dy " << dy << " amount " << amount;
    ASSERT_EQ(ExactDogStep<TNative>(dx, dy, amount), whole)
        << "dx " << dx << " dy " << dy << " amount " << amount;
    digest.Add(whole.X);
    digest.Add(whole.Y);
  }
  EXPECT_TRUE(KeptAs("drawn steps " + std::to_string(kSteps), digest.Hex()));
}

// Far from the field, where neither the products nor the sum of squares are exact in double: for
// headings across the plane, the amounts whose quotient dx * amount / r comes nearest a whole
// number (the convergents of dx / r). These quotients lie nearer a whole number than the double's
// own error, so a quick step that trusted its double quotient there (a margin too small) would
// cut some of them to the wrong pixel; the step must still be the whole numbers' one.
TEST(ExactRoundRandomTest, QuotientsAHairFromWholeCutAsTheWholeNumbers) {
  uint64_t seed = 0x9e3779b97f4a7c15u;
  const auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  int hairs = 0;  // the amounts whose quotient lies within 2^-20 of a whole number
  for (int heading = 0; heading != 300; ++heading) {
    const auto across = static_cast<int32_t>(next() % (uint64_t{1} << (20 + heading % 11)));
    const auto along = static_cast<int32_t>(next() % (uint64_t{1} << (20 + heading % 11)));
    const int32_t dx = heading % 2 == 0 ? across + 1 : -across - 1;
    const int32_t dy = heading % 3 == 0 ? along : -along;
    const long double r =
        std::sqrt(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy);
    // The continued fraction of |dx| / r: each convergent p / q has q |dx| / r within 1 / q of p.
    long double x = std::fabs(static_cast<long double>(dx)) / r;
    int64_t qBefore = 1;
    int64_t q = 0;
    for (int term = 0; term != 40 && x > 0; ++term) {
      const long double whole = std::floor(x);
      const int64_t qNext = static_cast<int64_t>(whole) * q + qBefore;
      if (qNext > kMax) break;
      qBefore = q;
      q = qNext;
      if (q > (1 << 20)) {
        for (const int32_t amount : {static_cast<int32_t>(-q), static_cast<int32_t>(q)}) {
          const long double quotient = static_cast<long double>(dx) * amount / r;
          if (std::fabs(quotient - std::nearbyint(quotient)) < 0x1p-20L) ++hairs;
          const TWholeStep whole = WholeNumberDogStep<TNative>(dx, dy, amount);
          ASSERT_EQ(ExactDogStep<TNative>(dx, dy, amount), whole)
              << dx << "," << dy << " by " << amount;
          ASSERT_EQ(DesignedDogStep(dx, dy, amount), whole) << dx << "," << dy << " by " << amount;
        }
      }
      x = 1 / (x - whole);
    }
  }
  EXPECT_GT(hairs, 1000) << "too few quotients near a whole number to test the quick step";
}

}  // namespace
}  // namespace corvane
