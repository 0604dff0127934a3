// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApolloniusOverlay.h"

#include <QObject>

#include "Evasion.h"

namespace corvane::labwindow {

QColor ApolloniusColour() {
  return QColor(120, 0, 160);
}

// The order of the tests leaves ApolloniusCircle only 0 < vr < vd and two separate points. Either
// Missing is filled or Centre and Radius are, and the painter and the legend both tell the cases
// apart by Missing. The negated comparison also turns away a NaN speed.
TApolloniusShape ApolloniusShape(QPointF rabbit, QPointF dog, double vr, double vd) {
  TApolloniusShape shape;
  if (!(vr > 0)) {
    shape.Missing = QObject::tr("no Apollonius circle: the rabbit does not run");
  } else if (!(vr < vd)) {
    // At equal speeds the points reached together form a straight line, not a circle, so equality
    // belongs here.
    shape.Missing = QObject::tr(
        "no Apollonius circle: the rabbit is as fast as the dog or faster, and "
        "reaches every point first");
  } else if (rabbit == dog) {
    // QPointF compares with a tolerance, so points a rounding error apart count as one.
    shape.Missing = QObject::tr("no Apollonius circle: the dog stands on the rabbit");
  } else {
    const lab::TApollonius a =
        lab::ApolloniusCircle({rabbit.x(), rabbit.y()}, {dog.x(), dog.y()}, vr, vd);
    shape.Centre = QPointF(a.Centre.X, a.Centre.Y);
    shape.Radius = a.Radius;
  }
  return shape;
}

void PaintApollonius(QPainter& p, const TFieldScene& scene, const TOverlays& overlays) {
  if (!overlays.Apollonius || !scene.Apollonius || !scene.Apollonius->Missing.isEmpty()) return;
  p.save();
  p.setPen(QPen(ApolloniusColour(), 2));
  // Without a brush the field inside the circle stays visible.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(scene.Apollonius->Centre, scene.Apollonius->Radius, scene.Apollonius->Radius);
  // The centre, a small cross, so that its place on the dog-rabbit line reads.
  const QPointF c = scene.Apollonius->Centre;
  p.setPen(QPen(ApolloniusColour(), 1.5));
  p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
  p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
  p.restore();
}

// Follows PaintApollonius's conditions, so the ring entry appears just when a circle is drawn.
QVector<TLegendEntry> ApolloniusLegend(const TFieldScene& scene, const TOverlays& overlays) {
  if (!overlays.Apollonius) return {};
  if (!scene.Apollonius) {
    return {{Qt::black, QObject::tr("no Apollonius circle for this chase"), TLegendMark::Words}};
  }
  if (!scene.Apollonius->Missing.isEmpty()) {
    return {{Qt::black, scene.Apollonius->Missing, TLegendMark::Words}};
  }
  return {{ApolloniusColour(), QObject::tr("Apollonius circle: the rabbit gets there first"),
           TLegendMark::Ring}};
}

}  // namespace corvane::labwindow
