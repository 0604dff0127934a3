// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Set-up files in the window: what is opened is shown and saved back whole; a file that cannot be
// used says the line at fault and leaves the chase shown as it was; the runner's --setup runs the
// very chase the window shows, step for step; recent files, a dropped file and the typed corners.

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <sstream>

#include "ChaseCli.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"
#include "NumbersOf.h"
#include "SetupChoices.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using testing::LabWindowFixture;

struct TSetupRow : TNamedCase {
  std::function<void(lab::TSetup&)> Change;
};

// The pond as it sets itself up, pieces and speeds included.
void PondAsSetUp(lab::TSetup& s, double ratio) {
  s.Scenario = lab::TScenario::Pond;
  s.Options.Ratio = ratio;
  s.Settings.Rounding = lab::TStepRounding::Exact;
  const lab::TScenarioSetup pond = lab::SetUpScenario(lab::TScenario::Pond, lab::SetupOptions(s));
  s.Settings = pond.Settings;
  s.DogAt = {pond.Field.Dog.Left, pond.Field.Dog.Top};
  s.RabbitAt = {pond.Field.Rabbit.Left, pond.Field.Rabbit.Top};
  s.HoleAt = {pond.Field.Hole.Left, pond.Field.Hole.Top};
}

const TSetupRow kSetups[] = {
    {{"lead dog with every piece moved"},
     [](lab::TSetup& s) {
       s.Settings.Law = lab::TPursuitLaw::Lead;
       s.Settings.LeadAngleDeg = 17.5;
       s.Settings.Hungry = true;
       s.DogAt = {20, 300};
       s.RabbitAt = {400, 420};
       s.HoleAt = {380, 30};
       s.View = {false, true, false, false, 10};
     }},
    {{"circling rabbit round a centre of its own under carry"},
     [](lab::TSetup& s) {
       s.Settings.Path = lab::TRabbitPath::Circle;
       s.Settings.Radius = 120;
       s.Settings.Centre = TPlanePoint{300.5, 250};
       s.Settings.Rounding = lab::TStepRounding::Carry;
       s.Settings.DogSpeed = 3;
     }},
    {{"pond as it sets itself up"}, [](lab::TSetup& s) { PondAsSetUp(s, 0.75); }},
    {{"fog with its hidden course"},
     [](lab::TSetup& s) {
       s.Scenario = lab::TScenario::Fog;
       s.Options.Ratio = 2.5;
       s.Options.FogHeadingDeg = 200;
       s.Settings.Rounding = lab::TStepRounding::Exact;
     }},
    {{"mice with their side"},
     [](lab::TSetup& s) {
       s.Scenario = lab::TScenario::Mice;
       s.Options.Mice = 5;
       s.Options.Side = 180;
       s.Settings.Rounding = lab::TStepRounding::Round;
     }},
};

class SetupWindowTest : public LabWindowFixture, public ::testing::WithParamInterface<TSetupRow> {
 protected:
  lab::TSetup Wanted() const {
    lab::TSetup s;
    GetParam().Change(s);
    return s;
  }

  QString Write(const QString& name, const std::string& text) {
    QString file = dir_.filePath(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), qint64(text.size()));
    return file;
  }

  // The runner on the file, in process: its exit code and what it printed.
  static std::pair<int, std::string> Runner(const QString& file, bool csv) {
    const std::string path = file.toStdString();
    std::vector<std::string_view> args{"--setup", path};
    if (csv) args.insert(args.end(), {"--csv", "-"});
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunChaseCli(args, out, err);
    EXPECT_EQ(err.str(), csv ? err.str() : std::string()) << err.str();
    return {code, out.str()};
  }
};

TEST_P(SetupWindowTest, OpensEveryChoiceAndSavesItBackWhole) {
  const lab::TSetup wanted = Wanted();
  ASSERT_TRUE(W().OpenSetup(Write("wanted.corvane", lab::WriteSetup(wanted))))
      << errors_.join('\n').toStdString();
  EXPECT_TRUE(SetupOf(W().Choices()) == wanted) << lab::WriteSetup(SetupOf(W().Choices()));
  // What the field shows is the file's chase, not the last run's.
  EXPECT_EQ(W().Record().PiecesMovable(), !lab::RunsAsScenario(wanted));
  if (!lab::RunsAsScenario(wanted)) {
    EXPECT_EQ(W().Record().SceneAt(0).Dog.Bounds.topLeft(),
              QPointF(wanted.DogAt.X, wanted.DogAt.Y));
  }
  const QString saved = dir_.filePath("saved.corvane");
  ASSERT_TRUE(W().SaveSetup(saved));
  QFile in(saved);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray text = in.readAll();
  const lab::TSetupRead read =
      lab::ReadSetup(std::string_view(text.constData(), size_t(text.size())));
  ASSERT_TRUE(read.Setup) << read.Error.Message();
  EXPECT_TRUE(*read.Setup == wanted) << text.toStdString();
  EXPECT_EQ(W().RecentSetups().value(0), QFileInfo(saved).absoluteFilePath());
}

