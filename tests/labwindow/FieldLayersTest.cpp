// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field view's kept pictures are a shortcut for drawing the whole field again: every frame
// drawn from them must be the whole drawing (PaintField) of the same scene, whatever came before
// it, within the rounding of composing the curve's picture once.

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <functional>

#include "FieldLayers.h"
#include "FieldPainter.h"
#include "FieldStages.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

const QColor kOutside(90, 90, 90);
const QColor kTrail(250, 250, 250);
const QSize kView(700, 620);

// A long chase of `steps` steps, the pond's kind: the rabbit round a circle, the dog and the
// continuous curve on a smaller one behind it, a published circle beside them. `phase` turns
// every point, another chase of the same length.
TFieldScene LongChase(int steps, double phase = 0) {
  TFieldScene s;
  const QPointF centre(320, 290);
  for (int k = 0; k <= steps; ++k) {
    const double a = phase + k * 0.05;
    s.RabbitLine.push_back(centre + 250 * QPointF(std::cos(a), std::sin(a)));
    const QPointF dog = centre + 125 * QPointF(std::cos(a - 0.6), std::sin(a - 0.6));
    if (k < steps) s.DogTrail.push_back(dog);
    s.Curve.push_back(dog + QPointF(0.4, -0.3));
  }
  s.Dog.Bounds = QRectF(s.Curve.back() - QPointF(12, 12), QSizeF(24, 24));
  s.Rabbit.Bounds = QRectF(s.RabbitLine.back() - QPointF(10, 10), QSizeF(20, 20));
  s.HoleVisible = false;
  s.CurveDog = s.Curve.back();
  QVector<QPointF> circle;
  for (int i = 0; i <= 360; ++i) {
    circle.push_back(centre + 125 * QPointF(std::cos(i * M_PI / 180), std::sin(i * M_PI / 180)));
  }
  s.Published.push_back({circle, QStringLiteral("limit circle")});
  return s;
}

// The long chase in a round scene of its own, the lake's kind: water, the bank at `bank` and a
// dashed guide at bank / 4, with the run so far.
TFieldScene InTheLake(int steps, double bank) {
  TFieldScene s = LongChase(steps);
  TRoundScene round;
  round.Centre = QPointF(320, 290);
  round.Water = true;
  round.Rings = {{bank, QStringLiteral("bank")}, {bank / 4, QStringLiteral("R/k"), true}};
  round.Runs = {{s.RabbitLine, QStringLiteral("her run")}};
  s.Round = round;
  return s;
}

// The long chase with the Apollonius circle of the animals where they stand at its last step.
TFieldScene WithApollonius(int steps) {
  TFieldScene s = LongChase(steps);
  s.Apollonius = TApolloniusShape{s.RabbitLine.back() + QPointF(30, 10), 60.0 + steps % 50, {}};
  return s;
}

QTransform Zoom(double scale) {
  return QTransform::fromTranslate(15, 10).scale(scale, scale);
}

// One frame as a view draws it: through the kept pictures, or whole.
QImage Frame(TFieldLayers* layers, const TFieldScene& scene, const TOverlays& overlays,
             const QTransform& zoom) {
  QImage image(kView, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  if (layers) {
    layers->Paint(p, kView, kOutside, zoom, scene, nullptr, overlays, kTrail);
  } else {
    p.fillRect(image.rect(), kOutside);
    p.setTransform(zoom);
    PaintField(p, scene, nullptr, overlays, kTrail);
  }
  return image;
}

// The largest difference of a colour channel between the two pictures.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      largest = std::max({largest, std::abs(qRed(ra[x]) - qRed(rb[x])),
                          std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                          std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
    }
  }
  return largest;
}

// A frame of the view: the scene and how it is shown.
struct TShown {
  TFieldScene Scene;
  TOverlays Overlays;
  QTransform Zoom;
};

struct TLayersCase : corvane::testing::TNamedCase {
  // The frames before the one checked, drawn through the same kept pictures.
  std::function<std::vector<TShown>()> Before;
  TShown Checked;
  // What the kept pictures must hold after the checked frame: they are used, not bypassed.
  qsizetype KeptRuns;
};

class FieldLayersTest : public ::testing::TestWithParam<TLayersCase> {};

// The composition of the curve's picture rounds each channel once: by at most 2 of 255 where the
// curve's edge is blended. Anything kept that the scene no longer shows is a whole stroke off.
constexpr int kRounding = 2;

TEST_P(FieldLayersTest, AFrameFromTheKeptPicturesIsTheWholeDrawing) {
  const TLayersCase& c = GetParam();
  TFieldLayers layers;
  for (const TShown& s : c.Before()) Frame(&layers, s.Scene, s.Overlays, s.Zoom);
  const QImage kept = Frame(&layers, c.Checked.Scene, c.Checked.Overlays, c.Checked.Zoom);
  const QImage whole = Frame(nullptr, c.Checked.Scene, c.Checked.Overlays, c.Checked.Zoom);
  EXPECT_LE(LargestDifference(kept, whole), kRounding);
  EXPECT_EQ(layers.KeptTrailRuns(), c.KeptRuns);
}

