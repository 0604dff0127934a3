// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundPainter.h"

#include <QObject>

namespace corvane::labwindow {
namespace {

void Cross(QPainter& p, QPointF at) {
  p.drawLine(at - QPointF(6, 6), at + QPointF(6, 6));
  p.drawLine(at - QPointF(6, -6), at + QPointF(6, -6));
}

QColor Faint(QColor c) {
  c.setAlpha(120);
  return c;
}

}  // namespace

QColor RoundRingColour() {
  return QColor(90, 60, 20);
}

QColor RoundGuideColour() {
  return QColor(0, 90, 230);
}

QColor RoundRunColour() {
  return QColor(210, 30, 110);
}

QColor RoundWaterColour() {
  return QColor(170, 215, 240);
}

void PaintRoundGround(QPainter& p, const TRoundScene& round) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // The bank or the wall under the runs.
  for (int i = 0; i < round.Rings.size(); ++i) {
    const TRoundRing& ring = round.Rings[i];
    if (i == 0 && round.Water) {
      p.setPen(Qt::NoPen);
      p.setBrush(RoundWaterColour());
      p.drawEllipse(round.Centre, ring.Radius, ring.Radius);
      p.setBrush(Qt::NoBrush);
    }
    if (ring.Dashed) continue;
    p.setPen(QPen(RoundRingColour(), 3));
    p.drawEllipse(round.Centre, ring.Radius, ring.Radius);
  }
  p.restore();
}

void PaintRoundMarks(QPainter& p, const TRoundScene& round) {
  p.save();
  p.setBrush(Qt::NoBrush);
  if (round.RadiusTo) {
    p.setPen(QPen(RoundRingColour(), 1, Qt::DotLine));
    p.drawLine(round.Centre, *round.RadiusTo);
  }
  for (const TRoundRun& run : round.Runs) {
    if (run.Points.size() < 2) continue;
    p.setPen(run.Faint ? QPen(Faint(RoundRunColour()), 1.5, Qt::DashLine)
                       : QPen(RoundRunColour(), 1));
    p.drawPolyline(run.Points.constData(), int(run.Points.size()));
  }
  // A guiding circle over the runs, where it stays seen when a run follows it a pixel inside.
  p.setPen(QPen(RoundGuideColour(), 1.5, Qt::DashLine));
  for (const TRoundRing& ring : round.Rings) {
    if (ring.Dashed) p.drawEllipse(round.Centre, ring.Radius, ring.Radius);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(RoundRunColour().darker(150));
  for (const QPointF& at : round.LegStarts) p.drawEllipse(at, 2.5, 2.5);
  p.setBrush(Qt::NoBrush);
  if (round.ContinuousLanding) {
    p.setPen(QPen(RoundGuideColour(), 2));
    p.drawEllipse(*round.ContinuousLanding, 7, 7);
  }
  if (round.Landing) {
    p.setPen(QPen(RoundRunColour(), 2.5));
    Cross(p, *round.Landing);
  }
  p.restore();
}

void AddRoundLegend(QVector<TLegendEntry>& entries, const TRoundScene& round) {
  for (const TRoundRing& ring : round.Rings) {
    entries.push_back({ring.Dashed ? RoundGuideColour() : RoundRingColour(), ring.Name,
                       ring.Dashed ? TLegendMark::DashedLine : TLegendMark::Ring});
  }
  for (const TRoundRun& run : round.Runs) {
    if (run.Points.size() < 2 || run.Name.isEmpty()) continue;
    entries.push_back({run.Faint ? Faint(RoundRunColour()) : RoundRunColour(), run.Name,
                       run.Faint ? TLegendMark::DashedLine : TLegendMark::Line});
  }
  if (!round.LegStarts.isEmpty()) {
    entries.push_back({RoundRunColour().darker(150), round.LegName, TLegendMark::Swatch});
  }
  if (round.RadiusTo) {
    entries.push_back(
        {RoundRingColour(), QObject::tr("the radius the lion keeps to"), TLegendMark::Line});
  }
  if (round.Landing) {
    entries.push_back(
        {RoundRunColour(), QObject::tr("where the discrete dash lands"), TLegendMark::Cross});
  }
  if (round.ContinuousLanding) {
    entries.push_back({RoundGuideColour(),
                       QObject::tr("the continuous landing, angle B past the dash's start"),
                       TLegendMark::Ring});
  }
}

}  // namespace corvane::labwindow
