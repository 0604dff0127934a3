// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundPainter.h"

#include <QObject>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

// What the scene draws, as cells of kOccupiedCell px that some stroke or mark touches (with a
// gap of 2 px about it), summed so that a box's count is four look-ups.
constexpr int kOccupiedCell = 2;
constexpr double kClearance = 1;
// A box's gap to the field's edge: small, for the narrow bands beyond the bank.
constexpr int kEdgeGap = 3;
// The step between the places a box is tried at, inwards from the corners.
constexpr int kScanStep = 4;

class TOccupied {
 public:
  explicit TOccupied(QRect field)
      : field_(field),
        columns_(field.width() / kOccupiedCell + 1),
        rows_(field.height() / kOccupiedCell + 1),
        marked_(size_t(columns_) * size_t(rows_), 0) {}

  // The square of half-side `reach` about `at`, widened by the clearance.
  void Mark(QPointF at, double reach) {
    const double r = reach + kClearance;
    const int x0 = std::max(0, int(std::floor((at.x() - r - field_.left()) / kOccupiedCell)));
    const int y0 = std::max(0, int(std::floor((at.y() - r - field_.top()) / kOccupiedCell)));
    const int x1 =
        std::min(columns_ - 1, int(std::floor((at.x() + r - field_.left()) / kOccupiedCell)));
    const int y1 =
        std::min(rows_ - 1, int(std::floor((at.y() + r - field_.top()) / kOccupiedCell)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) marked_[size_t(y) * size_t(columns_) + size_t(x)] = 1;
  }
  // A stroke from a to b of half-width `reach`, marked every pixel along it.
  void MarkLine(QPointF a, QPointF b, double reach) {
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int n = std::max(1, int(std::ceil(length)));
    for (int i = 0; i <= n; ++i) Mark(a + (b - a) * (double(i) / n), reach);
  }
  void MarkCircle(QPointF centre, double radius, double reach) {
    const int n = std::max(8, int(std::ceil(2 * std::numbers::pi * radius)));
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      Mark(centre + QPointF(radius * std::cos(a), radius * std::sin(a)), reach);
    }
  }
  // A box already taken, with the clearance about it.
  void MarkBox(QRect box) {
    for (int y = box.top(); y <= box.bottom() + kOccupiedCell; y += kOccupiedCell)
      for (int x = box.left(); x <= box.right() + kOccupiedCell; x += kOccupiedCell)
        Mark(QPointF(std::min(x, box.right()), std::min(y, box.bottom())), 0);
  }
  void Sum() {
    sums_.assign(size_t(columns_ + 1) * size_t(rows_ + 1), 0);
    for (int y = 0; y < rows_; ++y)
      for (int x = 0; x < columns_; ++x)
        At(x + 1, y + 1) = marked_[size_t(y) * size_t(columns_) + size_t(x)] + At(x, y + 1) +
                           At(x + 1, y) - At(x, y);
  }
  // Whether the box touches no marked cell.
  bool Clear(QRect box) const {
    const int x0 = (box.left() - field_.left()) / kOccupiedCell;
    const int y0 = (box.top() - field_.top()) / kOccupiedCell;
    const int x1 = std::min(columns_ - 1, (box.right() - field_.left()) / kOccupiedCell);
    const int y1 = std::min(rows_ - 1, (box.bottom() - field_.top()) / kOccupiedCell);
    return At(x1 + 1, y1 + 1) - At(x0, y1 + 1) - At(x1 + 1, y0) + At(x0, y0) == 0;
  }

 private:
  int& At(int x, int y) { return sums_[size_t(y) * size_t(columns_ + 1) + size_t(x)]; }
  int At(int x, int y) const { return sums_[size_t(y) * size_t(columns_ + 1) + size_t(x)]; }

  QRect field_;
  int columns_;
  int rows_;
  std::vector<uint8_t> marked_;
  std::vector<int> sums_;
};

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

namespace {

// The first clear place of a box of `size`, in the order RoundLegendParts gives.
std::optional<QPoint> ClearPlace(const TOccupied& occupied, QSize size, QRect field) {
  if (size.width() > field.width() - 2 * kEdgeGap || size.height() > field.height() - 2 * kEdgeGap)
    return {};
  const int left = field.left() + kEdgeGap;
  const int top = field.top() + kEdgeGap;
  const int right = field.right() - kEdgeGap - size.width() + 1;
  const int bottom = field.bottom() - kEdgeGap - size.height() + 1;
  const auto clear = [&](int x, int y) { return occupied.Clear(QRect(QPoint(x, y), size)); };
  for (const QPoint corner :
       {QPoint(left, bottom), QPoint(right, bottom), QPoint(left, top), QPoint(right, top)}) {
    if (clear(corner.x(), corner.y())) return corner;
  }
  // Every kScanStep px, and the last row and column at the field's edge gap exactly.
  for (int y = bottom;; y = std::max(top, y - kScanStep)) {
    for (int x = left;; x = std::min(right, x + kScanStep)) {
      if (clear(x, y)) return QPoint(x, y);
      if (x >= right) break;
    }
    if (y <= top) break;
  }
  return {};
}

}  // namespace

QVector<TLegendPart> RoundLegendParts(const TRoundScene& round, int entries,
                                      const std::function<QSize(int first, int count)>& boxSize,
                                      QRect field) {
  // Half the widest pen each thing is drawn with (PaintRoundGround, PaintRoundMarks).
  TOccupied occupied(field);
  for (const TRoundRing& ring : round.Rings) occupied.MarkCircle(round.Centre, ring.Radius, 1.5);
  for (const TRoundRun& run : round.Runs) {
    for (qsizetype i = 1; i < run.Points.size(); ++i)
      occupied.MarkLine(run.Points[i - 1], run.Points[i], 1);
  }
  if (round.RadiusTo) occupied.MarkLine(round.Centre, *round.RadiusTo, 0.5);
  for (const QPointF& at : round.LegStarts) occupied.Mark(at, 2.5);
  if (round.ContinuousLanding) occupied.Mark(*round.ContinuousLanding, 8);
  if (round.Landing) occupied.Mark(*round.Landing, 8);
  occupied.Sum();

  QVector<TLegendPart> parts;
  for (int first = 0; first < entries;) {
    TLegendPart part;
    for (int count = 1; first + count <= entries; ++count) {
      const QSize size = boxSize(first, count);
      const auto place = ClearPlace(occupied, size, field);
      if (!place) break;
      part = {first, count, QRect(*place, size)};
    }
    if (part.Count == 0) return {};
    parts.push_back(part);
    occupied.MarkBox(part.Box);
    occupied.Sum();
    first += part.Count;
  }
  return parts;
}

}  // namespace corvane::labwindow