const TOverlays kCurve{true, false, false, false};
const TOverlays kApollonius{true, false, false, false, true};

// A timeline played one step a frame over a run's end, from `from` up to `to` (not included).
std::vector<TShown> Played(int from, int to, double phase = 0, QTransform zoom = Zoom(1)) {
  std::vector<TShown> frames;
  for (int k = from; k < to; ++k) frames.push_back({LongChase(k, phase), kCurve, zoom});
  return frames;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FieldLayersTest,
    ::testing::Values(
        TLayersCase{{"first frame, nothing kept before"},
                    [] { return std::vector<TShown>{}; },
                    {LongChase(300), kCurve, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{{"played one step a frame across finished runs"},
                    [] { return Played(120, 300); },
                    {LongChase(300), kCurve, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{{"stepped back past a finished run"},
                    [] { return Played(290, 300); },
                    {LongChase(100), kCurve, Zoom(1)},
                    100 / kRunSegments},
        TLayersCase{{"another chase of the same length"},
                    [] { return Played(299, 300, 0.7); },
                    {LongChase(300), kCurve, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{{"another chase that grew from a different start"},
                    [] { return Played(199, 200, 0.7); },
                    {LongChase(300), kCurve, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{{"zoomed in after playing"},
                    [] { return Played(250, 300); },
                    {LongChase(300), kCurve, Zoom(2.5)},
                    300 / kRunSegments},
        TLayersCase{{"curve turned off after playing"},
                    [] { return Played(250, 300); },
                    {LongChase(300), TOverlays{false, false, false, false}, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{
            {"curve turned on again"},
            [] {
              auto frames = Played(250, 260);
              frames.push_back({LongChase(280), TOverlays{false, false, false, false}, Zoom(1)});
              return frames;
            },
            {LongChase(300), kCurve, Zoom(1)},
            300 / kRunSegments},
        TLayersCase{{"another lake with the same run: only its bank tells them apart"},
                    [] {
                      return std::vector<TShown>{{InTheLake(300, 250), kCurve, Zoom(1)}};
                    },
                    {InTheLake(300, 180), kCurve, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{{"the lake's run and marks grow as she swims"},
                    [] {
                      std::vector<TShown> frames;
                      for (int k = 250; k < 300; ++k)
                        frames.push_back({InTheLake(k, 250), kCurve, Zoom(1)});
                      return frames;
                    },
                    {InTheLake(300, 250), kCurve, Zoom(1)},
                    300 / kRunSegments},
        TLayersCase{{"the Apollonius circle follows the animals as the chase plays"},
                    [] {
                      std::vector<TShown> frames;
                      for (int k = 250; k < 300; ++k)
                        frames.push_back({WithApollonius(k), kApollonius, Zoom(1)});
                      return frames;
                    },
                    {WithApollonius(300), kApollonius, Zoom(1)},
                    300 / kRunSegments}),
    corvane::testing::ByName{});

// The runs are the whole line: drawn run by run, the line has no gap or bulge where runs meet
// (their seams lie on the line's vertices, joined round as one polyline is).
TEST(FieldRunsTest, ALineDrawnInRunsIsTheLineDrawnWhole) {
  // A zigzag of sharp corners, so that a seam without its round join shows; less than a lap, so
  // that the line does not cross itself (where a line does, its runs' edges are blended twice,
  // as two strokes of one colour are).
  TFieldScene scene;
  for (int k = 0; k <= 3 * kRunSegments + 5; ++k) {
    const double r = k % 2 ? 256 : 244;
    scene.RabbitLine.push_back(QPointF(320, 290) +
                               r * QPointF(std::cos(k * 0.025), std::sin(k * 0.025)));
  }
  QImage runs(kView, QImage::Format_ARGB32_Premultiplied);
  QImage whole(kView, QImage::Format_ARGB32_Premultiplied);
  runs.fill(kOutside);
  whole.fill(kOutside);
  {
    TFieldScene line;
    line.RabbitLine = scene.RabbitLine;
    QPainter p(&runs);
    PaintTrails(p, line, kTrail, kAllRuns);
  }
  {
    QPainter p(&whole);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kTrail, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(scene.RabbitLine.constData(), int(scene.RabbitLine.size()));
  }
  // Where two runs' edges overlap at a seam the blending of their edges adds up: a few levels of
  // a channel on the few pixels about each seam, never a stroke's worth.
  EXPECT_LE(LargestDifference(runs, whole), 40);
  int differing = 0;
  for (int y = 0; y < runs.height(); ++y) {
    for (int x = 0; x < runs.width(); ++x) differing += runs.pixel(x, y) != whole.pixel(x, y);
  }
  EXPECT_LT(differing, 3 * 12) << "largest " << LargestDifference(runs, whole);
}

}  // namespace
}  // namespace corvane::labwindow
