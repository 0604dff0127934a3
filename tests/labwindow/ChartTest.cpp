// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart beside the field shows the chase's own figures: its points are the distances of the
// discrete chase and of the continuous curve the field draws, its marker is at the step the
// timeline shows, its levels are where the chase ends, and its exports hold what it shows.

#include <QFile>
#include <QImageReader>
#include <QLegendMarker>
#include <cmath>
#include <functional>

#include "LabChase.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"
#include "Scenarios.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

using TEdit = std::function<void(TChoicePanel&)>;

void Pick(QComboBox* box, const char* name) {
  const int i = box->findData(QString::fromLatin1(name));
  ASSERT_GE(i, 0) << name;
  box->setCurrentIndex(i);
}

double Between(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// What the chart must show, worked out apart from the record's chart: a lab chase run afresh
// from the window's choices, the field's curve, the scenarios' animals.
struct TExpected {
  QVector<QPointF> Discrete;
  QVector<QPointF> Continuous;  // up to the last step
};

struct TChartCase : corvane::testing::TNamedCase {
  TEdit Setup;
};

class ChartTest : public LabWindowFixture, public ::testing::WithParamInterface<TChartCase> {
 protected:
  TExpected Expected() {
    const TChoices& c = W().Choices();
    const TChaseRecord& r = W().Record();
    TExpected e;
    const bool pond = c.Scenario == lab::TScenario::Pond;
    const QPointF centre(lab::kSceneCentre.X, lab::kSceneCentre.Y);
    if (c.Scenario == lab::TScenario::Designed || pond) {
      // As far as the record follows it: the pond for its own laps, the rest to their end.
      lab::TLabChase chase(c.Settings, FieldOf(c), pond ? r.LastStep() : kMostSteps);
      chase.RunToEnd();
      for (int64_t k = 0; k <= chase.Steps(); ++k) {
        const lab::TLabStep& s = chase.At(k);
        const QPointF dog(s.State.Field.DogCentre.X, s.State.Field.DogCentre.Y);
        e.Discrete.push_back({double(k), pond ? Between(dog, centre) : double(s.Distance)});
      }
      for (int64_t k = 0; k <= r.LastStep(); ++k) {
        const TFieldScene scene = r.SceneAt(k);
        // The curve ends where the continuous chase does; the scene holds its end after that.
        if (!scene.CurveDog || (!pond && !scene.CurveRabbit) || scene.Curve.size() != k + 1) break;
        e.Continuous.push_back({double(k), pond ? Between(*scene.CurveDog, centre)
                                                : Between(*scene.CurveDog, *scene.CurveRabbit)});
      }
      return e;
    }
    for (int64_t k = 0; k <= r.LastStep(); ++k) {
      const TFieldScene scene = r.SceneAt(k);
      const bool fog = c.Scenario == lab::TScenario::Fog;
      const QPointF a = fog ? scene.Dog.Bounds.center() : scene.Others.value(0).Bounds.center();
      const QPointF b = fog ? scene.Rabbit.Bounds.center() : scene.Others.value(1).Bounds.center();
      e.Discrete.push_back({double(k), Between(a, b)});
    }
    return e;
  }
};

void ExpectSame(const QList<QPointF>& shown, const QVector<QPointF>& expected, const char* what) {
  ASSERT_GE(shown.size(), expected.size()) << what;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(shown[i].x(), expected[i].x()) << what << " point " << i;
    ASSERT_NEAR(shown[i].y(), expected[i].y(), 1e-9) << what << " at step " << i;
  }
}

