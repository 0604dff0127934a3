// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackPainter.h"

#include <QFontMetrics>

#include "FieldDesign.h"
#include "FieldPainter.h"

namespace corvane::labwindow {
namespace {

// Paints the pack in passes over the scene's animals, trails first, then bodies, then numbers, so
// that no trail or body covers a number. The body is left to the callback the caller hands in. A
// label's box is measured with the same font its text is drawn in, so the number fits its box.
QString LabelText(const TPackAnimal& a) {
  return QString::number(a.Number);
}

QFont LabelFont() {
  QFont font;
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

}  // namespace

QRectF PackLabelBox(const TPackAnimal& a, const QFontMetrics& metrics) {
  // Three pixels of room on either side: a number 7 px wide in metrics 14 px high gets a box of 13
  // by 14, its middle level with the body's top edge.
  const QSizeF size(metrics.horizontalAdvance(LabelText(a)) + 6, metrics.height());
  return QRectF(a.Body.Bounds.topRight() + QPointF(1, -size.height() / 2), size);
}

void PaintPack(QPainter& p, const TFieldScene& scene, const QColor& trailColour,
               const TPaintBody& paintBody) {
  if (scene.Pack.isEmpty()) return;
  p.save();
  for (const TPackAnimal& a : scene.Pack) {
    if (a.Dog) {
      p.setPen(Qt::NoPen);
      p.setBrush(trailColour);
      for (const QPointF& at : a.Trail) p.drawEllipse(at, 1.6, 1.6);
    } else if (a.Trail.size() > 1) {
      p.setPen(QPen(trailColour, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(a.Trail.constData(), int(a.Trail.size()));
    }
  }
  for (const TPackAnimal& a : scene.Pack) {
    paintBody(a.Body, DesignedColour(a.Dog ? kDogColor : kRabbitColor), !a.Dog);
  }
  p.setFont(LabelFont());
  const QFontMetrics fm(p.font());
  for (const TPackAnimal& a : scene.Pack) {
    // An animal out of sight loses its number too, though its trail is still drawn.
    if (!a.Body.Visible) continue;
    const QRectF box = PackLabelBox(a, fm);
    // A dog's number on its own colour, a rabbit's on white: the label says whose it is.
    p.setPen(QColor(0, 0, 0, 160));
    p.setBrush(a.Dog ? DesignedColour(kDogColor) : QColor(255, 255, 255, 230));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(a.Dog ? Qt::white : Qt::black);
    p.drawText(box, Qt::AlignCenter, LabelText(a));
  }
  p.restore();
}

}  // namespace corvane::labwindow
