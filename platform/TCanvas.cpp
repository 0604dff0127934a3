// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MulDiv.h"
#include "TFont.h"

namespace corvane {
namespace {

// The canvas font: a small sans serif at 8 points of the screen, drawn without smoothing so that
// the glyphs keep exactly the text colour.
QFont CanvasFont(int pixelsPerInch) {
  QFont font("MS Sans Serif");
  font.setPixelSize(MulDiv(8, pixelsPerInch, 72));
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// How far past the bitmap's edges drawing is handed to Qt unchanged; a pen narrower than this
// shows the same pixels whether its figure is cut at the margin or not.
constexpr int kMargin = 1 << 14;

int Clamped(int v, int size) {
  return std::clamp(v, -kMargin, size + kMargin);
}

// The part of the segment from a to b inside the rectangle, by Liang and Barsky's parameters;
// false when none of it is.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!edge(-dx, a.x() - r.left()) || !edge(dx, r.right() - a.x()) || !edge(-dy, a.y() - r.top()) ||
      !edge(dy, r.bottom() - a.y())) {
    return false;
  }
  const QPointF from = a;
  a = from + t0 * QPointF(dx, dy);
  b = from + t1 * QPointF(dx, dy);
  return true;
}

// The band a pen of this width covers across a line at position centre.
std::pair<int, int> PenBand(int centre, int width) {
  const int low = centre - width / 2;
  return {low, low + width - 1};
}

}  // namespace

TCanvas::TCanvas(QImage& bitmap, int pixelsPerInch, std::function<void(const QRect&)> changed)
    : bitmap_(bitmap), changed_(std::move(changed)), font_(CanvasFont(pixelsPerInch)) {}

void TCanvas::Changed(const QRect& area) {
  const QRect touched = area.intersected(bitmap_.rect());
  if (!touched.isEmpty() && changed_) changed_(touched);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  x1 = Clamped(x1, bitmap_.width());
  x2 = Clamped(x2, bitmap_.width());
  y1 = Clamped(y1, bitmap_.height());
  y2 = Clamped(y2, bitmap_.height());
  if (x2 <= x1 || y2 <= y1) return;
  QPainter painter(&bitmap_);
  const QRect inside(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  painter.fillRect(inside, ToQColor(brush_.Color()));
  QRect touched = inside;
  const int width = pen_.Width();
  if (width > 0) {
    const QColor color = ToQColor(pen_.Color());
    const auto [left0, left1] = PenBand(x1, width);
    const auto [right0, right1] = PenBand(x2 - 1, width);
    const auto [top0, top1] = PenBand(y1, width);
    const auto [bottom0, bottom1] = PenBand(y2 - 1, width);
    const QRect outer(QPoint(left0, top0), QPoint(right1, bottom1));
    painter.fillRect(QRect(QPoint(left0, top0), QPoint(right1, top1)), color);
    painter.fillRect(QRect(QPoint(left0, bottom0), QPoint(right1, bottom1)), color);
    painter.fillRect(QRect(QPoint(left0, top0), QPoint(left1, bottom1)), color);
    painter.fillRect(QRect(QPoint(right0, top0), QPoint(right1, bottom1)), color);
    touched = outer;
  }
  Changed(touched);
}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  QLineF line(penPos_, to);
  penPos_ = to;
  const QRectF within = QRectF(bitmap_.rect()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
  const bool cut = !within.contains(line.p1()) || !within.contains(line.p2());
  if (cut) {
    QPointF a = line.p1();
    QPointF b = line.p2();
    if (!ClipSegment(a, b, within)) return;
    line = QLineF(a, b);
  }
  const int reach = pen_.Width() / 2 + 1;
  const QRect ends(QPoint(static_cast<int>(std::floor(std::min(line.x1(), line.x2()))),
                          static_cast<int>(std::floor(std::min(line.y1(), line.y2())))),
                   QPoint(static_cast<int>(std::ceil(std::max(line.x1(), line.x2()))),
                          static_cast<int>(std::ceil(std::max(line.y1(), line.y2())))));
  const QRect area = ends.adjusted(-reach, -reach, reach, reach).intersected(bitmap_.rect());
  // A line drawn again over itself changes nothing; only the pixels that change need showing.
  const QImage before = bitmap_.copy(area);
  {
    QPainter painter(&bitmap_);
    QPen pen(ToQColor(pen_.Color()));
    pen.setWidth(pen_.Width());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    if (cut) {
      painter.drawLine(line);
    } else {
      painter.drawLine(line.toLine());
    }
  }
  Changed(ChangedPart(before, area));
}

QRect TCanvas::ChangedPart(const QImage& before, const QRect& area) const {
  int top = -1;
  int bottom = -1;
  int left = area.right() + 1;
  int right = area.left() - 1;
  for (int row = 0; row < area.height(); ++row) {
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(row));
    const auto* now =
        reinterpret_cast<const QRgb*>(bitmap_.constScanLine(area.top() + row)) + area.left();
    for (int col = 0; col < area.width(); ++col) {
      if (was[col] == now[col]) continue;
      if (top < 0) top = area.top() + row;
      bottom = area.top() + row;
      left = std::min(left, area.left() + col);
      right = std::max(right, area.left() + col);
    }
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (text != laidOutText_ || laidOutHeight_ == 0) {
    laidOutText_ = text;
    laidOut_ = QStaticText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laidOut_.setTextFormat(Qt::PlainText);
    laidOut_.prepare(QTransform(), font_);
    const QFontMetrics metrics(font_);
    laidOutWidth_ = metrics.horizontalAdvance(laidOut_.text());
    laidOutHeight_ = metrics.height();
  }
  const int width = laidOutWidth_;
  const int height = laidOutHeight_;
  // Wrapped as a 32-bit integer, as the coordinates the canvas is given are.
  penPos_ = QPoint(static_cast<int>(static_cast<int64_t>(x) + width), y);
  const bool shows = int64_t{x} + width > 0 && x < bitmap_.width() && int64_t{y} + height > 0 &&
                     y < bitmap_.height();
  if (!shows) return;
  const QRect cell(x, y, width, height);
  {
    QPainter painter(&bitmap_);
    painter.fillRect(cell, ToQColor(brush_.Color()));
    painter.setFont(font_);
    painter.setPen(ToQColor(clWindowText));
    painter.drawStaticText(QPoint(x, y), laidOut_);
  }
  Changed(cell);
}

}  // namespace corvane
