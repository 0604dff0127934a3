// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lady in the lake and the lion and the man are drawn as the lab model ran them: the lake's
// circle of R / k where it is, the dash landing where the model's chase landed, the man's legs as
// many as the model ran, the second lion where the model put it; the readout names the
// continuous answers and the chart the quantity each scenario turns on.

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Export.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "Lake.h"
#include "Lion.h"
#include "NamedCase.h"
#include "RoundPainter.h"
#include "Scenarios.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

void Pick(TLabWindow& w, const char* scenario) {
  bool found = false;
  for (QAction* a : w.ScenarioActions->actions()) {
    if (a->data().toString() == QLatin1String(scenario)) {
      a->trigger();
      found = true;
    }
  }
  ASSERT_TRUE(found) << scenario;
}

bool Near(QRgb c, const QColor& to, int within = 60) {
  return std::abs(qRed(c) - to.red()) + std::abs(qGreen(c) - to.green()) +
             std::abs(qBlue(c) - to.blue()) <
         within;
}

// Whether the 3 x 3 pixels about `at` hold the colour.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
      if (image.rect().contains(p) && Near(image.pixel(p), colour)) return true;
    }
  }
  return false;
}

// The share of 360 points round the scene's centre at `radius` that show the colour.
double ShareOnCircle(const QImage& image, double radius, const QColor& colour) {
  int on = 0;
  for (int i = 0; i < 360; ++i) {
    const double a = i * std::numbers::pi / 180;
    const QPointF at(lab::kSceneCentre.X + radius * std::cos(a),
                     lab::kSceneCentre.Y + radius * std::sin(a));
    const QPoint p(int(std::lround(at.x())), int(std::lround(at.y())));
    if (image.rect().contains(p) && Near(image.pixel(p), colour)) ++on;
  }
  return on / 360.0;
}

QImage Picture(const TFieldScene& scene) {
  return RenderField({scene, {}, TOverlays{false, false, false, false}, Qt::white});
}

QPointF OnCircle(double radius, double angle) {
  return QPointF(lab::kSceneCentre.X + radius * std::cos(angle),
                 lab::kSceneCentre.Y - radius * std::sin(angle));
}

