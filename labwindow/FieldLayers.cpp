// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldLayers.h"

#include <algorithm>

#include "FieldStages.h"

namespace corvane::labwindow {
namespace {

// Paints a frame from two cached images plus whatever is still changing. Paint builds one key from
// the view and scene, and KeepTrails and KeepCurve each compare it with the key of their own
// image. Both then keep the image, add newly finished runs to it, or redraw it. Paint must call
// them before compositing, because the run counts they leave behind tell it where live drawing
// starts.
bool SameRegion(const std::optional<TRegionShape>& a, const std::optional<TRegionShape>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Past the first test both are set or both empty, so checking `a` alone makes the dereferences
  // of both valid.
  return !a || (a->Centre == b->Centre && a->SemiAlong == b->SemiAlong &&
                a->SemiAcross == b->SemiAcross && a->CoversField == b->CoversField);
}

// Whether `line` begins with the `count` points of `kept`.
bool StartsWith(const QVector<QPointF>& line, const QVector<QPointF>& kept, qsizetype count) {
  // Keeps std::equal from reading past the end of either vector.
  if (line.size() < count || kept.size() < count) return false;
  return std::equal(kept.constBegin(), kept.constBegin() + count, line.constBegin());
}

// The image is sized in device pixels but painted in view units: 400x300 at ratio 2 gives 800x600
// pixels. Its pixels start uninitialised, so the caller must fill them all.
QImage Picture(QSize viewSize, qreal ratio) {
  QImage image(viewSize * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

QVector<double> RoundGroundOf(const TFieldScene& scene) {
  QVector<double> ground;
  if (!scene.Round) return ground;
  const TRoundScene& round = *scene.Round;
  ground << round.Centre.x() << round.Centre.y() << (round.Water ? 1 : 0);
  for (const TRoundRing& ring : round.Rings) {
    if (!ring.Dashed) ground << ring.Radius;
  }
  return ground;
}

}  // namespace

bool TFieldLayers::TGroundKey::operator==(const TGroundKey& o) const {
  return Size == o.Size && PixelRatio == o.PixelRatio && FieldToView == o.FieldToView &&
         Outside == o.Outside && Trail == o.Trail && Overlays == o.Overlays &&
         SameRegion(Region, o.Region) && RoundGround == o.RoundGround;
}

// The key holds nothing of the map's images, so a change there goes unnoticed without this call.
// The run counts may stay stale: an empty key makes the next Keep call start from run 0.
void TFieldLayers::Forget() {
  groundKey_.reset();
  curveKey_.reset();
}

// The ground picture holds the trails' first trailRuns_ runs, whose points are kept beside it: a
// scene that begins with them and holds as many finished runs or more only adds its new finished
// runs; any other is drawn from the start.
void TFieldLayers::KeepTrails(const TGroundKey& key, const TFieldScene& scene, const TMapLayer* map,
                              const TOverlays& overlays) {
  const qsizetype finished = CompleteRunsOf(TrailSteps(scene));
  // A line of n segments has n + 1 points, while each step leaves one asterisk: 2 runs need 129
  // line points but 128 dog points.
  const qsizetype rabbitPoints = trailRuns_ * kRunSegments + 1;
  const qsizetype dogPoints = trailRuns_ * kRunSegments;
  const bool grows =
      groundKey_ && *groundKey_ == key && finished >= trailRuns_ &&
      (trailRuns_ == 0 || (StartsWith(scene.RabbitLine, keptRabbitLine_, rabbitPoints) &&
                           StartsWith(scene.DogTrail, keptDogTrail_, dogPoints)));
  if (grows && finished == trailRuns_) return;
  const qsizetype from = grows ? trailRuns_ : 0;
  if (!grows) {
    ground_ = Picture(key.Size, key.PixelRatio);
    QPainter g(&ground_);
    // Filled before the transform is set, so it covers the whole view, beyond the field too.
    g.fillRect(QRect(QPoint(0, 0), key.Size), key.Outside);
    g.setTransform(key.FieldToView);
    PaintGround(g, scene, map, overlays);
    groundKey_ = key;
  }
  QPainter g(&ground_);
  g.setTransform(key.FieldToView);
  PaintTrails(g, scene, key.Trail, {from, finished});
  trailRuns_ = finished;
  keptRabbitLine_ = scene.RabbitLine.mid(0, finished * kRunSegments + 1);
  keptDogTrail_ = scene.DogTrail.mid(0, finished * kRunSegments);
}

void TFieldLayers::KeepCurve(const TGroundKey& key, const TFieldScene& scene,
                             const TOverlays& overlays) {
  const qsizetype finished = CompleteRunsOf(CurveSegments(scene));
  const bool grows =
      curveKey_ && *curveKey_ == key && finished >= curveRuns_ &&
      (curveRuns_ == 0 || StartsWith(scene.Curve, keptCurve_, curveRuns_ * kRunSegments + 1));
  if (grows && finished == curveRuns_) return;
  const qsizetype from = grows ? curveRuns_ : 0;
  if (!grows) {
    curve_ = Picture(key.Size, key.PixelRatio);
    // The ground and published figures drawn earlier must show through around the curve.
    curve_.fill(Qt::transparent);
    curveKey_ = key;
  }
  QPainter c(&curve_);
  c.setTransform(key.FieldToView);
  PaintCurve(c, scene, overlays, {from, finished});
  curveRuns_ = finished;
  keptCurve_ = scene.Curve.mid(0, finished * kRunSegments + 1);
}

void TFieldLayers::Paint(QPainter& p, QSize viewSize, const QColor& outside,
                         const QTransform& fieldToView, const TFieldScene& scene,
                         const TMapLayer* map, const TOverlays& overlays,
                         const QColor& trailColour) {
  const TGroundKey key{viewSize,     p.device()->devicePixelRatio(),
                       fieldToView,  outside,
                       trailColour,  overlays,
                       scene.Region, RoundGroundOf(scene)};
  KeepTrails(key, scene, map, overlays);
  const bool curve = overlays.Curve && scene.Curve.size() > 1;
  if (curve) KeepCurve(key, scene, overlays);

  p.save();
  // The images are already in view coordinates; fieldToView would apply twice.
  p.resetTransform();
  p.drawImage(QPointF(0, 0), ground_);
  p.setTransform(fieldToView);
  // With 150 steps the image holds runs 0 and 1, and this draws run 2, steps 128 to 149.
  PaintTrails(p, scene, trailColour, {trailRuns_, kAllRuns.End});
  PaintPublished(p, scene, overlays);
  if (curve) {
    p.resetTransform();
    p.drawImage(QPointF(0, 0), curve_);
    p.setTransform(fieldToView);
    PaintCurve(p, scene, overlays, {curveRuns_, kAllRuns.End});
  }
  PaintPieces(p, scene, map, overlays, trailColour);
  p.restore();
}

}  // namespace corvane::labwindow
