// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A hungry dog given a capture distance catches the rabbit at the first step it comes within it,
// the distance read as the end tests read it (the real one on carried and exact steps, the
// rounded one on whole pixels); the same chase without it runs on as the designed rule says.

#include <gtest/gtest.h>

#include "HeadlessChase.h"
#include "LabChase.h"
#include "NamedCase.h"

namespace corvane::lab {
namespace {

struct TCaptureRow : corvane::testing::TNamedCase {
  TPursuitLaw Law;
  TStepRounding Rounding;
  double Within;
};

class CaptureDistanceTest : public ::testing::TestWithParam<TCaptureRow> {};

TEST_P(CaptureDistanceTest, CatchesAtTheFirstStepWithin) {
  TLabSettings designedRule;
  designedRule.Law = GetParam().Law;
  designedRule.Rounding = GetParam().Rounding;
  designedRule.Hungry = true;
  const TChaseField field = FieldAtStart();
  TLabChase free(designedRule, field, 20000);
  free.RunToEnd();
  const bool real =
      GetParam().Rounding == TStepRounding::Carry || GetParam().Rounding == TStepRounding::Exact;
  // The first step of the chase under the designed rule that comes within the distance.
  std::optional<int64_t> first;
  for (int64_t k = 1; k <= free.Steps() && !first; ++k) {
    const TLabStep& at = free.At(k);
    if ((real ? at.ExactDistance : double(at.Distance)) <= GetParam().Within) first = k;
  }
  ASSERT_TRUE(first.has_value()) << "the dog never comes within " << GetParam().Within;

  TLabSettings withDistance = designedRule;
  withDistance.CaptureDistance = GetParam().Within;
  EXPECT_FALSE(IsDesigned(withDistance));
  TLabChase caught(withDistance, field, 20000);
  caught.RunToEnd();
  EXPECT_EQ(caught.Outcome(), std::optional<TChaseOutcome>(coCaught));
  EXPECT_EQ(caught.Steps(), *first);
}

INSTANTIATE_TEST_SUITE_P(Laws, CaptureDistanceTest,
                         ::testing::Values(TCaptureRow{{"exact intercept swings about the rabbit"},
                                                       TPursuitLaw::Intercept,
                                                       TStepRounding::Exact,
                                                       3},
                                           TCaptureRow{{"exact pronav swings about the rabbit"},
                                                       TPursuitLaw::ProNav,
                                                       TStepRounding::Exact,
                                                       3},
                                           TCaptureRow{{"carried pure steps on the real distance"},
                                                       TPursuitLaw::Pure,
                                                       TStepRounding::Carry,
                                                       2.5},
                                           TCaptureRow{{"rounded pure steps on the whole distance"},
                                                       TPursuitLaw::Pure,
                                                       TStepRounding::Round,
                                                       4}),
                         corvane::testing::ByName());

}  // namespace
}  // namespace corvane::lab
