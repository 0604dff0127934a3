// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldPainter.h"

#include <QObject>
#include <QPainterPath>
#include <cmath>

#include "ApolloniusOverlay.h"
#include "FieldDesign.h"
#include "FieldStages.h"
#include "PackPainter.h"
#include "RoundPainter.h"

namespace corvane::labwindow {
namespace {

// The asterisk each step leaves, drawn as three strokes crossing at the dog's centre before the
// step, so that the trail runs where the dog ran.
constexpr double kAsteriskSize = 7;

void AddAsterisk(QPainterPath& path, QPointF c) {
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
  // Moving before rotating makes the body turn about its own centre, and its front then lies at
  // (0, -along / 2). A heading of 0 points along +x and turns the body by 90 degrees; -pi/2 is
  // north and turns it by none.
  p.translate(animal.Bounds.center());
  // Rotate the body's up (-y) onto the heading.
  p.rotate((animal.HeadingRad + M_PI / 2) * 180 / M_PI);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(), across / 2, along / 2);
  const QColor head = colour.darker(160);
  p.setBrush(head);
  // The head is sized by the shorter side. For a body 20 wide and 40 long the radius is 4.4 and
  // the centre lies at -15.16, so the head's tip at -19.56 stays just inside the body's front at
  // -20.
  const double headR = std::min(across, along) * 0.22;
  const QPointF headAt(0, -along / 2 + headR * 1.1);
  // The ears come first so that the head covers their lower ends.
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

// The overlays' own colours, drawn and named in the legend alike.
const QColor kCurveColour(20, 40, 160);
const QColor kRegionColour(255, 240, 80);

QRectF MapTarget(const TMapLayer& map, QSize cells) {
  return QRectF(map.Origin - QPointF(map.CellSize / 2, map.CellSize / 2),
                QSizeF(cells.width() * map.CellSize, cells.height() * map.CellSize));
}

// The cells hold the colours they show (ShownMapColour): drawn opaque, the legend's swatches
// equal them.
void PaintMap(QPainter& p, const TMapLayer& map, const TOverlays& overlays) {
  if (overlays.Map && !map.Cells.isNull()) p.drawImage(MapTarget(map, map.Cells.size()), map.Cells);
}

void PaintDiffering(QPainter& p, const TMapLayer& map) {
  if (map.DifferingMarks.isNull()) return;
  p.drawImage(MapTarget(map, map.DifferingMarks.size()), map.DifferingMarks);
}

// A plus sign of half-size 5 about `at`, in the painter's pen.
void AddCross(QPainter& p, QPointF at) {
  p.drawLine(at - QPointF(5, 0), at + QPointF(5, 0));
  p.drawLine(at - QPointF(0, 5), at + QPointF(0, 5));
}

QPen RegionPen() {
  return QPen(kRegionColour, 2, Qt::DashLine);
}

// The legend's box at the field's bottom left, where LegendSwatch's marks lie.
QRect BottomLeftLegendBox(const QVector<TLegendEntry>& entries) {
  const QFontMetrics fm(LegendFont());
  int width = 0;
  for (const auto& e : entries) width = std::max(width, fm.horizontalAdvance(e.Text));
  const QRect first = LegendSwatch(fm, 0, int(entries.size()));
  const int line = fm.height() + 2;
  return QRect(6, first.top() - 6, width + 34, line * int(entries.size()) + 8);
}

// One box of entries, laid out for the bottom left and moved with the box.
void PaintLegendBox(QPainter& p, const QVector<TLegendEntry>& entries, QRect box) {
  p.save();
  p.setFont(LegendFont());
  const QFontMetrics fm(p.font());
  p.translate(box.topLeft() - BottomLeftLegendBox(entries).topLeft());
  box.moveTopLeft(BottomLeftLegendBox(entries).topLeft());
  p.setPen(QColor(0, 0, 0, 160));
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawRect(box);
  for (int i = 0; i < entries.size(); ++i) {
    const TLegendEntry& e = entries[i];
    const QRect mark = LegendSwatch(fm, i, int(entries.size()));
    const QPointF mid = QRectF(mark).center();
    p.setBrush(Qt::NoBrush);
    switch (e.Mark) {
      case TLegendMark::Swatch:
        // The swatch's inside is exactly the colour; its outline stands outside it.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(mark.adjusted(-1, -1, 1, 1));
        p.fillRect(mark, e.Color);
        break;
      case TLegendMark::Line:
        p.setPen(QPen(e.Color, 1.5));
        p.drawLine(QPointF(mark.left(), mid.y()), QPointF(mark.right() + 1, mid.y()));
        break;
      case TLegendMark::DashedLine:
        p.setPen(QPen(e.Color, 2, Qt::DashLine));
        p.drawLine(QPointF(mark.left(), mid.y()), QPointF(mark.right() + 1, mid.y()));
        break;
      case TLegendMark::Ring:
        p.setPen(QPen(e.Color, 2));
        p.drawEllipse(mid, 4, 4);
        break;
      case TLegendMark::Cross:
        p.setPen(QPen(e.Color, 2));
        AddCross(p, mid);
        break;
      case TLegendMark::Words:
        break;
    }
    p.setPen(Qt::black);
    p.drawText(QPoint(mark.right() + 7, mark.top() - 2 + fm.ascent() + 1), e.Text);
  }
  p.restore();
}

void PaintLegend(QPainter& p, const QVector<TLegendEntry>& entries, const TFieldScene& scene) {
  for (const TLegendPart& part : LegendParts(entries, scene))
    PaintLegendBox(p, entries.mid(part.First, part.Count), part.Box);
}

}  // namespace

QVector<TLegendEntry> LegendOf(const TFieldScene& scene, const TMapLayer* map,
                               const TOverlays& overlays) {
  QVector<TLegendEntry> entries;
  if (map && overlays.Map) entries += map->Legend;
  if (scene.Round) AddRoundLegend(entries, *scene.Round);
  if (overlays.Region) {
    if (!scene.Region) {
      entries.push_back(
          {Qt::black, QObject::tr("no closed capture region for this chase"), TLegendMark::Words});
    } else if (scene.Region->CoversField) {
      entries.push_back({Qt::black,
                         QObject::tr("the continuous capture region covers the whole field"),
                         TLegendMark::Words});
    } else {
      entries.push_back(
          {kRegionColour, QObject::tr("continuous capture region"), TLegendMark::DashedLine});
    }
  }
  entries += ApolloniusLegend(scene, overlays);
  if (map && overlays.Differing && !map->Differing.isEmpty()) {
    entries.push_back({DifferingColour(), QObject::tr("differs from continuous")});
  }
  if (overlays.Curve && scene.Curve.size() > 1) {
    entries.push_back({kCurveColour, QObject::tr("continuous chase"), TLegendMark::Line});
  }
  if (overlays.Curve && (scene.CurveDog || scene.CurveRabbit)) {
    entries.push_back(
        {kCurveColour, QObject::tr("continuous dog and rabbit now"), TLegendMark::Ring});
  }
  if (overlays.Curve) {
    QStringList named;
    for (const TPublishedFigure& f : scene.Published) {
      if (f.Points.size() < 2 || named.contains(f.Name)) continue;
      named << f.Name;
      entries.push_back({kCurveColour, f.Name, TLegendMark::DashedLine});
    }
    if (scene.Sighting) {
      entries.push_back({kCurveColour, QObject::tr("where the boat was seen"), TLegendMark::Cross});
    }
  }
  return entries;
}

// Makes an image with one pixel for each cell, transparent except at the listed cells. Cells
// outside the size are skipped, and a repeated cell changes nothing.
QImage MarksOf(QSize size, const QVector<QPoint>& cells) {
  QImage marks(size, QImage::Format_ARGB32_Premultiplied);
  marks.fill(Qt::transparent);
  const QRgb colour = DifferingColour().rgba();
  for (const QPoint& c : cells) {
    if (marks.rect().contains(c)) marks.setPixel(c, colour);
  }
  return marks;
}

// Red is in the lowest byte and the top byte is ignored: 0x00FF8040 gives red 64, green 128 and
// blue 255.
QColor DesignedColour(uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

QSize FieldSize() {
  return {kFieldWidth, kFieldHeight};
}

QFont LegendFont() {
  QFont font;
  font.setPixelSize(12);
  return font;
}

QVector<TLegendPart> LegendParts(const QVector<TLegendEntry>& entries, const TFieldScene& scene) {
  if (entries.isEmpty()) return {};
  const TLegendPart whole{0, int(entries.size()), BottomLeftLegendBox(entries)};
  if (!scene.Round) return {whole};
  // The box's outline is drawn a pixel outside its right and bottom edges.
  auto parts = RoundLegendParts(
      *scene.Round, int(entries.size()),
      [&entries](int first, int count) {
        return BottomLeftLegendBox(entries.mid(first, count)).size() + QSize(1, 1);
      },
      QRect(QPoint(0, 0), FieldSize()));
  if (parts.isEmpty()) return {whole};
  for (TLegendPart& part : parts) part.Box.setSize(part.Box.size() - QSize(1, 1));
  return parts;
}

QRect LegendSwatch(const QFontMetrics& metrics, int index, int count) {
  const int line = metrics.height() + 2;
  const int top = FieldSize().height() - 6 - line * count - 8 + 4;
  return QRect(12, top + index * line + 2, line - 6, line - 6);
}

namespace {

// A line drawn run by run: run r holds the segments from point r * kRunSegments on, each run a
// polyline of its own with flat ends, and a round dot of the pen's width where a run meets the
// one before it. The union is the whole polyline with its round joins, so the picture is the
// same; drawn in this order by every painting, a cached run is exactly what it would draw again.
void DrawLineRuns(QPainter& p, const QVector<QPointF>& line, TRunRange runs) {
  const qsizetype segments = line.size() - 1;
  const qsizetype end = std::min(runs.End, RunsOf(segments));
  const double dot = p.pen().widthF() / 2;
  for (qsizetype r = runs.Begin; r < end; ++r) {
    const qsizetype from = r * kRunSegments;
    const qsizetype to = std::min(segments, from + kRunSegments);
    p.drawPolyline(line.constData() + from, int(to - from + 1));
    if (r > 0) {
      const QPen pen = p.pen();
      p.setPen(Qt::NoPen);
      p.setBrush(pen.color());
      p.drawEllipse(line[from], dot, dot);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
    }
  }
}

}  // namespace

qsizetype RunsOf(qsizetype items) {
  return items <= 0 ? 0 : (items + kRunSegments - 1) / kRunSegments;
}

qsizetype CompleteRunsOf(qsizetype items) {
  return items <= 0 ? 0 : items / kRunSegments;
}

qsizetype TrailSteps(const TFieldScene& scene) {
  return std::max(scene.RabbitLine.size() - 1, scene.DogTrail.size());
}

qsizetype CurveSegments(const TFieldScene& scene) {
  return scene.Curve.size() - 1;
}

void PaintGround(QPainter& p, const TFieldScene& scene, const TMapLayer* map,
                 const TOverlays& overlays) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF field(QPointF(0, 0), QSizeF(FieldSize()));
  // Not clipped to the field: a chase that leaves it is still drawn, for a zoomed-out view.
  p.fillRect(field, DesignedColour(kFieldColor));
  if (map) PaintMap(p, *map, overlays);

  if (overlays.Region && scene.Region) {
    p.setPen(RegionPen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(scene.Region->Centre, scene.Region->SemiAcross, scene.Region->SemiAlong);
  }
  if (map && overlays.Differing) PaintDiffering(p, *map);
  // A round scene's water and walls stay as the chase plays; its marks move (PaintPieces).
  if (scene.Round) PaintRoundGround(p, *scene.Round);
  p.restore();
}

// The trails, in the background's colour as on the designed field: the rabbit's line 3 pixels
// wide, the dog's asterisks over it, run by run (a run of the line, then the asterisks of the
// same steps).
void PaintTrails(QPainter& p, const TFieldScene& scene, const QColor& trailColour, TRunRange runs) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  const QPen line(trailColour, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  const QPen stars(trailColour, 1.3);
  const qsizetype end = std::min(runs.End, RunsOf(TrailSteps(scene)));
  for (qsizetype r = runs.Begin; r < end; ++r) {
    if (scene.RabbitLine.size() > 1) {
      p.setPen(line);
      DrawLineRuns(p, scene.RabbitLine, {r, r + 1});
    }
    const qsizetype from = r * kRunSegments;
    const qsizetype to = std::min(scene.DogTrail.size(), from + kRunSegments);
    if (from < to) {
      QPainterPath path;
      for (qsizetype i = from; i < to; ++i) AddAsterisk(path, scene.DogTrail[i]);
      p.setPen(stars);
      p.drawPath(path);
    }
  }
  p.restore();
}

void PaintPublished(QPainter& p, const TFieldScene& scene, const TOverlays& overlays) {
  if (!overlays.Curve) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kCurveColour, 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  for (const TPublishedFigure& f : scene.Published) {
    if (f.Points.size() > 1) p.drawPolyline(f.Points.constData(), int(f.Points.size()));
  }
  if (scene.Sighting) {
    p.setPen(QPen(kCurveColour, 2));
    AddCross(p, *scene.Sighting);
  }
  p.restore();
}

void PaintCurve(QPainter& p, const TFieldScene& scene, const TOverlays& overlays, TRunRange runs) {
  if (!overlays.Curve || scene.Curve.size() < 2) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kCurveColour, 1.2));
  p.setBrush(Qt::NoBrush);
  DrawLineRuns(p, scene.Curve, runs);
  p.restore();
}

