// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readout at the chase's end says what a learner needs to tell the chases apart: the outcome,
// whether the continuous rabbit reaches its hole before the capture the closed forms give, and a
// plain note when the chase is locked in a cycle.

#include <QRegularExpression>
#include <optional>
#include <utility>

#include "ChaseRecord.h"
#include "ChoiceTitles.h"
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

struct THungryCase : corvane::testing::TNamedCase {
  lab::TPursuitLaw Law;
  lab::TStepRounding Rounding;
  std::optional<double> CaptureDistance;
  bool SaysClosest;
};

class HungryReadoutTest : public ::testing::TestWithParam<THungryCase> {};

// A hungry dog that never came near enough is told so, with its nearest approach and the
// distance the rule asked for; one that caught the rabbit is not.
TEST_P(HungryReadoutTest, TellsHowNearTheDogCame) {
  TChoices c = DesignedChoices();
  c.Settings.Law = GetParam().Law;
  c.Settings.Rounding = GetParam().Rounding;
  c.Settings.Hungry = true;
  c.Settings.CaptureDistance = GetParam().CaptureDistance;
  const std::unique_ptr<TChaseRecord> record = RecordChase(c);
  lab::TLabChase* chase = record->LabChase();
  ASSERT_NE(chase, nullptr);
  const bool real = c.Settings.Rounding == lab::TStepRounding::Exact ||
                    c.Settings.Rounding == lab::TStepRounding::Carry;
  int64_t at = 1;
  double closest = 1e300;
  for (int64_t k = 1; k <= chase->Steps(); ++k) {
    const double d = real ? chase->At(k).ExactDistance : chase->At(k).Distance;
    if (d < closest) {
      closest = d;
      at = k;
    }
  }
  const QString text = record->ReadoutAt(record->LastStep()).join(QLatin1Char('\n'));
  const QString said =
      QStringLiteral("Closest %1 px at step %2; a hungry dog must come within %3 px")
          .arg(QString::number(closest, 'f', real ? 2 : 0))
          .arg(at)
          .arg(QString::number(lab::HungryCaptureDistance(c.Settings), 'f',
                               c.Settings.CaptureDistance ? 2 : 0));
  EXPECT_EQ(text.contains(said), GetParam().SaysClosest) << text.toStdString();
  EXPECT_EQ(chase->Outcome() == coCaught, !GetParam().SaysClosest) << text.toStdString();
  // Only the end says it: on the way the chase may yet come nearer.
  EXPECT_FALSE(record->ReadoutAt(record->LastStep() / 2).join(QLatin1Char('\n')).contains(said));
}

INSTANTIATE_TEST_SUITE_P(Ends, HungryReadoutTest,
                         ::testing::Values(THungryCase{{"exact intercept swings about the rabbit"},
                                                       lab::TPursuitLaw::Intercept,
                                                       lab::TStepRounding::Exact,
                                                       std::nullopt,
                                                       true},
                                           THungryCase{{"exact pronav swings about the rabbit"},
                                                       lab::TPursuitLaw::ProNav,
                                                       lab::TStepRounding::Exact,
                                                       std::nullopt,
                                                       true},
                                           THungryCase{
                                               {"exact intercept with a capture distance catches"},
                                               lab::TPursuitLaw::Intercept,
                                               lab::TStepRounding::Exact,
                                               3.0,
                                               false},
                                           THungryCase{{"designed hungry dog catches"},
                                                       lab::TPursuitLaw::Pure,
                                                       lab::TStepRounding::Truncate,
                                                       std::nullopt,
                                                       false}),
                         corvane::testing::ByName{});

class ChosenLawReadoutTest : public ::testing::TestWithParam<lab::TPursuitLaw> {};

