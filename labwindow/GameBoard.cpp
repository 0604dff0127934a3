// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameBoard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace corvane::labwindow {

namespace {

QColor CopColour() {
  return {30, 90, 200};
}
QColor EvaderColour() {
  return {210, 50, 40};
}
QColor CarColour() {
  return {40, 40, 40};
}

// An arrow along a line, its head at `to`.
void PaintArrow(QPainter& p, QPointF from, QPointF to, double size) {
  const QLineF line(from, to);
  if (line.length() < 1) return;
  p.drawLine(line);
  const double angle = std::atan2(-line.dy(), line.dx());
  const double spread = 0.45;
  const QPointF a = to - QPointF(std::cos(angle - spread) * size, -std::sin(angle - spread) * size);
  const QPointF b = to - QPointF(std::cos(angle + spread) * size, -std::sin(angle + spread) * size);
  p.drawPolygon(QPolygonF({to, a, b}));
}

}  // namespace

TGameBoard::TGameBoard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("gameBoard"));
  setAccessibleName(tr("Game board"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TGameBoard::SetPicture(const TBoardPicture& picture) {
  picture_ = picture;
  update();
}

QColor TGameBoard::ShadedColour() {
  return {250, 200, 90};
}

QColor TGameBoard::PlainColour() {
  return {236, 240, 232};
}

QSize TGameBoard::sizeHint() const {
  return {480, 480};
}

QSize TGameBoard::minimumSizeHint() const {
  return {160, 160};
}

// The board's cells are square and as large as the widget allows, the board centred.
double TGameBoard::CellSide() const {
  if (picture_.Width <= 0 || picture_.Height <= 0) return 0;
  const double margin = 8;
  return std::max(1.0, std::min((width() - 2 * margin) / picture_.Width,
                                (height() - 2 * margin) / picture_.Height));
}

QPointF TGameBoard::Origin() const {
  const double side = CellSide();
  return {(width() - side * picture_.Width) / 2, (height() - side * picture_.Height) / 2};
}

QRectF TGameBoard::CellRect(games::TCell cell) const {
  const double side = CellSide();
  if (side <= 0) return {};
  return {Origin() + QPointF(cell.X * side, cell.Y * side), QSizeF(side, side)};
}

void TGameBoard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const double side = CellSide();
  if (side <= 0) return;
  p.setRenderHint(QPainter::Antialiasing);
  // The cells, shaded where the table says; thin lines between them while they are large.
  for (int y = 0; y < picture_.Height; ++y) {
    for (int x = 0; x < picture_.Width; ++x) {
      const bool shaded = picture_.Shaded[size_t(y) * size_t(picture_.Width) + size_t(x)] != 0;
      p.fillRect(CellRect({x, y}), shaded ? ShadedColour() : PlainColour());
    }
  }
  if (side >= 6) {
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    for (int x = 0; x <= picture_.Width; ++x)
      p.drawLine(CellRect({x, 0}).topLeft(), CellRect({x, picture_.Height}).topLeft());
    for (int y = 0; y <= picture_.Height; ++y)
      p.drawLine(CellRect({0, y}).topLeft(), CellRect({picture_.Width, y}).topLeft());
  }
  const double inset = side * 0.18;
  if (picture_.Car) {
    const games::TCell c = *picture_.Car;
    const int r = picture_.CaptureRadius;
    p.setPen(QPen(CarColour(), std::max(1.0, side / 10), Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(CellRect({c.X - r, c.Y - r}).united(CellRect({c.X + r, c.Y + r})));
    // The car faces north, up the board: a wedge pointing ahead.
    const QRectF body = CellRect(c).adjusted(inset, inset / 2, -inset, -inset / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(CarColour());
    p.drawPolygon(
        QPolygonF({QPointF(body.center().x(), body.top()), body.bottomRight(), body.bottomLeft()}));
  }
  p.setPen(QPen(Qt::white, std::max(1.0, side / 14)));
  for (size_t i = 0; i < picture_.Cops.size(); ++i) {
    const QRectF disc = CellRect(picture_.Cops[i]).adjusted(inset, inset, -inset, -inset);
    p.setBrush(CopColour());
    p.drawEllipse(disc);
    if (side >= 14) {
      QFont font = p.font();
      font.setPixelSize(std::max(6, int(disc.height() * 0.6)));
      p.setFont(font);
      p.drawText(disc, Qt::AlignCenter, QString::number(i + 1));
    }
  }
  if (picture_.EvaderOnBoard) {
    p.setBrush(EvaderColour());
    p.drawEllipse(CellRect(picture_.Evader).adjusted(inset, inset, -inset, -inset));
  }
  // The best move over all: a dark arrow from cell centre to cell centre.
  p.setPen(QPen(QColor(20, 20, 20), std::max(1.5, side / 9)));
  p.setBrush(QColor(20, 20, 20));
  for (const auto& [from, to] : picture_.Arrows)
    PaintArrow(p, CellRect(from).center(), CellRect(to).center(), std::max(4.0, side / 3));
}

void TGameBoard::mousePressEvent(QMouseEvent* event) {
  const double side = CellSide();
  if (side <= 0 || event->button() != Qt::LeftButton) return;
  const QPointF at = event->position() - Origin();
  const int x = int(std::floor(at.x() / side));
  const int y = int(std::floor(at.y() / side));
  if (x < 0 || y < 0 || x >= picture_.Width || y >= picture_.Height) return;
  emit CellClicked({x, y});
}

}  // namespace corvane::labwindow
