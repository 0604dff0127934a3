// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rabbits that flee, their Apollonius circle, and chases of several dogs and rabbits, in the Lab:
// each as the lab model runs it and as the runner prints it for the same set-up.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <sstream>

#include "ApolloniusOverlay.h"
#include "ChaseCli.h"
#include "ChoiceTable.h"
#include "Evasion.h"
#include "Export.h"
#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"
#include "Pack.h"
#include "PackRecord.h"
#include "SetupChoices.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// The runner in process on `args`: its exit code and what it printed.
std::pair<int, std::string> Runner(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunChaseCli(args, out, err);
  EXPECT_EQ(err.str(), std::string()) << err.str();
  return {code, out.str()};
}

int IndexOf(std::span<const lab::TStrategyEntry> table, lab::TRabbitStrategy s) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].Strategy == s) return int(i);
  }
  return -1;
}

int IndexOf(std::span<const lab::TLawEntry> table, lab::TPursuitLaw law) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].Law == law) return int(i);
  }
  return -1;
}

struct TStrategyCase : corvane::testing::TNamedCase {
  lab::TRabbitStrategy Strategy;
  lab::TPursuitLaw Law;
  std::optional<double> SwerveDistance;
};

class StrategyWindowTest : public LabWindowFixture,
                           public ::testing::WithParamInterface<TStrategyCase> {};

// A strategy picked on the panel is what the chase plays: the record is the lab model's run of
// that strategy step for step, and the runner's --strategy, and its --setup of the file the Lab
// saves, end where the Lab ends, with the continuous chase the readout gives.
TEST_P(StrategyWindowTest, PlaysTheModelsRunAsTheRunnerPrintsIt) {
  const TStrategyCase& c = GetParam();
  W().Panel->LawBox->setCurrentIndex(IndexOf(lab::LawTable(), c.Law));
  W().Panel->StrategyBox->setCurrentIndex(IndexOf(lab::StrategyTable(), c.Strategy));
  if (c.SwerveDistance) W().Panel->SwerveBox->setValue(*c.SwerveDistance);
  ASSERT_EQ(W().Choices().Strategy, c.Strategy);
  ASSERT_EQ(W().Choices().Settings.Law, c.Law);
  const TChaseRecord& record = W().Record();

  lab::TEvasionChase model(lab::SetupEvasion(SetupOf(W().Choices())), FieldOf(W().Choices()),
                           kMostSteps);
  model.RunToEnd();
  ASSERT_EQ(record.LastStep(), model.Moves());
  const QPointF rabbit = record.SceneAt(record.LastStep()).Rabbit.Bounds.center();
  EXPECT_DOUBLE_EQ(rabbit.x(), model.Rabbit().X);
  EXPECT_DOUBLE_EQ(rabbit.y(), model.Rabbit().Y);
  // Not the path's chase, which ends elsewhere.
  TChoices onPath = W().Choices();
  onPath.Strategy = lab::TRabbitStrategy::Path;
  const std::unique_ptr<TChaseRecord> pathChase = RecordChase(onPath);
  EXPECT_NE(pathChase->SceneAt(pathChase->LastStep()).Rabbit.Bounds.center(), rabbit);

  const std::string strategy(lab::StrategyName(c.Strategy));
  const std::string law(lab::LawName(c.Law));
  const std::string swerve = c.SwerveDistance ? lab::FigureText(*c.SwerveDistance) : "";
  std::vector<std::string_view> args{"--strategy", strategy, "--law", law};
  if (c.SwerveDistance) args.insert(args.end(), {"--swerve-distance", swerve});
  const auto [code, line] = Runner(args);
  ASSERT_NE(code, 2) << line;
  const QRegularExpression discrete(
      QStringLiteral("discrete (\\w+) after (\\d+) steps at (-?\\d+),(-?\\d+); continuous "
                     "(\\w[\\w ]*) after ([0-9.]+) steps"));
  const auto m = discrete.match(QString::fromStdString(line));
  ASSERT_TRUE(m.hasMatch()) << line;
  EXPECT_EQ(m.captured(2).toLongLong(), record.LastStep()) << line;
  EXPECT_EQ(m.captured(3).toDouble(), std::round(rabbit.x())) << line;
  EXPECT_EQ(m.captured(4).toDouble(), std::round(rabbit.y())) << line;
  const QStringList readout = record.ReadoutAt(record.LastStep());
  EXPECT_TRUE(readout.contains(
      QStringLiteral("Continuous: %1 after %2 steps").arg(m.captured(5), m.captured(6))))
      << readout.join('\n').toStdString() << "\n"
      << line;
  const QString outcome =
      m.captured(1) == QStringLiteral("caught")
          ? QStringLiteral("Outcome: the dog tagged the rabbit")
      : m.captured(1) == QStringLiteral("safe")
          ? QStringLiteral("Outcome: the rabbit is safe in its hole")
          : QStringLiteral("Outcome: not ended after %1 steps").arg(record.LastStep());
  EXPECT_EQ(readout.value(1), outcome) << line;

  // The set-up the Lab saves runs the same chase in the runner.
  const QString file = dir_.filePath("flee.corvane");
  ASSERT_TRUE(W().SaveSetup(file));
  const std::string path = file.toStdString();
  const auto [setupCode, setupLine] = Runner({"--setup", path});
  EXPECT_EQ(setupCode, code);
  EXPECT_EQ(setupLine, line);
}

