// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field's pictures say what is true: the trails run where the animals ran, and the legend's
// swatches are the colours the map shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ChaseRecord.h"
#include "Export.h"
#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "MapRecord.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// A colour no other part of the field shows, so that a trail pixel cannot be mistaken.
const QColor kTrail(255, 0, 255);

// Whether `c` lies nearer the trail's colour than the field's (a trail blended at its edge
// still does, the bare field does not).
bool LooksLikeTrail(QRgb c) {
  const QColor field = DesignedColour(kFieldColor);
  const auto distance = [c](const QColor& to) {
    return std::abs(qRed(c) - to.red()) + std::abs(qGreen(c) - to.green()) +
           std::abs(qBlue(c) - to.blue());
  };
  return distance(kTrail) < distance(field);
}

// The 2 x 2 pixels about a point: a thin stroke through the point covers one of them mostly.
bool TrailNear(const QImage& image, QPointF at) {
  for (int dx : {-1, 0}) {
    for (int dy : {-1, 0}) {
      const QPoint p(int(std::floor(at.x() + 0.5)) + dx, int(std::floor(at.y() + 0.5)) + dy);
      if (image.rect().contains(p) && LooksLikeTrail(image.pixel(p))) return true;
    }
  }
  return false;
}

struct TTrailCase : corvane::testing::TNamedCase {
  lab::TRabbitPath Path;
  double HeadingDeg;
};

class TrailTest : public ::testing::TestWithParam<TTrailCase> {};

// The trails are drawn through the centres the animals had (the rabbit's line, the dog's
// asterisks), not beside them: on a rabbit running sideways a line through its sprite's bottom
// misses the centre by half its height.
TEST_P(TrailTest, RunsThroughTheCentresTheAnimalsHad) {
  TChoices c = DesignedChoices();
  c.Settings.Path = GetParam().Path;
  c.Settings.HeadingDeg = GetParam().HeadingDeg;
  c.Settings.RabbitSpeed = 3;
  c.Settings.DogSpeed = 2;  // never catches: the chase runs long enough to leave its trails
  c.RabbitAt = {300, 250};
  c.HoleAt = {-100000, -100000};
  const std::unique_ptr<TChaseRecord> record = RecordChase(c);
  constexpr int64_t kNow = 60, kThen = 20;
  ASSERT_GT(record->LastStep(), kNow);
  TFieldPicture picture{record->SceneAt(kNow), {}, TOverlays{false, false, false, false}, kTrail};
  const QImage image = RenderField(picture);
  ASSERT_FALSE(image.isNull());
  const TFieldScene then = record->SceneAt(kThen);
  // The dog's centre before step kThen is the first place of its trail at kThen + 1.
  const QPointF dogThen = record->SceneAt(kThen + 1).DogTrail.last();
  EXPECT_TRUE(TrailNear(image, then.Rabbit.Bounds.center()))
      << "no rabbit line at " << then.Rabbit.Bounds.center().x() << ","
      << then.Rabbit.Bounds.center().y();
  EXPECT_TRUE(TrailNear(image, dogThen))
      << "no dog asterisk at " << dogThen.x() << "," << dogThen.y();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TrailTest,
    ::testing::Values(TTrailCase{{"rabbit running east"}, lab::TRabbitPath::Line, 90},
                      TTrailCase{{"rabbit running south west"}, lab::TRabbitPath::Line, 225},
                      TTrailCase{{"rabbit on its circle"}, lab::TRabbitPath::Circle, 0}),
    corvane::testing::ByName());