TEST_P(ChartTest, ThePointsAreTheChasesDistancesAndTheMarkerFollowsTheTimeline) {
  GetParam().Setup(Panel());
  const TExpected e = Expected();
  ASSERT_GT(e.Discrete.size(), 10) << "no chase to chart";
  const QList<QPointF> discrete = W().Chart->Data().Discrete;
  EXPECT_EQ(discrete.size(), e.Discrete.size());
  ExpectSame(discrete, e.Discrete, "discrete");
  if (!e.Continuous.isEmpty()) {
    ExpectSame(W().Chart->Data().Continuous, e.Continuous, "continuous");
  }

  W().Timeline->setValue(int(W().Record().LastStep() / 2));
  const QList<QPointF> marker = W().Chart->Marker()->points();
  ASSERT_EQ(marker.size(), 2);
  EXPECT_EQ(marker[0].x(), double(W().CurrentStep()));
  EXPECT_EQ(marker[1].x(), double(W().CurrentStep()));
  EXPECT_GT(W().CurrentStep(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chases, ChartTest,
    ::testing::Values(
        TChartCase{{"designed chase"}, [](TChoicePanel&) {}},
        TChartCase{{"hungry intercepting dog on exact steps"},
                   [](TChoicePanel& p) {
                     Pick(p.LawBox, "intercept");
                     Pick(p.RoundingBox, "exact");
                     p.HungryBox->setChecked(true);
                   }},
        TChartCase{{"rabbit on a circle"}, [](TChoicePanel& p) { Pick(p.PathBox, "circle"); }},
        TChartCase{{"pond radius"}, [](TChoicePanel& p) { Pick(p.ScenarioBox, "pond"); }},
        TChartCase{{"fog pursuer and boat"}, [](TChoicePanel& p) { Pick(p.ScenarioBox, "fog"); }},
        TChartCase{{"first two mice"}, [](TChoicePanel& p) { Pick(p.ScenarioBox, "mice"); }}),
    corvane::testing::ByName{});

// The legend names the lines the chart draws and no other: the scenarios without a continuous
// chase once listed a "continuous" entry beside no such line.
struct TLegendCase : corvane::testing::TNamedCase {
  const char* Scenario;
  bool Continuous;  // the scenario has a continuous chase to draw
};

class ChartLegendEntriesTest : public LabWindowFixture,
                               public ::testing::WithParamInterface<TLegendCase> {};

TEST_P(ChartLegendEntriesTest, TheLegendListsOnlyTheLinesDrawn) {
  Pick(Panel().ScenarioBox, GetParam().Scenario);
  TDistanceChart& chart = *W().Chart;
  EXPECT_EQ(!chart.Data().Continuous.isEmpty(), GetParam().Continuous);
  EXPECT_EQ(chart.ContinuousSeries()->isVisible(), GetParam().Continuous);
  QList<QAbstractSeries*> named;
  for (QLegendMarker* m : chart.chart()->legend()->markers()) {
    if (m->isVisible()) named << m->series();
  }
  QList<QAbstractSeries*> drawn;
  for (QAbstractSeries* s : chart.chart()->series()) {
    if (s->isVisible()) drawn << s;
  }
  EXPECT_EQ(named, drawn);
  EXPECT_EQ(named.contains(chart.ContinuousSeries()), GetParam().Continuous);
  EXPECT_TRUE(named.contains(chart.DiscreteSeries()));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ChartLegendEntriesTest,
                         ::testing::Values(TLegendCase{{"designed chase"}, "designed", true},
                                           TLegendCase{{"pond"}, "pond", true},
                                           TLegendCase{{"lake"}, "lake", false},
                                           TLegendCase{{"lion"}, "lion", false},
                                           TLegendCase{{"fog"}, "fog", false},
                                           TLegendCase{{"mice"}, "mice", false}),
                         corvane::testing::ByName{});

// The level a chase ends at lies between its last two distances: the level is the end test's.
struct TLevelCase : corvane::testing::TNamedCase {
  bool Hungry;
  int Level;        // which of the chart's levels the chase ends at
  bool Inclusive;   // the end test counts the level itself
  QString Outcome;  // a word of the outcome the readout tells
};

class ChartLevelTest : public LabWindowFixture, public ::testing::WithParamInterface<TLevelCase> {};

TEST_P(ChartLevelTest, TheChaseEndsAtItsLevel) {
  const TLevelCase& c = GetParam();
  Panel().HungryBox->setChecked(c.Hungry);
  ASSERT_TRUE(OutcomeOf(W().Record()).contains(c.Outcome)) << OutcomeOf(W().Record()).toStdString();
  const QList<QLineSeries*>& levels = W().Chart->LevelSeries();
  ASSERT_GT(levels.size(), c.Level);
  const double level = levels[c.Level]->points().value(0).y();
  const QList<QPointF> d = W().Chart->Data().Discrete;
  ASSERT_GE(d.size(), 2);
  const double last = d.back().y();
  const double before = d[d.size() - 2].y();
  if (c.Inclusive) {
    EXPECT_LE(last, level);
    EXPECT_GT(before, level);
  } else {
    EXPECT_LT(last, level);
    EXPECT_GE(before, level);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ChartLevelTest,
    ::testing::Values(TLevelCase{{"tagged under the tag distance"}, false, 1, false, "tagged"},
                      TLevelCase{{"caught within the hungry threshold"}, true, 0, true, "caught"}),
    corvane::testing::ByName{});

TEST_F(LabWindowFixture, ThePondsRadiusApproachesKR) {
  Pick(Panel().ScenarioBox, "pond");
  const QList<QLineSeries*>& levels = W().Chart->LevelSeries();
  ASSERT_EQ(levels.size(), 2) << "the pond radius and kR";
  const double kR = levels[1]->points().value(0).y();
  EXPECT_NEAR(kR, lab::kDefaultPondRatio * lab::kPondRadius, 1e-9);
  EXPECT_NEAR(W().Chart->Data().Discrete.back().y(), kR, 0.03 * kR);
}

TEST_F(LabWindowFixture, TheChartExportsAsPngSvgAndCsv) {
  const QString png = dir_.filePath("chart.png");
  const QString svg = dir_.filePath("chart.svg");
  const QString csv = dir_.filePath("chart.csv");
  ASSERT_TRUE(W().ExportChartPng(png)) << errors_.join('\n').toStdString();
  ASSERT_TRUE(W().ExportChartSvg(svg)) << errors_.join('\n').toStdString();
  ASSERT_TRUE(W().ExportChartCsv(csv)) << errors_.join('\n').toStdString();

  QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), W().Chart->chart()->geometry().size().toSize());
  // Drawn, not blank: the discrete chase's line is in it, in the series' own colour.
  const QColor line = W().Chart->DiscreteSeries()->pen().color();
  int onLine = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) onLine += QColor(picture.pixel(x, y)) == line;
  }
  EXPECT_GT(onLine, 50);
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svgFile.readAll().contains("<svg"));

  QFile csvFile(csv);
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = csvFile.readAll().trimmed().split('\n');
  ASSERT_EQ(rows.value(0), "step,discrete_distance,continuous_distance");
  const QList<QPointF> d = W().Chart->Data().Discrete;
  const QList<QPointF> c = W().Chart->Data().Continuous;
  ASSERT_EQ(rows.size() - 1, std::max(d.size(), c.size()));
  for (qsizetype k = 0; k < d.size(); ++k) {
    const QList<QByteArray> cells = rows[k + 1].split(',');
    ASSERT_EQ(cells.size(), 3) << rows[k + 1].toStdString();
    EXPECT_EQ(cells[0].toLongLong(), k);
    EXPECT_NEAR(cells[1].toDouble(), d[k].y(), 1e-6);
    if (k < c.size()) {
      EXPECT_NEAR(cells[2].toDouble(), c[k].y(), 1e-6 * std::max(1.0, c[k].y()));
    }
  }
}

}  // namespace
}  // namespace corvane::labwindow
