// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The field view's frames, drawn from two kept pictures of the view's size: the ground with the
// trails' finished runs, and the continuous curve's finished runs. A frame draws those pictures,
// then only the runs still growing and what moves (FieldStages.h), in the order PaintField draws
// everything, so that a frame is the whole drawing: the ground picture exactly, the curve's
// picture within the rounding of one composition. A picture is drawn again from the start when
// what it shows changes otherwise than by growing: another zoom or size, another chase, a step
// back past a finished run.

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <optional>

#include "FieldScene.h"

namespace corvane::labwindow {

class TFieldLayers {
 public:
  // Paints a view of `viewSize` through painter `p` (its transformation the identity): `outside`
  // everywhere, then the field through `fieldToView`.
  void Paint(QPainter& p, QSize viewSize, const QColor& outside, const QTransform& fieldToView,
             const TFieldScene& scene, const TMapLayer* map, const TOverlays& overlays,
             const QColor& trailColour);
  // The map's pictures changed: the ground is drawn again.
  void Forget();

  // How many runs the kept pictures hold, for the tests that a frame draws from them.
  qsizetype KeptTrailRuns() const { return trailRuns_; }
  qsizetype KeptCurveRuns() const { return curveRuns_; }

 private:
  // What the ground picture shows besides the trails.
  struct TGroundKey {
    QSize Size;
    qreal PixelRatio = 1;
    QTransform FieldToView;
    QColor Outside;
    QColor Trail;
    TOverlays Overlays;
    std::optional<TRegionShape> Region;
    // A round scene's ground as PaintRoundGround draws it: its centre, whether it holds water,
    // and its solid rings' radii (empty without a round scene).
    QVector<double> RoundGround;
    bool operator==(const TGroundKey& o) const;
  };
  void KeepTrails(const TGroundKey& key, const TFieldScene& scene, const TMapLayer* map,
                  const TOverlays& overlays);
  void KeepCurve(const TGroundKey& key, const TFieldScene& scene, const TOverlays& overlays);

  QImage ground_;
  std::optional<TGroundKey> groundKey_;
  qsizetype trailRuns_ = 0;
  QVector<QPointF> keptRabbitLine_;
  QVector<QPointF> keptDogTrail_;

  QImage curve_;
  std::optional<TGroundKey> curveKey_;
  qsizetype curveRuns_ = 0;
  QVector<QPointF> keptCurve_;
};

}  // namespace corvane::labwindow