const TStrategyCase kStrategies[] = {
    {{"a rabbit fleeing a pure dog runs straight away"},
     lab::TRabbitStrategy::Flee,
     lab::TPursuitLaw::Pure,
     std::nullopt},
    {{"a rabbit fleeing an intercepting dog"},
     lab::TRabbitStrategy::Flee,
     lab::TPursuitLaw::Intercept,
     std::nullopt},
    {{"the best straight escape from a pure dog"},
     lab::TRabbitStrategy::Escape,
     lab::TPursuitLaw::Pure,
     std::nullopt},
    {{"the best straight escape from a lead dog"},
     lab::TRabbitStrategy::Escape,
     lab::TPursuitLaw::Lead,
     std::nullopt},
    {{"a rabbit swerving at the distance typed"},
     lab::TRabbitStrategy::Swerve,
     lab::TPursuitLaw::Pure,
     80.0},
};

INSTANTIATE_TEST_SUITE_P(Strategies, StrategyWindowTest, ::testing::ValuesIn(kStrategies),
                         corvane::testing::ByName());

// What the model refuses with a strategy is greyed, with a tooltip that says why; a dog under
// pronav is not run, and the readout says so.
TEST_F(LabWindowFixture, WhatAStrategyCannotShowIsGreyedWithItsReason) {
  ASSERT_TRUE(W().MapAction->isEnabled());
  W().Panel->StrategyBox->setCurrentIndex(
      IndexOf(lab::StrategyTable(), lab::TRabbitStrategy::Flee));
  for (QAction* a : {W().MapAction, W().DifferingAction, W().RegionAction}) {
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(a->toolTip().contains(QStringLiteral("flees"))) << a->toolTip().toStdString();
  }
  EXPECT_TRUE(W().ApolloniusAction->isEnabled());
  EXPECT_FALSE(W().Panel->PathBox->isEnabled());
  EXPECT_TRUE(W().Panel->PathBox->toolTip().contains(QStringLiteral("strategy")));
  EXPECT_FALSE(W().Panel->HungryBox->isEnabled());
  EXPECT_FALSE(W().Panel->HungryBox->toolTip().isEmpty());

  W().Panel->LawBox->setCurrentIndex(IndexOf(lab::LawTable(), lab::TPursuitLaw::ProNav));
  EXPECT_EQ(W().Record().LastStep(), 0);
  EXPECT_TRUE(W().Record().ReadoutAt(0).value(1).contains(QStringLiteral("pronav")))
      << W().Record().ReadoutAt(0).join('\n').toStdString();

  // Back on the path, every overlay is open again with its own tooltip.
  W().Panel->StrategyBox->setCurrentIndex(
      IndexOf(lab::StrategyTable(), lab::TRabbitStrategy::Path));
  EXPECT_TRUE(W().MapAction->isEnabled());
  EXPECT_FALSE(W().MapAction->toolTip().contains(QStringLiteral("flees")));
  EXPECT_TRUE(W().Panel->PathBox->isEnabled());
}

// A strategy left chosen under a scenario of its own is not saved with it: the file the Lab
// writes is one it and the runner read.
TEST_F(LabWindowFixture, AStrategyIsSavedOnlyWhereItRuns) {
  W().Panel->StrategyBox->setCurrentIndex(
      IndexOf(lab::StrategyTable(), lab::TRabbitStrategy::Flee));
  for (QAction* a : W().ScenarioActions->actions()) {
    if (a->data().toString() == QStringLiteral("fog")) a->trigger();
  }
  ASSERT_EQ(W().Choices().Scenario, lab::TScenario::Fog);
  const QString file = dir_.filePath("fog.corvane");
  ASSERT_TRUE(W().SaveSetup(file));
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray text = in.readAll();
  const lab::TSetupRead read =
      lab::ReadSetup(std::string_view(text.constData(), size_t(text.size())));
  ASSERT_TRUE(read.Setup) << read.Error.Message() << "\n" << text.toStdString();
  EXPECT_EQ(read.Setup->Strategy, lab::TRabbitStrategy::Path);
  // Back on the designed chase the rabbit flees again, and is saved so.
  for (QAction* a : W().ScenarioActions->actions()) {
    if (a->data().toString() == QStringLiteral("designed")) a->trigger();
  }
  EXPECT_EQ(SetupOf(W().Choices()).Strategy, lab::TRabbitStrategy::Flee);
}

