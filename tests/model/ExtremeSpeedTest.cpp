// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "DesignedChases.h"
#include "HeadlessChase.h"

namespace corvane {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct TExtremeCase : testing::TNamedCase {
  int32_t RabbitSpeed, DogSpeed;
};

class ExtremeSpeedTest : public ::testing::TestWithParam<TExtremeCase> {};

// Speeds typed into a box during a chase can be any 32-bit integer. Every step must stay defined
// (the sanitizer build turns overflow into a failure): coordinates wrap, the distance saturates.
TEST_P(ExtremeSpeedTest, StepsWrapWithoutOverflow) {
  const TExtremeCase& c = GetParam();
  TChaseField f = FieldAtStart();
  BeginChase(f);
  int32_t expectedTop = f.Rabbit.Top;
  for (int step = 0; step < 200; ++step) {
    const TPoint before = f.DogCentre;
    const TChaseStepResult r = ChaseStep(f, c.RabbitSpeed, c.DogSpeed);
    expectedTop = static_cast<int32_t>(static_cast<uint32_t>(expectedTop) -
                                       static_cast<uint32_t>(c.RabbitSpeed));
    ASSERT_EQ(f.Rabbit.Top, expectedTop);
    ASSERT_EQ(f.Rabbit.Left, 552);
    ASSERT_GE(r.Distance, 0);
    ASSERT_EQ(r.PreviousDogCentre, before);
    // A step never moves the dog further than its speed on either axis (before wrapping).
    const int64_t limit = std::llabs(static_cast<int64_t>(c.DogSpeed));
    const auto moved = [](int32_t from, int32_t to) {
      const auto d = static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
      return std::llabs(static_cast<int64_t>(d));
    };
    if (limit < (int64_t{1} << 31)) {
      ASSERT_LE(moved(before.X, f.DogCentre.X), limit);
      ASSERT_LE(moved(before.Y, f.DogCentre.Y), limit);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, ExtremeSpeedTest,
                         ::testing::Values(TExtremeCase{"both at the minimum", kMin, kMin},
                                           TExtremeCase{"both at the maximum", kMax, kMax},
                                           TExtremeCase{"rabbit minimum dog maximum", kMin, kMax},
                                           TExtremeCase{"rabbit maximum dog minimum", kMax, kMin},
                                           TExtremeCase{"rabbit maximum dog standing", kMax, 0}),
                         testing::ByName());

TEST(ExtremeSpeed, FirstStepWrapsTheRabbitAndSaturatesTheDistance) {
  TChaseField f = FieldAtStart();
  BeginChase(f);
  const TChaseStepResult r = ChaseStep(f, kMin, 0);
  // 488 - (-2^31) wraps to 488 - 2^31.
  EXPECT_EQ(f.Rabbit.Top, 488 + kMin);
  EXPECT_EQ(r.RabbitCentre, (TPoint{564, 508 + kMin}));
  EXPECT_EQ(r.Distance, kMax);
  EXPECT_FALSE(CatchTest(r.Distance, true, kMin, kMax, 41, 25));
}

}  // namespace
}  // namespace corvane