// The continuous answer named first is the chosen law's; the other laws' closed forms follow it.
TEST_P(ChosenLawReadoutTest, NamesTheChosenLawFirst) {
  TChoices c = DesignedChoices();
  c.Settings.Law = GetParam();
  const std::unique_ptr<TChaseRecord> record = RecordChase(c);
  const QString text = record->ReadoutAt(0).join(QLatin1Char('\n'));
  const QString chosen = LawTitle(GetParam());
  const qsizetype first =
      text.indexOf(QStringLiteral("Continuous (") + chosen + QStringLiteral("):"));
  ASSERT_GE(first, 0) << text.toStdString();
  for (lab::TPursuitLaw other : lab::AllLaws()) {
    if (other == GetParam()) continue;
    const qsizetype at = text.indexOf(LawTitle(other));
    if (at >= 0) {
      EXPECT_GT(at, first) << text.toStdString();
    }
  }
  // On the designed straight path both closed forms apply: the other one is named beside it.
  if (GetParam() == lab::TPursuitLaw::Pure) {
    EXPECT_TRUE(text.contains(LawTitle(lab::TPursuitLaw::Intercept))) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Laws, ChosenLawReadoutTest,
                         ::testing::ValuesIn(lab::AllLaws().begin(), lab::AllLaws().end()),
                         [](const auto& info) { return std::string(lab::LawName(info.param)); });

using PondReadoutTest = LabWindowFixture;

// The pond's timeline is the scenario's own laps, and its readout and its summary speak of one
// chase: a dog as fast as the duck comes within the tag distance at the same time in both.
TEST_F(PondReadoutTest, TimelineAndSummaryAgree) {
  for (QAction* a : W().ScenarioActions->actions()) {
    if (a->data().toString() == QLatin1String("pond")) a->trigger();
  }
  ASSERT_EQ(W().Choices().Scenario, lab::TScenario::Pond);
  QString text = W().Readout->toolTip();
  const QRegularExpression lap(QStringLiteral("last lap of (\\d+) steps"));
  const QRegularExpressionMatch lapMatch = lap.match(text);
  ASSERT_TRUE(lapMatch.hasMatch()) << text.toStdString();
  EXPECT_EQ(W().Record().LastStep(), lapMatch.captured(1).toLongLong());
  EXPECT_TRUE(text.contains(QStringLiteral("trailing the duck"))) << text.toStdString();

  W().Panel->RatioBox->setValue(1.0);
  W().ToEndAction->trigger();
  text = W().Readout->toolTip();
  EXPECT_FALSE(text.contains(QStringLiteral("no capture"))) << text.toStdString();
  const QRegularExpression summary(QStringLiteral("within the tag distance after ([0-9.]+) steps"));
  const QRegularExpression readout(
      QStringLiteral("within the 33 px tag distance, as the discrete dog, after ([0-9.]+) steps"));
  const QRegularExpressionMatch s = summary.match(text), r = readout.match(text);
  ASSERT_TRUE(s.hasMatch()) << text.toStdString();
  ASSERT_TRUE(r.hasMatch()) << text.toStdString();
  EXPECT_EQ(s.captured(1), r.captured(1));
}

using CaptureDistanceChoiceTest = LabWindowFixture;

// The panel's capture distance is open for a hungry dog only, lets an exact dog that swings about
// the rabbit catch it, and is remembered with the other choices.
TEST_F(CaptureDistanceChoiceTest, LetsAnExactHungryDogCatchAndIsRemembered) {
  EXPECT_FALSE(Panel().CaptureBox->isEnabled());
  Panel().HungryBox->setChecked(true);
  EXPECT_TRUE(Panel().CaptureBox->isEnabled());
  Panel().LawBox->setCurrentIndex(Panel().LawBox->findData(QStringLiteral("intercept")));
  Panel().RoundingBox->setCurrentIndex(Panel().RoundingBox->findData(QStringLiteral("exact")));
  ASSERT_EQ(W().Choices().Settings.Rounding, lab::TStepRounding::Exact);
  EXPECT_EQ(W().Choices().Settings.CaptureDistance, std::nullopt);
  const QString caught = QStringLiteral("the hungry dog caught the rabbit");
  EXPECT_FALSE(OutcomeOf(W().Record()).contains(caught))
      << "the designed rule must let this dog miss";

  Panel().CaptureBox->setValue(3);
  EXPECT_EQ(W().Choices().Settings.CaptureDistance, std::optional<double>(3));
  EXPECT_TRUE(OutcomeOf(W().Record()).contains(caught)) << OutcomeOf(W().Record()).toStdString();

  Open();
  EXPECT_EQ(W().Choices().Settings.CaptureDistance, std::optional<double>(3));
  EXPECT_EQ(Panel().CaptureBox->value(), 3);
  // Its least value is the designed rule again.
  Panel().CaptureBox->setValue(0);
  EXPECT_EQ(W().Choices().Settings.CaptureDistance, std::nullopt);
}

}  // namespace
}  // namespace corvane::labwindow