// Whether the pixel at `at` is nearer the overlay's colour than the field's.
bool LooksLikeCircle(const QImage& image, QPointF at) {
  const QColor want = ApolloniusColour();
  const QColor field = DesignedColour(kFieldColor);
  for (int dx : {-1, 0, 1}) {
    for (int dy : {-1, 0, 1}) {
      const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
      if (!image.rect().contains(p)) continue;
      const QColor c = image.pixelColor(p);
      const auto distance = [&c](const QColor& to) {
        return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) +
               std::abs(c.blue() - to.blue());
      };
      if (distance(want) < distance(field)) return true;
    }
  }
  return false;
}

int CountLike(const QImage& image, const QColor& want) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == want;
  }
  return n;
}

// The overlay draws the lab model's circle for the dog and the rabbit where they stand at the
// step shown, and nothing of its colour away from it; with a rabbit as fast as the dog it draws
// no circle and the legend says why.
TEST_F(LabWindowFixture, ApolloniusOverlayDrawsTheModelsCircle) {
  // The dog and the rabbit in the field's middle, the overlay on, as a set-up file asks.
  const std::string text =
      "corvane-setup 1\ndog-at = 100,250\nrabbit-at = 250,250\napollonius = on\n";
  const QString file = dir_.filePath("apollonius.corvane");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), qint64(text.size()));
  }
  ASSERT_TRUE(W().OpenSetup(file)) << errors_.join('\n').toStdString();
  ASSERT_TRUE(W().ApolloniusAction->isChecked());
  ASSERT_TRUE(W().Choices().Overlays.Apollonius);
  W().StepForwardAction->trigger();
  W().StepForwardAction->trigger();
  const TFieldScene scene = W().View->Scene();
  const QPointF dog = scene.Dog.Bounds.center();
  const QPointF rabbit = scene.Rabbit.Bounds.center();
  const double vr = W().Choices().Settings.RabbitSpeed;
  const double vd = W().Choices().Settings.DogSpeed;
  const lab::TApollonius a =
      lab::ApolloniusCircle({rabbit.x(), rabbit.y()}, {dog.x(), dog.y()}, vr, vd);
  const TFieldPicture picture{scene, {}, W().View->Overlays(), W().View->TrailColour()};
  QImage image = RenderField(picture);
  ASSERT_FALSE(image.isNull());
  image = image.convertToFormat(QImage::Format_RGB32);
  int onField = 0;
  for (int deg = 0; deg < 360; deg += 15) {
    const double t = deg * M_PI / 180;
    const QPointF at(a.Centre.X + a.Radius * std::cos(t), a.Centre.Y + a.Radius * std::sin(t));
    if (!QRectF(10, 10, kFieldWidth - 20, kFieldHeight - 120).contains(at)) continue;
    ++onField;
    EXPECT_TRUE(LooksLikeCircle(image, at)) << "no circle at " << deg << " degrees";
    // Off the circle, inside and outside, the field shows.
    const QPointF inside(a.Centre.X + 0.8 * a.Radius * std::cos(t),
                         a.Centre.Y + 0.8 * a.Radius * std::sin(t));
    if (QLineF(inside, rabbit).length() > 30 && QLineF(inside, dog).length() > 30 &&
        QLineF(inside, QPointF(a.Centre.X, a.Centre.Y)).length() > 8) {
      EXPECT_FALSE(LooksLikeCircle(image, inside)) << "circle inside at " << deg << " degrees";
    }
  }
  EXPECT_GE(onField, 6);
  EXPECT_TRUE(LooksLikeCircle(image, QPointF(a.Centre.X, a.Centre.Y))) << "no centre mark";

  // The overlay off: no circle.
  W().ApolloniusAction->setChecked(false);
  const QImage off =
      RenderField({W().View->Scene(), {}, W().View->Overlays(), W().View->TrailColour()})
          .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(CountLike(off, ApolloniusColour()), 0);

  // A rabbit as fast as the dog: no circle, and the legend says why.
  W().ApolloniusAction->setChecked(true);
  W().Panel->RabbitSpeedBox->setValue(vd);
  const TFieldScene same = W().View->Scene();
  ASSERT_TRUE(same.Apollonius);
  EXPECT_FALSE(same.Apollonius->Missing.isEmpty());
  const QImage none = RenderField({same, {}, W().View->Overlays(), W().View->TrailColour()})
                          .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(CountLike(none, ApolloniusColour()), 0);
  const QVector<TLegendEntry> legend = LegendOf(same, nullptr, W().View->Overlays());
  EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const TLegendEntry& e) {
    return e.Mark == TLegendMark::Words && e.Text.contains(QStringLiteral("Apollonius"));
  }));
}