// Every swatch of the map's legend is, pixel for pixel, the colour the map's cells of that outcome
// show on the field (the cells are blended with the green, so a pure colour would not be).
TEST(LegendTest, SwatchesEqualTheMapsCellsOfTheirOutcome) {
  TChoices c = DesignedChoices();
  c.Settings.DogSpeed = 3;  // tagged and safe starts on one map
  const TMapRecord record = ComputeMap(c, 0, {}, nullptr, 8);
  ASSERT_FALSE(record.Map.Cancelled);
  TFieldPicture picture{RecordChase(c)->SceneAt(0), record.Layer,
                        TOverlays{false, false, true, false}, kTrail};
  const QImage image = RenderField(picture);
  ASSERT_FALSE(image.isNull());
  const QVector<TLegendEntry> legend = LegendOf(picture.Scene, &picture.Map, picture.Overlays);
  ASSERT_EQ(legend.size(), record.Layer.Legend.size());
  ASSERT_GE(legend.size(), 2);
  const QFontMetrics metrics(LegendFont());
  const QRect box = LegendSwatch(metrics, 0, int(legend.size()));
  for (int i = 0; i < legend.size(); ++i) {
    const QRect swatch = LegendSwatch(metrics, i, int(legend.size()));
    const QRgb shown = image.pixel(swatch.center());
    // A cell of this entry's outcome, away from the legend and the animals, as the field shows it.
    bool matched = false;
    bool sought = false;
    for (int32_t row = 0; row < record.Map.Rows && !matched; ++row) {
      for (int32_t column = 0; column < record.Map.Columns && !matched; ++column) {
        if (MapOutcomeText(record.Map.At(column, row).Outcome) != legend[i].Text) continue;
        const QPoint at =
            (record.Layer.Origin + QPointF(column, row) * record.Layer.CellSize).toPoint();
        if (at.y() >= box.top() - 12 || !image.rect().contains(at)) continue;
        if (picture.Scene.Dog.Bounds.adjusted(-9, -9, 9, 9).contains(at)) continue;
        if (picture.Scene.Rabbit.Bounds.adjusted(-9, -9, 9, 9).contains(at)) continue;
        if (picture.Scene.Hole.adjusted(-9, -9, 9, 9).contains(at)) continue;
        sought = true;
        matched = image.pixel(at) == shown;
      }
    }
    EXPECT_TRUE(sought) << "no cell of " << legend[i].Text.toStdString() << " to compare";
    EXPECT_TRUE(matched) << legend[i].Text.toStdString() << ": swatch "
                         << QColor(shown).name().toStdString() << " is no cell's colour";
  }
}

struct TLegendCase : corvane::testing::TNamedCase {
  std::function<void(TChoices&)> Set;
  TOverlays Overlays;
  QString Says;
  TLegendMark Mark;
};

class LegendWordsTest : public ::testing::TestWithParam<TLegendCase> {};

// Each overlay shown is named, and one that draws nothing on the field says why.
TEST_P(LegendWordsTest, NamesTheOverlayShown) {
  TChoices c = DesignedChoices();
  GetParam().Set(c);
  const TFieldScene scene = RecordChase(c)->SceneAt(3);
  const QVector<TLegendEntry> legend = LegendOf(scene, nullptr, GetParam().Overlays);
  const auto found = std::find_if(legend.begin(), legend.end(),
                                  [](const TLegendEntry& e) { return e.Text == GetParam().Says; });
  ASSERT_NE(found, legend.end()) << "the legend does not say " << GetParam().Says.toStdString();
  EXPECT_EQ(found->Mark, GetParam().Mark);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, LegendWordsTest,
    ::testing::Values(TLegendCase{{"region covering the field says so"},
                                  [](TChoices&) {},
                                  {false, true, false, false},
                                  "the continuous capture region covers the whole field",
                                  TLegendMark::Words},
                      TLegendCase{{"region inside the field is a dashed line"},
                                  [](TChoices& c) {
                                    c.Settings.RabbitSpeed = 4;
                                    c.Settings.DogSpeed = 5;
                                  },
                                  {false, true, false, false},
                                  "continuous capture region",
                                  TLegendMark::DashedLine},
                      TLegendCase{{"law without a region says there is none"},
                                  [](TChoices& c) { c.Settings.Law = lab::TPursuitLaw::ProNav; },
                                  {false, true, false, false},
                                  "no closed capture region for this chase",
                                  TLegendMark::Words},
                      TLegendCase{{"continuous curve"},
                                  [](TChoices&) {},
                                  {true, false, false, false},
                                  "continuous chase",
                                  TLegendMark::Line},
                      TLegendCase{{"continuous rings"},
                                  [](TChoices&) {},
                                  {true, false, false, false},
                                  "continuous dog and rabbit now",
                                  TLegendMark::Ring}),
    corvane::testing::ByName());

