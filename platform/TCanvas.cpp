#include "TCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "MulDiv.h"
#include "ScreenDensity.h"
#include "TFont.h"

namespace corvane {
namespace {

// The canvas font: a small sans serif at 8 points of the screen, drawn without smoothing so that
// the glyphs keep exactly the text colour.
QFont CanvasFont() {
  QFont font("MS Sans Serif");
  font.setPixelSize(MulDiv(8, ScreenPixelsPerInch(), 72));
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The band a pen of this width covers across a line at position centre.
std::pair<int, int> PenBand(int centre, int width) {
  const int low = centre - width / 2;
  return {low, low + width - 1};
}

}  // namespace

TCanvas::TCanvas(QImage& bitmap, std::function<void(const QRect&)> changed)
    : bitmap_(bitmap), changed_(std::move(changed)) {}

void TCanvas::Changed(const QRect& area) {
  const QRect touched = area.intersected(bitmap_.rect());
  if (!touched.isEmpty() && changed_) changed_(touched);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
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
  const QPoint from = penPos_;
  const QPoint to(x, y);
  const int reach = pen_.Width() / 2 + 1;
  const QRect area = QRect(from, to)
                         .normalized()
                         .adjusted(-reach, -reach, reach, reach)
                         .intersected(bitmap_.rect());
  // A line drawn again over itself changes nothing; only the pixels that change need showing.
  const QImage before = bitmap_.copy(area);
  {
    QPainter painter(&bitmap_);
    QPen pen(ToQColor(pen_.Color()));
    pen.setWidth(pen_.Width());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(from, to);
  }
  penPos_ = to;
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
  static const QFont font = CanvasFont();
  const QFontMetrics metrics(font);
  if (text != laidOutText_) {
    laidOutText_ = text;
    laidOut_ = QStaticText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laidOut_.setTextFormat(Qt::PlainText);
    laidOut_.prepare(QTransform(), font);
  }
  const QRect cell(x, y, metrics.horizontalAdvance(laidOut_.text()), metrics.height());
  {
    QPainter painter(&bitmap_);
    painter.fillRect(cell, ToQColor(brush_.Color()));
    painter.setFont(font);
    painter.setPen(ToQColor(clWindowText));
    painter.drawStaticText(QPoint(x, y), laidOut_);
  }
  penPos_ = QPoint(x + cell.width(), y);
  Changed(cell);
}

}  // namespace corvane