void PaintPieces(QPainter& p, const TFieldScene& scene, const TMapLayer* map,
                 const TOverlays& overlays, const QColor& trailColour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // What follows the step shown: a round scene's marks, and the Apollonius circle of the dog and
  // the rabbit where they stand.
  if (scene.Round) PaintRoundMarks(p, *scene.Round);
  PaintApollonius(p, scene, overlays);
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
  PaintPack(p, scene, trailColour,
            [&p](const TAnimal& a, const QColor& c, bool ears) { PaintAnimal(p, a, c, ears); });
  for (const TAnimal& pursuer : scene.MorePursuers)
    PaintAnimal(p, pursuer, DesignedColour(kDogColor), false);

  if (overlays.Curve) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCurveColour, 2));
    if (scene.CurveDog) p.drawEllipse(*scene.CurveDog, 5, 5);
    if (scene.CurveRabbit) p.drawEllipse(*scene.CurveRabbit, 3, 3);
  }
  PaintLegend(p, LegendOf(scene, map, overlays), scene);
  p.restore();
}

void PaintField(QPainter& p, const TFieldScene& scene, const TMapLayer* map,
                const TOverlays& overlays, const QColor& trailColour) {
  PaintGround(p, scene, map, overlays);
  PaintTrails(p, scene, trailColour, kAllRuns);
  PaintPublished(p, scene, overlays);
  PaintCurve(p, scene, overlays, kAllRuns);
  PaintPieces(p, scene, map, overlays, trailColour);
}

}  // namespace corvane::labwindow
