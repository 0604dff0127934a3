// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lab's table of a chase is the runner's, byte for byte, for every scenario: the Lab's CSV is
// compared with what corvane-chase writes for the same choices.

#include <QFile>
#include <QProcess>

#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

struct TCsvCase : corvane::testing::TNamedCase {
  const char* Scenario;  // the Lab's scenario, as its menu names it
  std::function<void(TLabWindow&)> Set;
  QStringList RunnerOptions;
};

class CsvTest : public LabWindowFixture, public ::testing::WithParamInterface<TCsvCase> {};

TEST_P(CsvTest, EqualsTheRunnersTable) {
  QAction* pick = nullptr;
  for (QAction* a : W().ScenarioActions->actions()) {
    if (a->data().toString() == QLatin1String(GetParam().Scenario)) pick = a;
  }
  ASSERT_NE(pick, nullptr) << GetParam().Scenario;
  pick->trigger();
  if (GetParam().Set) GetParam().Set(W());
  const QString file = dir_.filePath(QStringLiteral("runner.csv"));
  QProcess runner;
  runner.start(QStringLiteral(CORVANE_CHASE_PROGRAM),
               GetParam().RunnerOptions + QStringList{QStringLiteral("--max-steps"),
                                                      QString::number(kMostSteps),
                                                      QStringLiteral("--csv"), file});
  ASSERT_TRUE(runner.waitForFinished(60000)) << runner.errorString().toStdString();
  ASSERT_EQ(runner.exitStatus(), QProcess::NormalExit);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly))
      << "the runner wrote no table: " << runner.readAllStandardError().toStdString();
  const QByteArray expected = written.readAll();
  ASSERT_GT(expected.count('\n'), 3);
  const QByteArray lab = W().Record().Csv();
  EXPECT_EQ(lab.left(lab.indexOf('\n')).toStdString(),
            expected.left(expected.indexOf('\n')).toStdString());
  EXPECT_EQ(lab.count('\n'), expected.count('\n'));
  EXPECT_TRUE(lab == expected) << "the tables differ";
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, CsvTest,
    ::testing::Values(TCsvCase{{"designed chase"}, "designed", {}, {}},
                      TCsvCase{{"designed field under pronav round a circle"},
                               "designed",
                               [](TLabWindow& w) {
                                 TChoices c = w.Choices();
                                 c.Settings.Law = lab::TPursuitLaw::ProNav;
                                 c.Settings.Path = lab::TRabbitPath::Circle;
                                 w.Panel->Show(c);
                                 emit w.Panel->Edited();
                                 EXPECT_EQ(w.Choices().Settings.Law, lab::TPursuitLaw::ProNav);
                                 EXPECT_EQ(w.Choices().Settings.Path, lab::TRabbitPath::Circle);
                               },
                               {QStringLiteral("--law"), QStringLiteral("pronav"),
                                QStringLiteral("--path"), QStringLiteral("circle")}},
                      TCsvCase{{"pond as the dog and the duck"},
                               "pond",
                               {},
                               {QStringLiteral("--scenario"), QStringLiteral("pond")}},
                      TCsvCase{{"fog as the pursuer and the boat"},
                               "fog",
                               {},
                               {QStringLiteral("--scenario"), QStringLiteral("fog")}},
                      TCsvCase{{"mice as mouse1 to mouseN"},
                               "mice",
                               {},
                               {QStringLiteral("--scenario"), QStringLiteral("mice")}},
                      TCsvCase{{"lake as the pursuer and the swimmer"},
                               "lake",
                               {},
                               {QStringLiteral("--scenario"), QStringLiteral("lake")}},
                      TCsvCase{{"lion as the man and the lion"},
                               "lion",
                               {},
                               {QStringLiteral("--scenario"), QStringLiteral("lion")}},
                      TCsvCase{{"two lions after the man on the wall"},
                               "lion",
                               [](TLabWindow& w) {
                                 w.Panel->LionsBox->setValue(2);
                                 w.Panel->ManRunBox->setCurrentIndex(1);
                               },
                               {QStringLiteral("--scenario"), QStringLiteral("lion"),
                                QStringLiteral("--lions"), QStringLiteral("2"),
                                QStringLiteral("--man"), QStringLiteral("wall")}}),
    corvane::testing::ByName());

}  // namespace
}  // namespace corvane::labwindow