// A set-up of several dogs and rabbits opens and plays: every animal drawn with its number, and
// each rabbit's outcome in the readout as the lab model's chase and the runner's --setup give it.
TEST_F(LabWindowFixture, APackSetUpOpensWithTheModelsOutcomes) {
  const std::string text =
      "corvane-setup 1\n"
      "dogs = 40,400; 560,420 speed 4 law intercept\n"
      "rabbits = 300,300; 120,200 path line heading 90; 450,150 speed 3\n";
  const QString file = dir_.filePath("pack.corvane");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), qint64(text.size()));
  }
  ASSERT_TRUE(W().OpenSetup(file)) << errors_.join('\n').toStdString();
  EXPECT_TRUE(errors_.isEmpty());
  const TChaseRecord& record = W().Record();

  const lab::TSetupRead read = lab::ReadSetup(text);
  ASSERT_TRUE(read.Setup);
  lab::TPackChase model(lab::SetupPack(*read.Setup), kMostSteps);
  model.RunToEnd();
  ASSERT_EQ(record.LastStep(), model.Steps());
  const QStringList readout = record.ReadoutAt(record.LastStep());
  const auto [code, report] = Runner({"--setup", file.toStdString()});
  ASSERT_NE(code, 2) << report;
  for (size_t r = 0; r < model.Rabbits().size(); ++r) {
    const lab::TPackRabbitState& s = model.Rabbits()[r];
    ASSERT_TRUE(s.Outcome) << "rabbit " << r + 1 << " still runs";
    EXPECT_TRUE(readout.contains(PackRabbitText(int(r) + 1, s.Outcome, s.OutAt, s.CaughtBy)))
        << readout.join('\n').toStdString();
    // The runner's line of that rabbit gives the same outcome, step and dog.
    std::string want = "rabbit " + std::to_string(r + 1) +
                       ": outcome=" + std::string(ChaseOutcomeName(*s.Outcome)) +
                       " step=" + std::to_string(s.OutAt);
    if (s.CaughtBy >= 0) want += " by=dog " + std::to_string(s.CaughtBy + 1);
    EXPECT_NE(report.find(want), std::string::npos) << want << "\n" << report;
  }
  // Every animal drawn, numbered in the set-up's order, with its trail.
  const TFieldScene end = record.SceneAt(record.LastStep());
  ASSERT_EQ(end.Pack.size(), 5);
  EXPECT_FALSE(end.Dog.Visible);
  EXPECT_FALSE(end.Rabbit.Visible);
  EXPECT_EQ(end.Pack[0].Number, 1);
  EXPECT_EQ(end.Pack[2].Number, 3);
  EXPECT_FALSE(end.Pack[2].Dog);
  EXPECT_TRUE(end.Pack[4].Dog);
  EXPECT_EQ(end.Pack[4].Number, 2);
  for (const TPackAnimal& a : end.Pack) EXPECT_GT(a.Trail.size(), 1) << a.Number;
  EXPECT_EQ(end.Pack[3].Body.Bounds.topLeft(),
            QPointF(model.Dogs()[0].State.Field.Dog.Left, model.Dogs()[0].State.Field.Dog.Top));
  // The panel shows the listed animals greyed, and the map says whose it is.
  EXPECT_FALSE(W().Panel->LawBox->isEnabled());
  EXPECT_FALSE(W().Panel->PathBox->isEnabled());
  EXPECT_FALSE(W().MapAction->isEnabled());
  EXPECT_TRUE(W().MapAction->toolTip().contains(QStringLiteral("--dogs")));
  // A scenario picked afterwards is its own one dog and one rabbit again.
  W().ScenarioActions->actions().front()->trigger();
  EXPECT_TRUE(W().Choices().Dogs.empty());
  EXPECT_TRUE(W().Record().SceneAt(0).Pack.isEmpty());
}

}  // namespace
}  // namespace corvane::labwindow
