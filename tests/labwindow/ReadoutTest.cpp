// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readout at the chase's end says what a learner needs to tell the chases apart: the outcome,
// whether the continuous rabbit reaches its hole before the capture the closed forms give, and a
// plain note when the chase is locked in a cycle.

#include <optional>
#include <utility>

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
  // Where the rabbit and the hole are dragged to (top-left corners); empty: the designed places.
  std::optional<QPoint> RabbitAt = {};
  std::optional<QPoint> HoleAt = {};
};

class ReadoutTest : public LabWindowFixture, public ::testing::WithParamInterface<TReadoutCase> {};

TEST_P(ReadoutTest, SaysWhatTheChaseDid) {
  Panel().RabbitSpeedBox->setValue(GetParam().RabbitSpeed);
  Panel().DogSpeedBox->setValue(GetParam().DogSpeed);
  for (const auto& [piece, at] : {std::pair{TPiece::Rabbit, GetParam().RabbitAt},
                                  std::pair{TPiece::Hole, GetParam().HoleAt}}) {
    if (!at) continue;
    emit View().PieceMoved(piece, *at);
    emit View().DragFinished(piece);
  }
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
            {"nobody moves: locked in a cycle"}, 0, 0, "Locked in a cycle", "not ended after"},
        // Off the designed field the rabbit is safe only in the hole, not on the designed line.
        TReadoutCase{{"rabbit dragged west of the hole is tagged on its way north"},
                     2,
                     5,
                     "the dog tagged the rabbit",
                     "safe",
                     QPoint(352, 288)},
        TReadoutCase{{"rabbit and hole dragged west together: safe in the hole"},
                     3,
                     4,
                     "the rabbit is safe in its hole",
                     "tagged",
                     QPoint(352, 488),
                     QPoint(344, 400)}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
