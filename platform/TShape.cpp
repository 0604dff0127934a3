// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShape.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

#include "AccessibleFactory.h"

namespace corvane {
namespace {

// A shape is a picture to a screen reader, known by its accessible name.
class TShapeAccessible : public QAccessibleWidget {
 public:
  explicit TShapeAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}
};

}  // namespace

TShape::TShape(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
  UseAccessibleInterface<TShape, TShapeAccessible>();
  brush_.OnChange = [this] { Render(); };
  pen_.OnChange = [this] { Render(); };
}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  Render();
}

void TShape::resizeEvent(QResizeEvent*) {
  Render();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, rendered_);
}

void TShape::Render() {
  rendered_ =
      QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
  rendered_.fill(Qt::transparent);
  update();
  // The figure's box: inset by half the pen so a wide outline stays inside the bounds.
  const int penWidth = pen_.Width();
  int x = penWidth / 2;
  int y = x;
  int w = width() - penWidth + 1;
  int h = height() - penWidth + 1;
  if (penWidth == 0) {
    --w;
    --h;
  }
  if (shape_ == stCircle) {
    const int side = std::min(w, h);
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  if (w <= 0 || h <= 0) return;
  QPainter painter(&rendered_);
  painter.setBrush(ToQColor(brush_.Color()));
  if (penWidth > 0) {
    QPen pen(ToQColor(pen_.Color()));
    pen.setWidth(penWidth);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  // The box covers pixels x .. x + w - 1; Qt's outline of a w - 1 wide rectangle does the same.
  const QRect box(x, y, w - 1, h - 1);
  if (shape_ == stRectangle) {
    painter.drawRect(box);
  } else {
    painter.drawEllipse(box);
  }
}

}  // namespace corvane