// The runner follows the file's chase step for step: a chase of the lab writes the very CSV the
// window exports (every step's positions and distance), and its end line the window's last step;
// the fog and the mice put every animal where the window draws it at every step and print the
// line the window's readout shows.
TEST_P(SetupWindowTest, RunnerAgreesWithTheLabStepForStep) {
  const lab::TSetup wanted = Wanted();
  const QString file = Write("run.corvane", lab::WriteSetup(wanted));
  ASSERT_TRUE(W().OpenSetup(file)) << errors_.join('\n').toStdString();
  const TChaseRecord& record = W().Record();
  const auto [code, report] = Runner(file, false);
  ASSERT_NE(code, 2) << report;
  const auto [csvCode, csv] = Runner(file, true);
  ASSERT_EQ(csvCode, code);
  const QStringList lastReadout = record.ReadoutAt(record.LastStep());
  const QStringList reportLines = QString::fromStdString(report).split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(reportLines.isEmpty());
  if (!lab::RunsAsScenario(wanted)) {
    EXPECT_EQ(QByteArray::fromStdString(csv), record.Csv());
    const QString end =
        lab::FollowsPond(wanted) ? reportLines.value(reportLines.size() - 2) : reportLines.last();
    EXPECT_TRUE(end.startsWith(QStringLiteral("steps=%1 ").arg(record.LastStep())))
        << end.toStdString();
    // The pond's figures, and only the pond's, close both (the Lab's in its own words).
    EXPECT_EQ(lab::FollowsPond(wanted),
              testing::NumbersOf(lastReadout.last()) == testing::NumbersOf(reportLines.last()))
        << reportLines.last().toStdString();
    return;
  }
  // The Lab words the runner's summary in its own language, with the runner's numbers.
  EXPECT_EQ(testing::NumbersOf(lastReadout.value(1)), testing::NumbersOf(reportLines.last()))
      << lastReadout.value(1).toStdString() << "\n"
      << reportLines.last().toStdString();
  const QStringList rows = QString::fromStdString(csv).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), record.LastStep() + 2) << "a header and a row a step";
  for (int64_t k = 0; k <= record.LastStep(); ++k) {
    const QStringList cells = rows[int(k) + 1].split(',');
    ASSERT_EQ(cells.value(0).toLongLong(), k);
    const TFieldScene scene = record.SceneAt(k);
    std::vector<QPointF> drawn;
    if (wanted.Scenario == lab::TScenario::Fog) {
      drawn = {scene.Dog.Bounds.center(), scene.Rabbit.Bounds.center()};
    } else {
      for (const TAnimal& mouse : scene.Others) drawn.push_back(mouse.Bounds.center());
    }
    ASSERT_EQ(qsizetype(drawn.size()) * 2 + 1, cells.size()) << "step " << k;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(drawn[i].x(), cells[int(2 * i + 1)].toDouble(), 1e-9) << "step " << k;
      EXPECT_NEAR(drawn[i].y(), cells[int(2 * i + 2)].toDouble(), 1e-9) << "step " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Setups, SetupWindowTest, ::testing::ValuesIn(kSetups), ByName());

struct TBadFileRow : TNamedCase {
  std::string Text;  // empty: no file at all
  QString Says;
};

class SetupRefusedTest : public LabWindowFixture,
                         public ::testing::WithParamInterface<TBadFileRow> {};

TEST_P(SetupRefusedTest, SaysTheLineAndKeepsWhatWasOpen) {
  // Something of the learner's own is open: nothing of it may be lost.
  lab::TSetup mine;
  mine.Settings.Law = lab::TPursuitLaw::ProNav;
  mine.DogAt = {100, 100};
  const QString minePath = dir_.filePath("mine.corvane");
  {
    QFile out(minePath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(lab::WriteSetup(mine)));
  }
  ASSERT_TRUE(W().OpenSetup(minePath));
  const QByteArray csvBefore = W().Record().Csv();
  const QString bad = dir_.filePath("bad.corvane");
  if (!GetParam().Text.empty()) {
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(GetParam().Text.data(), qint64(GetParam().Text.size()));
  }
  EXPECT_FALSE(W().OpenSetup(bad));
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].contains(GetParam().Says)) << errors_[0].toStdString();
  EXPECT_TRUE(errors_[0].contains(QStringLiteral("bad.corvane"))) << errors_[0].toStdString();
  EXPECT_TRUE(SetupOf(W().Choices()) == mine);
  EXPECT_EQ(W().Record().Csv(), csvBefore);
  EXPECT_EQ(W().RecentSetups(), QStringList{QFileInfo(minePath).absoluteFilePath()});
}

const TBadFileRow kBadFiles[] = {
    {{"newer version"},
     "corvane-setup 3\nlaw = pure\n",
     QStringLiteral("line 1: written by a newer")},
    {{"damaged line"}, "corvane-setup 1\nlaw = pure\ndog-at 5\n", QStringLiteral("line 3: ")},
    {{"unknown setting"}, "corvane-setup 1\n\n\nwind = 3\n", QStringLiteral("line 4: unknown")},
    {{"not a set-up at all"}, "\x89PNG\r\n", QStringLiteral("line 1: not a Corvane set-up")},
    {{"a dog assigned a rabbit that is not listed"},
     "corvane-setup 1\n\ndogs = 1,2 target 3\n",
     QStringLiteral("line 3: dogs")},
    {{"missing file"}, "", QStringLiteral("bad.corvane")},
};

