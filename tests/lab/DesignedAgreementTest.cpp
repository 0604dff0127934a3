// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab's designed configuration is the designed rules: step for step the same field, the same
// distance and the same end as ChaseStep and EndOfStep.

#include <gtest/gtest.h>

#include <random>

#include "DesignedChases.h"
#include "HeadlessChase.h"
#include "LabChase.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using corvane::testing::TWholeChase;

::testing::AssertionResult SameField(const TChaseField& lab, const TChaseField& designed) {
  if (lab.Dog == designed.Dog && lab.Rabbit == designed.Rabbit && lab.Hole == designed.Hole &&
      lab.DogCentre == designed.DogCentre && lab.StopChase == designed.StopChase) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "lab dog centre " << lab.DogCentre.X << "," << lab.DogCentre.Y << " rabbit top "
         << lab.Rabbit.Top << "; designed " << designed.DogCentre.X << "," << designed.DogCentre.Y
         << " rabbit top " << designed.Rabbit.Top;
}

// Runs the designed rules and the lab side by side and reports the first step that differs.
void ExpectSameChase(const TChaseField& start, const TLabSettings& s, int64_t maxSteps) {
  ASSERT_TRUE(IsDesigned(s));
  TChaseField f = start;
  BeginChase(f);
  TLabChase lab(s, start, maxSteps);
  ASSERT_TRUE(SameField(lab.At(0).State.Field, f));
  for (int64_t k = 1; k <= maxSteps; ++k) {
    const TChaseStepResult r = ChaseStep(f, s.RabbitSpeed, s.DogSpeed);
    const std::optional<TChaseOutcome> end =
        EndOfStep(r, s.Hungry, s.RabbitSpeed, s.DogSpeed, f.Dog, f.Rabbit, f.Hole, f.StopChase);
    const TLabStep& step = lab.At(k);
    if (lab.EndReason() == TLabEnd::Cycle && lab.Steps() == k - 1) {
      // The lab stopped at a repeated state: the designed rules must indeed come back to it.
      TChaseField again = start;
      BeginChase(again);
      for (int64_t j = 0; j < *lab.CycleRepeats(); ++j) ChaseStep(again, s.RabbitSpeed, s.DogSpeed);
      ASSERT_TRUE(SameField(again, lab.At(*lab.CycleStart()).State.Field));
      return;
    }
    ASSERT_EQ(lab.Steps(), k) << "the lab stopped early";
    ASSERT_TRUE(SameField(step.State.Field, f)) << "at step " << k;
    ASSERT_EQ(step.RabbitCentre, r.RabbitCentre) << "at step " << k;
    ASSERT_EQ(step.PreviousDogCentre, r.PreviousDogCentre) << "at step " << k;
    ASSERT_EQ(step.Distance, r.Distance) << "at step " << k;
    ASSERT_EQ(step.Outcome, end) << "at step " << k;
    if (end) {
      EXPECT_EQ(lab.Outcome(), end);
      EXPECT_EQ(lab.EndReason(), TLabEnd::Outcome);
      return;
    }
  }
}

class DesignedRowAgreement : public ::testing::TestWithParam<TWholeChase> {};

TEST_P(DesignedRowAgreement, EveryStepMatchesChaseStep) {
  const TWholeChase& c = GetParam();
  TLabSettings s;
  s.RabbitSpeed = c.RabbitSpeed;
  s.DogSpeed = c.DogSpeed;
  s.Hungry = c.Hungry;
  ExpectSameChase(FieldAtStart({c.DogLeft, c.DogTop}), s, 100000);
  TLabChase lab(s, FieldAtStart({c.DogLeft, c.DogTop}), 100000);
  lab.RunToEnd();
  EXPECT_EQ(lab.Steps(), c.Steps);
  ASSERT_TRUE(lab.Outcome().has_value());
  EXPECT_EQ(ChaseOutcomeName(*lab.Outcome()), c.Outcome);
}

INSTANTIATE_TEST_SUITE_P(DesignedField, DesignedRowAgreement,
                         ::testing::ValuesIn(corvane::testing::DesignedChases()), ByName());

// Random starts and speeds: a seed per row, so a failing row names the chase that differs.
struct TSeedRow : TNamedCase {
  uint32_t Seed;
  int32_t MaxSpeed;  // speeds are drawn from -MaxSpeed..MaxSpeed
};

class RandomDesignedAgreement : public ::testing::TestWithParam<TSeedRow> {};

TEST_P(RandomDesignedAgreement, EveryStepMatchesChaseStep) {
  std::mt19937 gen(GetParam().Seed);
  const int32_t m = GetParam().MaxSpeed;
  for (int chase = 0; chase < 40; ++chase) {
    TLabSettings s;
    s.RabbitSpeed = std::uniform_int_distribution<int32_t>(-m, m)(gen);
    s.DogSpeed = std::uniform_int_distribution<int32_t>(-m, m)(gen);
    s.Hungry = (gen() & 1) != 0;
    const TPoint at{std::uniform_int_distribution<int32_t>(0, kFieldWidth - 1)(gen),
                    std::uniform_int_distribution<int32_t>(0, kFieldHeight - 1)(gen)};
    SCOPED_TRACE(::testing::Message() << "speeds " << s.RabbitSpeed << "," << s.DogSpeed
                                      << " hungry " << s.Hungry << " at " << at.X << "," << at.Y);
    ExpectSameChase(FieldAtStart(at), s, 3000);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomDesignedAgreement,
    ::testing::Values(TSeedRow{{"slow speeds seed 1"}, 1, 10},
                      TSeedRow{{"slow speeds seed 2"}, 2, 10},
                      TSeedRow{{"fast speeds seed 3"}, 3, 1000},
                      TSeedRow{{"speeds near the 32 bit limit seed 4"}, 4, 2147483647}),
    ByName());

}  // namespace
}  // namespace corvane::lab