double Apart(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The legend's boxes cover no pixel of the bank, the guiding circle, the runs or the landings
// (the lake or the arena and its marks painted alone, on nothing), at the start, under way and at
// the end; every entry is in one of them, whole inside the field, and the legend is painted there.
void ExpectLegendClearOfTheScene(const TChaseRecord& record) {
  const int64_t last = record.LastStep();
  for (const int64_t k : {int64_t{0}, last / 2, last}) {
    const TFieldScene scene = record.SceneAt(k);
    ASSERT_TRUE(scene.Round.has_value());
    const QVector<TLegendEntry> legend = LegendOf(scene, nullptr, TOverlays{});
    ASSERT_FALSE(legend.isEmpty());
    const QVector<TLegendPart> parts = LegendParts(legend, scene);
    int next = 0;
    for (const TLegendPart& part : parts) {
      EXPECT_EQ(part.First, next) << "step " << k;
      next = part.First + part.Count;
    }
    EXPECT_EQ(next, legend.size()) << "step " << k << ": entries left out of the legend";

    QImage marks(FieldSize(), QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    {
      QPainter p(&marks);
      p.setRenderHint(QPainter::Antialiasing);
      PaintRoundGround(p, *scene.Round);
      PaintRoundMarks(p, *scene.Round);
    }
    const QImage image = Picture(scene);
    for (const TLegendPart& part : parts) {
      // Its outline is drawn a pixel outside the right and bottom edges.
      const QRect covered = part.Box.adjusted(0, 0, 1, 1);
      ASSERT_TRUE(QRect(QPoint(0, 0), FieldSize()).contains(covered)) << "step " << k;
      int under = 0;
      for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
          const QRgb c = marks.pixel(x, y);
          if (qAlpha(c) != 0 && QColor(c) != RoundWaterColour()) ++under;
        }
      }
      EXPECT_EQ(under, 0) << "step " << k << ": pixels of rings and runs under the legend";
      // The legend is drawn in that box: its pale ground (white at 210 of 255 over anything)
      // just inside each of its corners.
      const QRect box = part.Box;
      for (const QPoint corner :
           {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPoint inside =
            corner + QPoint(corner.x() == box.left() ? 3 : -3, corner.y() == box.top() ? 3 : -3);
        const QColor shown = image.pixelColor(inside);
        EXPECT_GE(std::min({shown.red(), shown.green(), shown.blue()}), 205)
            << "step " << k << " at " << inside.x() << "," << inside.y();
      }
    }
  }
}

struct TLakeCase : corvane::testing::TNamedCase {
  double Ratio;
};

class LakeViewTest : public LabWindowFixture, public ::testing::WithParamInterface<TLakeCase> {
 protected:
  void SetUp() override {
    LabWindowFixture::SetUp();
    Pick(W(), "lake");
    Panel().RatioBox->setValue(GetParam().Ratio);
    ASSERT_EQ(W().Choices().Ratio, GetParam().Ratio);
  }

  // The lab model's own chase of the optimal plan, run to its end.
  lab::TLakeChase ModelChase() const {
    lab::TLakeChase chase(GetParam().Ratio, lab::TLakeDash::Tangent, kMostSteps);
    while (!chase.Ended()) chase.Step();
    return chase;
  }
};

// The dashed circle of R / k is drawn at that radius and nowhere near it: a circle missing, or
// drawn at another radius six pixels or more away, leaves its pixels bare.
TEST_P(LakeViewTest, DrawsTheCircleOfRadiusROverK) {
  const QImage image = Picture(W().Record().SceneAt(0));
  const double inner = lab::kLakeRadius / GetParam().Ratio;
  EXPECT_GT(ShareOnCircle(image, inner, RoundGuideColour()), 0.3);
  EXPECT_LT(ShareOnCircle(image, inner + 6, RoundGuideColour()), 0.05);
  EXPECT_LT(ShareOnCircle(image, inner - 6, RoundGuideColour()), 0.05);
  EXPECT_GT(ShareOnCircle(image, lab::kLakeRadius, RoundRingColour()), 0.9);
}

// The dash ends on the bank where the model's chase landed, marked there, beside the continuous
// landing B = arccos(1 / k) past the dash's start.
TEST_P(LakeViewTest, MarksTheDashsLandingWhereTheModelLanded) {
  const lab::TLakeChase model = ModelChase();
  ASSERT_TRUE(model.Landed());
  const TFieldScene scene = W().Record().SceneAt(W().Record().LastStep());
  ASSERT_TRUE(scene.Round && scene.Round->Landing && scene.Round->ContinuousLanding);
  const QPointF landing = OnCircle(lab::kLakeRadius, model.LandingAngle());
  EXPECT_LT(Apart(*scene.Round->Landing, landing), 1e-6);
  EXPECT_LT(Apart(scene.Round->Runs.first().Points.last(), landing), 1e-6);
  EXPECT_LT(Apart(*scene.Round->ContinuousLanding,
                  OnCircle(lab::kLakeRadius,
                           model.DashAngle() + lab::LakeLandingAngle(GetParam().Ratio))),
            1e-6);
  // Marked while she is on her way to it; the animals, which may stand on it, left out.
  TFieldScene dashing = W().Record().SceneAt(W().Record().LastStep() - 20);
  ASSERT_TRUE(dashing.Round->Landing.has_value());
  dashing.Dog.Visible = dashing.Rabbit.Visible = false;
  EXPECT_TRUE(ColourNear(Picture(dashing), landing, RoundRunColour()));
  // Before the dash nothing claims a landing.
  EXPECT_FALSE(W().Record().SceneAt(1).Round->Landing.has_value());
}

// The readout gives the discrete outcome the model's chase came to, beside the continuous
// threshold, its landing angle and the naive plan's pi + 1.
TEST_P(LakeViewTest, ReadoutSetsTheOutcomeBesideTheContinuousAnswer) {
  const lab::TLakeChase model = ModelChase();
  const QString all = W().Record().ReadoutAt(W().Record().LastStep()).join('\n');
  EXPECT_TRUE(OutcomeOf(W().Record()).contains(model.Escaped() ? "escapes" : "caught"))
      << OutcomeOf(W().Record()).toStdString();
  for (const char* figure : {"4.6033388", "1.3518168", "4.1415927"}) {
    EXPECT_TRUE(all.contains(QLatin1String(figure))) << figure << " not in " << all.toStdString();
  }
  EXPECT_TRUE(all.contains(QString::number(lab::LakeLandingAngle(GetParam().Ratio), 'f', 7)));
}

// The readout names the part of her plan the model's chase is in at each step: a readout
// reading the picture (a radius compared with the circle's) slips by a rounding while she circles.
TEST_P(LakeViewTest, ReadoutNamesThePartOfHerPlan) {
  lab::TLakeChase replay(GetParam().Ratio, lab::TLakeDash::Tangent, kMostSteps);
  int checked = 0;
  while (!replay.Ended()) {
    replay.Step();
    if (replay.Ended()) break;
    const QString outcome = W().Record().ReadoutAt(replay.Steps()).value(1);
    const char* part = replay.Dashing()    ? "she dashes for the bank"
                       : replay.Circling() ? "she circles until he is across"
                                           : "she swims out to her circle";
    ASSERT_TRUE(outcome.contains(QLatin1String(part)))
        << "step " << replay.Steps() << ": " << outcome.toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// The chart follows the gap round the bank: she starts her dash with him nearly across the lake
// (within her circling's slack of pi R), which no chart of distances between the two shows.
TEST_P(LakeViewTest, ChartsTheGapRoundTheBank) {
  const TChartData chart = W().Record().Chart();
  ASSERT_EQ(chart.Discrete.size(), W().Record().LastStep() + 1);
  lab::TLakeChase replay(GetParam().Ratio, lab::TLakeDash::Tangent, kMostSteps);
  while (!replay.Dashing() && !replay.Ended()) replay.Step();
  ASSERT_TRUE(replay.Dashing());
  const double before = chart.Discrete[qsizetype(replay.Steps() - 1)].y();
  EXPECT_GT(before, 0.85 * std::numbers::pi * lab::kLakeRadius);
  EXPECT_LE(before, std::numbers::pi * lab::kLakeRadius + 1e-9);
  EXPECT_EQ(chart.Levels.size(), 1);
}

// The lake's legend covers none of its rings and runs (ExpectLegendClearOfTheScene).
TEST_P(LakeViewTest, LegendCoversNoneOfTheScenesRingsAndRuns) {
  ExpectLegendClearOfTheScene(W().Record());
}

INSTANTIATE_TEST_SUITE_P(Ratios, LakeViewTest,
                         ::testing::Values(TLakeCase{{"both dashes escape at k 4"}, 4},
                                           TLakeCase{{"only the tangent escapes at k 4.5"}, 4.5},
                                           TLakeCase{{"neither escapes at k 4.7"}, 4.7},
                                           TLakeCase{{"a wide circle at k 3"}, 3}),
                         corvane::testing::ByName());

struct TLionCase : corvane::testing::TNamedCase {
  int Lions;
  bool Wall;
  const char* Continuous;  // what the readout's continuous line must say
};

class LionViewTest : public LabWindowFixture, public ::testing::WithParamInterface<TLionCase> {
 protected:
  void SetUp() override {
    LabWindowFixture::SetUp();
    Pick(W(), "lion");
    Panel().LionsBox->setValue(GetParam().Lions);
    Panel().ManRunBox->setCurrentIndex(GetParam().Wall ? 1 : 0);
    ASSERT_EQ(W().Choices().Lions, GetParam().Lions);
    ASSERT_EQ(W().Choices().WallRun, GetParam().Wall);
  }

  lab::TLionSetup Setup() const {
    lab::TLionSetup s;
    s.Lions = GetParam().Lions;
    s.Run = GetParam().Wall ? lab::TManRun::Wall : lab::TManRun::Besicovitch;
    s.MaxSteps = kMostSteps;
    return s;
  }
};

// Every leg the model's man began has its dot where it began, and there are as many dots as
// legs; on the wall there are none.
TEST_P(LionViewTest, MarksEveryLegTheModelRan) {
  lab::TLionChase model(Setup());
  std::vector<QPointF> starts{QPointF(model.Now()[0].X, model.Now()[0].Y)};
  while (!model.Ended()) {
    const int64_t leg = model.Leg();
    model.Step();
    if (model.Leg() != leg) starts.push_back(QPointF(model.Now()[0].X, model.Now()[0].Y));
  }
  ASSERT_EQ(W().Record().LastStep(), model.Steps());
  const TFieldScene scene = W().Record().SceneAt(W().Record().LastStep());
  ASSERT_TRUE(scene.Round.has_value());
  if (GetParam().Wall) {
    EXPECT_TRUE(scene.Round->LegStarts.isEmpty());
    return;
  }
  ASSERT_EQ(scene.Round->LegStarts.size(), model.Leg());
  ASSERT_EQ(qsizetype(starts.size()), model.Leg());
  const QImage image = Picture(scene);
  for (size_t i = 0; i < starts.size(); ++i) {
    EXPECT_LT(Apart(scene.Round->LegStarts[qsizetype(i)], starts[i]), 1e-9) << "leg " << i + 1;
  }
  EXPECT_TRUE(ColourNear(image, starts[1], RoundRunColour().darker(150)));
}

// Each lion is drawn where the model put it, the second one too when two are chosen; the arena's
// wall is at R.
TEST_P(LionViewTest, DrawsEveryLionWhereTheModelPutIt) {
  lab::TLionChase model(Setup());
  constexpr int64_t kAt = 40;
  for (int64_t k = 0; k < kAt; ++k) model.Step();
  const TFieldScene scene = W().Record().SceneAt(kAt);
  ASSERT_EQ(scene.MorePursuers.size(), GetParam().Lions - 1);
  const QPointF first(model.Now()[1].X, model.Now()[1].Y);
  EXPECT_LT(Apart(scene.Dog.Bounds.center(), first), 1e-9);
  const QImage image = Picture(scene);
  const QColor lion = DesignedColour(kDogColor);
  EXPECT_TRUE(ColourNear(image, first + QPointF(0, 3), lion));
  if (GetParam().Lions > 1) {
    const QPointF second(model.Now()[2].X, model.Now()[2].Y);
    EXPECT_LT(Apart(scene.MorePursuers.first().Bounds.center(), second), 1e-9);
    EXPECT_TRUE(ColourNear(image, second + QPointF(0, 3), lion));
  }
  EXPECT_GT(ShareOnCircle(image, lab::kArenaRadius, RoundRingColour()), 0.8);
}

// The readout gives the discrete capture step the model's lion caught at, against the arena's
// radius, beside the continuous answer; the chart ends at the catch, within a move.
// The arena's legend covers none of its wall, runs and marks (ExpectLegendClearOfTheScene).
TEST_P(LionViewTest, LegendCoversNoneOfTheScenesRingsAndRuns) {
  ExpectLegendClearOfTheScene(W().Record());
}

TEST_P(LionViewTest, ReadoutSetsTheCaptureStepBesideTheContinuousAnswer) {
  lab::TLionChase model(Setup());
  while (!model.Ended()) model.Step();
  ASSERT_TRUE(model.Caught());
  const QString outcome = OutcomeOf(W().Record());
  EXPECT_TRUE(outcome.contains(QStringLiteral("step %1").arg(model.Steps())))
      << outcome.toStdString();
  EXPECT_TRUE(outcome.contains(QStringLiteral("250 px")));
  const QString all = W().Record().ReadoutAt(W().Record().LastStep()).join('\n');
  EXPECT_TRUE(all.contains(QString::fromUtf8(GetParam().Continuous))) << all.toStdString();
  // Every figure as a reader reads it, the bound's power of ten included: no exponent of %g's.
  EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("\\de[+-]\\d"))))
      << all.toStdString();
  const TChartData chart = W().Record().Chart();
  ASSERT_EQ(chart.Discrete.size(), model.Steps() + 1);
  EXPECT_EQ(chart.Discrete.last().y(), 0);
  EXPECT_GT(chart.Discrete[chart.Discrete.size() - 2].y(), 0);
  // One lion on the wall: beside the continuous lion, which ends at its catch at pi R / 2.
  if (GetParam().Wall && GetParam().Lions == 1) {
    ASSERT_FALSE(chart.Continuous.isEmpty());
    EXPECT_DOUBLE_EQ(chart.Continuous.last().x(), lab::WallCaptureTime(lab::kArenaRadius));
    EXPECT_NEAR(chart.Continuous.last().y(), 0, 1e-9);
    EXPECT_NEAR(chart.Continuous.first().y(), chart.Discrete.first().y(), 1e-9);
  } else {
    EXPECT_TRUE(chart.Continuous.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LionViewTest,
    ::testing::Values(
        TLionCase{{"besicovitch never caught in continuous time"},
                  1,
                  false,
                  "Continuous: never caught; in 1000 steps"},
        TLionCase{{"wall caught after pi R over 2"}, 1, true, "\u03c0R/2 = 392.70 steps"},
        TLionCase{{"two lions against besicovitch"}, 2, false, "against two it gives no bound"},
        TLionCase{{"two lions against the wall"}, 2, true, "\u03c0R/2 = 392.70 steps"}),
    corvane::testing::ByName());

}  // namespace
}  // namespace corvane::labwindow