INSTANTIATE_TEST_SUITE_P(Files, SetupRefusedTest, ::testing::ValuesIn(kBadFiles), ByName());

class SetupFilesTest : public LabWindowFixture {
 protected:
  QString WriteWith(const QString& name, const std::function<void(lab::TSetup&)>& change) {
    lab::TSetup s;
    change(s);
    QString file = dir_.filePath(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(lab::WriteSetup(s)));
    return file;
  }
};

TEST_F(SetupFilesTest, RecentFilesComeLatestFirstAndOpenAgain) {
  const QString a = WriteWith("a.corvane", [](lab::TSetup& s) { s.DogAt = {11, 22}; });
  const QString b = WriteWith("b.corvane", [](lab::TSetup& s) { s.DogAt = {33, 44}; });
  ASSERT_TRUE(W().OpenSetup(a));
  ASSERT_TRUE(W().OpenSetup(b));
  ASSERT_TRUE(W().OpenSetup(a));
  EXPECT_EQ(W().RecentSetups(),
            (QStringList{QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath()}));
  // A second run offers them too, in the File menu, and the item opens its file.
  Open();
  const QList<QAction*> items = W().RecentMenu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_TRUE(items[1]->text().contains(QStringLiteral("b.corvane")));
  items[1]->trigger();
  EXPECT_EQ(W().Choices().DogAt, QPoint(33, 44));
}

TEST_F(SetupFilesTest, ADroppedFileOpens) {
  const QString file = WriteWith("dropped.corvane", [](lab::TSetup& s) {
    s.Scenario = lab::TScenario::Mice;
    s.Options.Mice = 9;
  });
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&W(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&W(), &drop);
  EXPECT_EQ(W().Choices().Scenario, lab::TScenario::Mice);
  EXPECT_EQ(W().Choices().Mice, 9);
  // Text that is no file is not taken.
  QMimeData text;
  text.setText(QStringLiteral("corvane-setup 1"));
  QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&W(), &other);
  EXPECT_FALSE(other.isAccepted());
}

// A typed corner moves the piece as a drag does, and a drag shows in the numbers.
TEST_F(SetupFilesTest, TypedCornersMoveThePiecesAndDragsShowInThem) {
  W().PlacesAction->setChecked(true);
  TPlacePanel& places = *W().Places;
  ASSERT_TRUE(places.isVisible());
  places.RabbitLeft->setValue(300);
  places.RabbitTop->setValue(350);
  EXPECT_EQ(W().Choices().RabbitAt, QPoint(300, 350));
  EXPECT_EQ(W().Record().SceneAt(0).Rabbit.Bounds.topLeft(), QPointF(300, 350));
  emit View().PieceMoved(TPiece::Hole, QPoint(120, 40));
  EXPECT_EQ(places.HoleLeft->value(), 120);
  EXPECT_EQ(places.HoleTop->value(), 40);
  // The corners reach as far as a set-up file may place a piece, and no farther.
  EXPECT_EQ(places.DogLeft->minimum(), lab::kReachLeft);
  EXPECT_EQ(places.DogTop->maximum(), lab::kReachBottom);
}

// The fog's course and the mice's side are open in their own scenario and set its chase.
TEST_F(SetupFilesTest, FogCourseAndMiceSideSetTheirScenarios) {
  TPlacePanel& places = *W().Places;
  EXPECT_FALSE(places.FogCourse->isEnabled());
  W().ScenarioActions->actions()[2]->trigger();  // the fog
  ASSERT_EQ(W().Choices().Scenario, lab::TScenario::Fog);
  ASSERT_TRUE(places.FogCourse->isEnabled());
  places.FogCourse->setValue(90);
  EXPECT_EQ(W().Choices().FogHeadingDeg, 90);
  EXPECT_TRUE(W().Readout->text().contains(QStringLiteral("heading 90.0")))
      << W().Readout->text().toStdString();
  places.FogCourse->setValue(places.FogCourse->minimum());
  EXPECT_FALSE(W().Choices().FogHeadingDeg.has_value());
  W().ScenarioActions->actions()[3]->trigger();  // the mice
  ASSERT_TRUE(places.MiceSide->isEnabled());
  places.MiceSide->setValue(100);
  EXPECT_EQ(W().Choices().MiceSide, 100);
  // Four mice on a square of side 100 start 100 px apart.
  const TFieldScene scene = W().Record().SceneAt(0);
  ASSERT_GE(scene.Others.size(), 2);
  const QPointF d = scene.Others[0].Bounds.center() - scene.Others[1].Bounds.center();
  EXPECT_NEAR(std::hypot(d.x(), d.y()), 100, 1e-9);
}

}  // namespace
}  // namespace corvane::labwindow
