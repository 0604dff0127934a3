// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readout at the chase's end says what a learner needs to tell the chases apart: the outcome,
// whether the continuous rabbit reaches its hole before the capture the closed forms give, and a
// plain note when the chase is locked in a cycle.

#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

struct TReadoutCase : corvane::testing::TNamedCase {
  int RabbitSpeed;
  int DogSpeed;
  const char* Says;
  const char* DoesNotSay;
};

class ReadoutTest : public LabWindowFixture, public ::testing::WithParamInterface<TReadoutCase> {};

TEST_P(ReadoutTest, SaysWhatTheChaseDid) {
  Panel().RabbitSpeedBox->setValue(GetParam().RabbitSpeed);
  Panel().DogSpeedBox->setValue(GetParam().DogSpeed);
  W().ToEndAction->trigger();
  const std::string text = W().Readout->text().toStdString();
  EXPECT_NE(text.find(GetParam().Says), std::string::npos) << text;
  EXPECT_EQ(text.find(GetParam().DoesNotSay), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ReadoutTest,
    ::testing::Values(
        TReadoutCase{{"designed chase: tagged before the hole"},
                     2,
                     5,
                     "the dog tagged the rabbit",
                     "hole first"},
        TReadoutCase{{"slow dog: the continuous rabbit is safe first"},
                     3,
                     4,
                     "reaches its hole first",
                     "tagged"},
        TReadoutCase{
            {"nobody moves: locked in a cycle"}, 0, 0, "Locked in a cycle", "not ended after"}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
