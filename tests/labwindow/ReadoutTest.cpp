// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readout at the chase's end says what a learner needs to tell the chases apart: the outcome,
// whether the continuous rabbit reaches its hole before the capture the closed forms give, and a
// plain note when the chase is locked in a cycle.

#include <optional>
#include <utility>

#include "ChaseRecord.h"
#include "LabMap.h"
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

struct TCycleReadoutCase : corvane::testing::TNamedCase {
  lab::TLabSettings Settings;
  QPoint DogAt;
};

class CycleReadoutTest : public ::testing::TestWithParam<TCycleReadoutCase> {};

// The readout's last step and its cycle note name the cycle step the lab's map gives the cell
// (CycleWatch.h): the first step whose state repeats an earlier one.
TEST_P(CycleReadoutTest, NamesTheMapsCycleStep) {
  TChoices choices = DesignedChoices();
  choices.Settings = GetParam().Settings;
  choices.DogAt = GetParam().DogAt;
  const std::unique_ptr<TChaseRecord> record = RecordChase(choices);
  lab::TLabChase* chase = record->LabChase();
  ASSERT_NE(chase, nullptr);
  const lab::TLabMapCell cell = lab::LabChaseFromStart(
      choices.Settings, FieldOf(choices), {GetParam().DogAt.x(), GetParam().DogAt.y()}, kMostSteps);
  ASSERT_EQ(cell.Outcome, lab::TMapOutcome::NeverEnds);
  ASSERT_TRUE(chase->CycleRepeats().has_value()) << "the row's chase must cycle";
  const int64_t first = *chase->CycleRepeats();
  const QString text = record->ReadoutAt(record->LastStep()).join(QLatin1Char('\n'));
  EXPECT_EQ(record->LastStep(), cell.Steps) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Step %1 of %1").arg(cell.Steps))) << text.toStdString();
  EXPECT_TRUE(
      text.contains(QStringLiteral("from step %1 the dog and the rabbit repeat the same %2 ")
                        .arg(first)
                        .arg(cell.Steps - first)))
      << text.toStdString();
}

lab::TLabSettings StandingRabbit(lab::TPursuitLaw law, lab::TStepRounding rounding, int dog,
                                 bool hungry, double nav = lab::kDefaultNavConstant) {
  lab::TLabSettings s;
  s.Law = law;
  s.Rounding = rounding;
  s.RabbitSpeed = 0;
  s.DogSpeed = dog;
  s.Hungry = hungry;
  s.NavConstant = nav;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, CycleReadoutTest,
    ::testing::Values(TCycleReadoutCase{{"fast exact dog swings about a standing rabbit"},
                                        StandingRabbit(lab::TPursuitLaw::Pure,
                                                       lab::TStepRounding::Exact, 300, false),
                                        QPoint(58, 0)},
                      TCycleReadoutCase{{"pronav dog circles a standing rabbit"},
                                        StandingRabbit(lab::TPursuitLaw::ProNav,
                                                       lab::TStepRounding::Round, 4, true, 8),
                                        QPoint(476, 514)}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