struct TPublishedCase : corvane::testing::TNamedCase {
  const char* Scenario;
  // Checks the scene's published figures against the lab's own continuous results.
  std::function<void(const TLabWindow&, const TFieldScene&)> Check;
};

class PublishedCurveTest : public LabWindowFixture,
                           public ::testing::WithParamInterface<TPublishedCase> {};

// Each scenario draws its published continuous figure, named in the legend, where the lab's
// continuous results put it.
TEST_P(PublishedCurveTest, DrawsTheScenariosPublishedFigure) {
  for (QAction* a : W().ScenarioActions->actions()) {
    if (a->data().toString() == QLatin1String(GetParam().Scenario)) a->trigger();
  }
  W().CurveAction->setChecked(true);
  const TFieldScene scene = W().Record().SceneAt(W().Record().LastStep() / 2);
  ASSERT_FALSE(scene.Published.isEmpty());
  const QVector<TLegendEntry> legend = LegendOf(scene, nullptr, W().Choices().Overlays);
  EXPECT_TRUE(
      std::any_of(legend.begin(), legend.end(),
                  [&](const TLegendEntry& e) { return e.Text == scene.Published.first().Name; }))
      << "the legend does not name " << scene.Published.first().Name.toStdString();
  GetParam().Check(W(), scene);
}

double Apart(QPointF a, TPlanePoint b) {
  return std::hypot(a.x() - b.X, a.y() - b.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, PublishedCurveTest,
    ::testing::Values(
        TPublishedCase{{"pond's limit circle of radius kR"},
                       "pond",
                       [](const TLabWindow& w, const TFieldScene& scene) {
                         const lab::TLabSettings& s = w.Choices().Settings;
                         ASSERT_TRUE(s.Centre.has_value());
                         const double kr = s.Radius * s.DogSpeed / s.RabbitSpeed;
                         for (const QPointF& p : scene.Published.first().Points) {
                           EXPECT_NEAR(Apart(p, *s.Centre), kr, 1e-9);
                         }
                       }},
        TPublishedCase{{"fog's sighting point, straight run and spiral"},
                       "fog",
                       [](const TLabWindow& w, const TFieldScene& scene) {
                         const lab::TFogSetup f = lab::SetUpFog(ScenarioOptionsOf(w.Choices()));
                         ASSERT_TRUE(scene.Sighting.has_value());
                         EXPECT_LT(Apart(*scene.Sighting, f.Sighting), 1e-9);
                         const QVector<QPointF>& path = scene.Published.first().Points;
                         EXPECT_LT(Apart(path.first(), f.Pursuer), 1e-9);
                         // It ends where the boat is met, on the boat's course.
                         EXPECT_LT(Apart(path.last(), lab::FogBoat(f, lab::FogMeetingTime(f))),
                                   1e-6);
                         // The straight run ends on the circle of D / (k + 1).
                         const double r0 = f.Distance / (f.Ratio + 1);
                         EXPECT_NEAR(Apart(path[1], f.Sighting), r0, 1e-9);
                       }},
        TPublishedCase{{"mice's spirals from their corners to the centre"},
                       "mice",
                       [](const TLabWindow& w, const TFieldScene& scene) {
                         const int32_t n = w.Choices().Mice;
                         ASSERT_EQ(scene.Published.size(), n);
                         const lab::TMiceChase start(n, lab::DefaultMiceSide(n), lab::kMouseSpeed,
                                                     lab::TStepRounding::Exact, 1);
                         for (int32_t i = 0; i < n; ++i) {
                           const QVector<QPointF>& spiral = scene.Published[i].Points;
                           EXPECT_LT(Apart(spiral.first(), start.Now()[size_t(i)]), 1e-9) << i;
                           EXPECT_LT(Apart(spiral.last(), lab::kSceneCentre), 1) << i;
                         }
                       }}),
    corvane::testing::ByName());

}  // namespace
}  // namespace corvane::labwindow
