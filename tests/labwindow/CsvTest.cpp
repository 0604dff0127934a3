// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lab's table of a chase is the runner's, byte for byte, for every scenario, for a rabbit
// that reacts and for several dogs and rabbits: the Lab's CSV is compared with what corvane-chase
// writes for the same choices, or for the same set-up file the Lab opens.

#include <QFile>
#include <QProcess>

#include "EvasionRecord.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// Compares the table the Lab makes in memory with the one the runner program writes to a file. A
// row picks a scenario in the window, may adjust it through Set or open a set-up file, and then
// the runner is started as a separate process for the same chase. Set and RunnerOptions state the
// same choices twice, once for each side, and nothing derives one from the other, so they must be
// changed together. A row with a set-up text needs no such pair, as both sides read the same file.
struct TCsvCase : corvane::testing::TNamedCase {
  const char* Scenario;  // the Lab's scenario, as its menu names it
  // May be left empty, in which case the scenario is compared as the window starts it.
  std::function<void(TLabWindow&)> Set;
  QStringList RunnerOptions;
  const char* Setup = nullptr;  // a set-up file's text, opened in the Lab and run by --setup
};

class CsvTest : public LabWindowFixture, public ::testing::WithParamInterface<TCsvCase> {};

TEST_P(CsvTest, EqualsTheRunnersTable) {
  QAction* pick = nullptr;
  for (QAction* a : W().ScenarioActions->actions()) {
    // Matches the action's data, not its visible text. An unknown name leaves the pointer null,
    // and the assertion below stops the test before it is used.
    if (a->data().toString() == QLatin1String(GetParam().Scenario)) pick = a;
  }
  ASSERT_NE(pick, nullptr) << GetParam().Scenario;
  pick->trigger();
  // Runs after the scenario is picked, so its edits apply to that scenario.
  if (GetParam().Set) GetParam().Set(W());
  QStringList options = GetParam().RunnerOptions;
  if (GetParam().Setup != nullptr) {
    const QString setup = dir_.filePath(QStringLiteral("chase.corvane"));
    QFile text(setup);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    ASSERT_GT(text.write(GetParam().Setup), 0);
    // Closing writes the buffered text out; without it the Lab and the runner could read an empty
    // or partial file.
    text.close();
    ASSERT_TRUE(W().OpenSetup(setup)) << errors_.join('\n').toStdString();
    options << QStringLiteral("--setup") << setup;
  }
  const QString file = dir_.filePath(QStringLiteral("runner.csv"));
  QProcess runner;
  // Arguments go as a list, so no shell splits or quotes the paths. The step limit is passed as
  // kMostSteps, so that the length of a chase that does not end does not rest on the runner's own
  // default.
  runner.start(QStringLiteral(CORVANE_CHASE_PROGRAM),
               options + QStringList{QStringLiteral("--max-steps"), QString::number(kMostSteps),
                                     QStringLiteral("--csv"), file});
  // Waits up to a minute. A program that could not be started fails here too, with the process's
  // error text.
  ASSERT_TRUE(runner.waitForFinished(60000)) << runner.errorString().toStdString();
  // Tells a crash from an ordinary exit. The exit code is not compared; a run that leaves no file
  // is caught at the open below, with its error output.
  ASSERT_EQ(runner.exitStatus(), QProcess::NormalExit);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly))
      << "the runner wrote no table: " << runner.readAllStandardError().toStdString();
  const QByteArray expected = written.readAll();
  // Keeps two nearly empty tables from passing as equal. With each line ended by a newline, a
  // header and two rows count 3 and fail, while a header and three rows count 4 and pass.
  ASSERT_GT(expected.count('\n'), 3);
  const QByteArray lab = W().Record().Csv();
  // The header and the number of lines are compared before the whole, so a failure tells a changed
  // column or a missing step from a differing figure.
  EXPECT_EQ(lab.left(lab.indexOf('\n')).toStdString(),
            expected.left(expected.indexOf('\n')).toStdString());
  EXPECT_EQ(lab.count('\n'), expected.count('\n'));
  // Compares with == inside EXPECT_TRUE so that a failure does not print both tables in full.
  EXPECT_TRUE(lab == expected) << "the tables differ";
}

