// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldPainter.h"

#include <QPainterPath>
#include <cmath>

#include "FieldDesign.h"

namespace corvane::labwindow {
namespace {

// The asterisk each step leaves, drawn as three strokes whose box has its top-left corner at the
// dog's centre before the step, as a character cell would.
constexpr double kAsteriskSize = 7;

void AddAsterisk(QPainterPath& path, QPointF topLeft) {
  const QPointF c = topLeft + QPointF(kAsteriskSize / 2, kAsteriskSize / 2);
  const double r = kAsteriskSize / 2;
  for (int i = 0; i < 3; ++i) {
    const double a = M_PI / 2 + i * M_PI / 3;
    const QPointF d(r * std::cos(a), r * std::sin(a));
    path.moveTo(c - d);
    path.lineTo(c + d);
  }
}

// An animal's body is an ellipse as long as its bounds are tall, turned so that its length lies
// along its heading (a north-running animal stands as designed); its front carries a darker head.
void PaintAnimal(QPainter& p, const TAnimal& animal, const QColor& colour, bool ears) {
  if (!animal.Visible) return;
  const double along = animal.Bounds.height();
  const double across = animal.Bounds.width();
  p.save();
  p.translate(animal.Bounds.center());
  // Rotate the body's up (-y) onto the heading.
  p.rotate((animal.HeadingRad + M_PI / 2) * 180 / M_PI);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(), across / 2, along / 2);
  const QColor head = colour.darker(160);
  p.setBrush(head);
  const double headR = std::min(across, along) * 0.22;
  const QPointF headAt(0, -along / 2 + headR * 1.1);
  if (ears) {
    p.drawEllipse(headAt + QPointF(-headR * 0.8, -headR * 0.9), headR * 0.35, headR * 0.9);
    p.drawEllipse(headAt + QPointF(headR * 0.8, -headR * 0.9), headR * 0.35, headR * 0.9);
  }
  p.drawEllipse(headAt, headR, headR);
  // A nose at the very front, so the heading reads even where the head is small.
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(0, -along / 2 + headR * 0.35), headR * 0.3, headR * 0.3);
  p.restore();
}

void PaintMap(QPainter& p, const TMapLayer& map, const TOverlays& overlays) {
  if (overlays.Map && !map.Cells.isNull()) {
    const QRectF target(
        map.Origin - QPointF(map.CellSize / 2, map.CellSize / 2),
        QSizeF(map.Cells.width() * map.CellSize, map.Cells.height() * map.CellSize));
    p.save();
    p.setOpacity(0.75);
    p.drawImage(target, map.Cells);
    p.restore();
  }
}

void PaintDiffering(QPainter& p, const TMapLayer& map) {
  if (map.DifferingMarks.isNull()) return;
  const QRectF target(map.Origin - QPointF(map.CellSize / 2, map.CellSize / 2),
                      QSizeF(map.DifferingMarks.width() * map.CellSize,
                             map.DifferingMarks.height() * map.CellSize));
  p.drawImage(target, map.DifferingMarks);
}

void PaintLegend(QPainter& p, QVector<TLegendEntry> entries, bool differing) {
  if (differing)
    entries.push_back({QColor(255, 0, 200), QStringLiteral("differs from continuous")});
  if (entries.isEmpty()) return;
  p.save();
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);
  const QFontMetrics fm(font);
  int width = 0;
  for (const auto& e : entries) width = std::max(width, fm.horizontalAdvance(e.Text));
  const int line = fm.height() + 2;
  const QRect box(6, FieldSize().height() - 6 - line * int(entries.size()) - 8, width + 34,
                  line * int(entries.size()) + 8);
  p.setPen(QColor(0, 0, 0, 160));
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawRect(box);
  for (int i = 0; i < entries.size(); ++i) {
    const int y = box.top() + 4 + i * line;
    p.setPen(Qt::black);
    p.setBrush(entries[i].Color);
    p.drawRect(box.left() + 6, y + 2, line - 6, line - 6);
    p.drawText(QPoint(box.left() + 6 + line, y + fm.ascent() + 1), entries[i].Text);
  }
  p.restore();
}

}  // namespace

QImage MarksOf(QSize size, const QVector<QPoint>& cells) {
  QImage marks(size, QImage::Format_ARGB32_Premultiplied);
  marks.fill(Qt::transparent);
  const QRgb colour = DifferingColour().rgba();
  for (const QPoint& c : cells) {
    if (marks.rect().contains(c)) marks.setPixel(c, colour);
  }
  return marks;
}

QColor DesignedColour(uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

QSize FieldSize() {
  return {kFieldWidth, kFieldHeight};
}

void PaintField(QPainter& p, const TFieldScene& scene, const TMapLayer* map,
                const TOverlays& overlays, const QColor& trailColour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF field(QPointF(0, 0), QSizeF(FieldSize()));
  // Not clipped to the field: a chase that leaves it is still drawn, for a zoomed-out view.
  p.fillRect(field, DesignedColour(kFieldColor));
  if (map) PaintMap(p, *map, overlays);

  if (overlays.Region && scene.Region) {
    QPen pen(QColor(255, 240, 80), 2, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(scene.Region->Centre, scene.Region->SemiAcross, scene.Region->SemiAlong);
  }
  if (map && overlays.Differing) PaintDiffering(p, *map);

  // The trails, in the background's colour as on the designed field: the rabbit's line 3 pixels
  // wide, the dog's asterisks over it.
  if (scene.RabbitLine.size() > 1) {
    p.setPen(QPen(trailColour, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(scene.RabbitLine.constData(), int(scene.RabbitLine.size()));
  }
  if (!scene.DogTrail.isEmpty()) {
    QPainterPath stars;
    for (const QPointF& at : scene.DogTrail) AddAsterisk(stars, at);
    p.setPen(QPen(trailColour, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stars);
  }

  if (overlays.Curve && scene.Curve.size() > 1) {
    p.setPen(QPen(QColor(20, 40, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(scene.Curve.constData(), int(scene.Curve.size()));
  }

  for (const QVector<QPointF>& track : scene.OtherTracks) {
    if (track.size() < 2) continue;
    p.setPen(QPen(trailColour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(track.constData(), int(track.size()));
  }

  if (scene.HoleVisible) {
    p.setPen(Qt::NoPen);
    p.setBrush(DesignedColour(kHoleColor));
    const double d = std::min(scene.Hole.width(), scene.Hole.height());
    p.drawEllipse(scene.Hole.center(), d / 2, d / 2);
  }
  for (const TAnimal& other : scene.Others)
    PaintAnimal(p, other, DesignedColour(kRabbitColor), true);
  PaintAnimal(p, scene.Rabbit, DesignedColour(kRabbitColor), true);
  PaintAnimal(p, scene.Dog, DesignedColour(kDogColor), false);

  if (overlays.Curve) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 40, 160), 2));
    if (scene.CurveDog) p.drawEllipse(*scene.CurveDog, 5, 5);
    if (scene.CurveRabbit) p.drawEllipse(*scene.CurveRabbit, 3, 3);
  }
  if (map && (overlays.Map || overlays.Differing)) {
    PaintLegend(p, overlays.Map ? map->Legend : QVector<TLegendEntry>{},
                overlays.Differing && !map->Differing.isEmpty());
  }
  p.restore();
}

}  // namespace corvane::labwindow