// The strategy picked on the panel, and the runner's option that names it.
std::function<void(TLabWindow&)> Strategy(lab::TRabbitStrategy strategy,
                                          std::optional<double> swerve = std::nullopt) {
  return [strategy, swerve](TLabWindow& w) {
    // Starts from the window's present choices, so that everything but the strategy and the swerve
    // distance stays as the scenario set it.
    TChoices c = w.Choices();
    c.Strategy = strategy;
    // Without a distance the panel's own stays, and the runner's row then names none either.
    if (swerve) c.SwerveDistance = *swerve;
    w.Panel->Show(c);
    // Emitted by hand after Show, as the signal of an edit; the checks that follow read the
    // choices back from the window.
    emit w.Panel->Edited();
    // Confirms that the strategy took hold and is not refused, so that a mismatch in the tables is
    // not merely two different chases.
    EXPECT_EQ(w.Choices().Strategy, strategy);
    EXPECT_TRUE(EvasionRefusal(w.Choices()).isEmpty()) << EvasionRefusal(w.Choices()).toStdString();
  };
}

// The first row gives the runner no choices at all, so it also holds the runner's defaults to the
// Lab's designed chase. Rows with a set-up text still pick a scenario first; the file is opened
// over it.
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
                                 // Reads both choices back, since a law or path that did not reach
                                 // the window would otherwise show only as differing tables.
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
                                 // Picks by position, so entry 1 must remain the one the runner
                                 // calls wall; reordering the box's entries would break this row.
                                 w.Panel->ManRunBox->setCurrentIndex(1);
                               },
                               {QStringLiteral("--scenario"), QStringLiteral("lion"),
                                QStringLiteral("--lions"), QStringLiteral("2"),
                                QStringLiteral("--man"), QStringLiteral("wall")}},
                      TCsvCase{{"rabbit fleeing straight away"},
                               "designed",
                               Strategy(lab::TRabbitStrategy::Flee),
                               {QStringLiteral("--strategy"), QStringLiteral("flee")}},
                      TCsvCase{{"rabbit on the best straight escape"},
                               "designed",
                               Strategy(lab::TRabbitStrategy::Escape),
                               {QStringLiteral("--strategy"), QStringLiteral("escape")}},
                      TCsvCase{{"rabbit swerving at the distance typed"},
                               "designed",
                               Strategy(lab::TRabbitStrategy::Swerve, 80),
                               {QStringLiteral("--strategy"), QStringLiteral("swerve"),
                                QStringLiteral("--swerve-distance"), QStringLiteral("80")}},
                      TCsvCase{{"swerving rabbit's set-up under exact rounding"},
                               "designed",
                               {},
                               {},
                               "corvane-setup 1\nstrategy = swerve\nswerve-distance = 60\n"
                               "law = intercept\nrounding = exact\ndog-at = 100,300\n"},
                      TCsvCase{{"pack set-up of a hungry pair of dogs and rabbits"},
                               "designed",
                               {},
                               {},
                               "corvane-setup 1\ndogs = 64,488; 500,100 speed 4 target 2\n"
                               "rabbits = 552,488; 300,300 path line heading 270\n"
                               "dog-speed = 6\nrounding = round\nhungry = yes\n"},
                      TCsvCase{{"pack set-up under exact rounding with a lead dog"},
                               "designed",
                               {},
                               {},
                               "corvane-setup 1\n"
                               "dogs = 64,488 law lead lead 20; 500,100 speed 4 target nearest\n"
                               "rabbits = 552,488; 300,300 path circle radius 60\n"
                               "rounding = exact\n"}),
    corvane::testing::ByName());

}  // namespace
}  // namespace corvane::labwindow
