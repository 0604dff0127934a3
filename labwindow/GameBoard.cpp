// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameBoard.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace corvane::labwindow {

namespace {

// Fits a board picture into the widget and maps clicks back to cells. The geometry is worked out
// afresh from picture_ and the widget's size at each call: Gutter() reserves the label room,
// CellSide() fits square cells into the rest, Origin() centres them, and the cell, label and disc
// rectangles follow from these. Nothing is cached, so a resize or a new picture leaves nothing
// stale. Painting goes from the cells up through car, numbers, cops and evader to the arrows, and
// mousePressEvent inverts the same origin and side, so that a click finds the cell painted there.
QColor EvaderColour() {
  return {210, 50, 40};
}
QColor CarColour() {
  return {40, 40, 40};
}

// An arrow along a line, its head at `to`.
void PaintArrow(QPainter& p, QPointF from, QPointF to, double size) {
  const QLineF line(from, to);
  // A move that stays in its cell has equal ends and so no direction to point in; nothing is
  // drawn.
  if (line.length() < 1) return;
  p.drawLine(line);
  // Widget y grows downwards, so dy is negated to get the usual angle, and the sines are negated
  // again on the way back to pixels. An arrow straight up has angle pi/2; with size 10 its barbs
  // end about 4.4 to either side of the tip and 9 below it.
  const double angle = std::atan2(-line.dy(), line.dx());
  // In radians, about 26 degrees to each side of the shaft.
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

QColor TGameBoard::CopColour() {
  return {30, 90, 200};
}

QFont TGameBoard::LabelFont() {
  QFont font;
  // Set in pixels rather than points, because the gutter and the label steps are measured in
  // pixels as well.
  font.setPixelSize(10);
  return font;
}

QColor TGameBoard::LabelColour() {
  return {60, 60, 60};
}

// Room for a two-digit number (the grids are at most 64 cells a side) and a gap to the board.
double TGameBoard::Gutter() {
  // One gutter serves both sides: above the board the text's height counts, at the left its width,
  // so the larger is taken.
  const QFontMetricsF fm(LabelFont());
  return std::max(fm.height(), fm.horizontalAdvance(QStringLiteral("00"))) + 6;
}

// Takes the first step whose labels have `room` pixels each. With cells of 6 pixels and a room of
// 16, steps 1 and 2 give 6 and 12, so 5 is chosen, which gives 30.
int TGameBoard::LabelStep(double room) const {
  const double side = CellSide();
  for (const int step : {1, 2, 5, 10, 20}) {
    if (step * side >= room) return step;
  }
  return 50;
}

QSize TGameBoard::sizeHint() const {
  return {480, 480};
}

QSize TGameBoard::minimumSizeHint() const {
  return {160, 160};
}

namespace {
constexpr double kMargin = 8;
}

// The board's cells are square and as large as the widget allows beside the numbers' gutter,
// the board centred in the room left.
double TGameBoard::CellSide() const {
  // Zero stands for a board without cells and also keeps the division below from a zero size;
  // CellRect, painting and clicks test for it.
  if (picture_.Width <= 0 || picture_.Height <= 0) return 0;
  const double room = Gutter() + kMargin;
  // The tighter direction decides. A 480 x 480 widget with a gutter of 18 leaves 454 each way, so
  // a board 6 wide and 3 high gets cells of about 75.7. The floor of 1 pixel means that a board
  // can be larger than a very small widget.
  return std::max(1.0,
                  std::min((width() - room) / picture_.Width, (height() - room) / picture_.Height));
}

QPointF TGameBoard::Origin() const {
  const double side = CellSide();
  const double room = Gutter() + kMargin;
  // Half of the spare room goes before the board. In that same example the width is used up, so x
  // is 18, while 227 pixels are spare in height and y becomes 131.5.
  return {Gutter() + (width() - room - side * picture_.Width) / 2,
          Gutter() + (height() - room - side * picture_.Height) / 2};
}

QRectF TGameBoard::ColumnLabelRect(int column) const {
  const QRectF cell = CellRect({column, 0});
  if (cell.isEmpty()) return {};
  // At least a gutter wide, so that a number is not squeezed by a narrow cell. Neighbouring
  // rectangles may then overlap, and LabelStep() spaces out the numbers really drawn.
  const double wide = std::max(cell.width(), Gutter());
  return {cell.center().x() - wide / 2, cell.top() - Gutter(), wide, Gutter() - 3};
}

QRectF TGameBoard::RowLabelRect(int row) const {
  const QRectF cell = CellRect({0, row});
  if (cell.isEmpty()) return {};
  const double tall = std::max(cell.height(), Gutter());
  return {cell.left() - Gutter(), cell.center().y() - tall / 2, Gutter() - 4, tall};
}

QRectF TGameBoard::CopDiscRect(size_t index) const {
  if (index >= picture_.Cops.size()) return {};
  const games::TCell at = picture_.Cops[index];
  const QRectF cell = CellRect(at);
  // `sharing` counts the cops in this cell, this one included; `place` counts those before it in
  // the list, which fixes its slot.
  size_t sharing = 0;
  size_t place = 0;
  for (size_t i = 0; i < picture_.Cops.size(); ++i) {
    if (picture_.Cops[i] != at) continue;
    if (i < index) ++place;
    ++sharing;
  }
  if (sharing == 1) {
    const double inset = cell.width() * 0.18;
    return cell.adjusted(inset, inset, -inset, -inset);
  }
  const int across = int(std::ceil(std::sqrt(double(sharing))));
  const double part = cell.width() / across;
  const int column = int(place) % across;
  const int row = int(place) / across;
  // The rows the cops fill, centred in the cell's height.
  const int rows = (int(sharing) + across - 1) / across;
  // Two cops give across 2 and one row, so top is half a part and the pair sits at mid-height.
  // Five give across 3 and two rows, again half a part.
  const double top = (across - rows) * part / 2;
  const QRectF slot(cell.topLeft() + QPointF(column * part, top + row * part), QSizeF(part, part));
  const double inset = part * 0.1;
  return slot.adjusted(inset, inset, -inset, -inset);
}

// Cells outside the board are accepted on purpose of the callers: paintEvent asks for column Width
// and row Height to find the far edges, and for the capture square around the car, which may reach
// past the border.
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
      // The table is stored row by row and must hold an entry for each cell: on a board 6 wide,
      // cell (2, 3) is entry 20.
      const bool shaded = picture_.Shaded[size_t(y) * size_t(picture_.Width) + size_t(x)] != 0;
      p.fillRect(CellRect({x, y}), shaded ? ShadedColour() : PlainColour());
    }
  }
  if (side >= 6) {
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    // One line more than there are columns, so that the right edge is drawn too.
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
    // Uniting two opposite corner cells gives a square of 2r + 1 cells a side: radius 1 around (8,
    // 8) covers 7 to 9, and radius 0 the car's cell alone.
    p.drawRect(CellRect({c.X - r, c.Y - r}).united(CellRect({c.X + r, c.Y + r})));
    // The car faces north, up the board: a wedge pointing ahead.
    const QRectF body = CellRect(c).adjusted(inset, inset / 2, -inset, -inset / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(CarColour());
    p.drawPolygon(
        QPolygonF({QPointF(body.center().x(), body.top()), body.bottomRight(), body.bottomLeft()}));
  }
  // The numbers of the columns and rows, as the window's texts name the cells.
  {
    p.save();
    p.setFont(LabelFont());
    p.setPen(LabelColour());
    const QFontMetricsF fm(p.font());
    // Column numbers stand side by side and need their width, row numbers are stacked and need
    // their height, so the two steps can differ.
    const int columnStep = LabelStep(fm.horizontalAdvance(QStringLiteral("00")) + 4);
    for (int x = 0; x < picture_.Width; x += columnStep)
      p.drawText(ColumnLabelRect(x), Qt::AlignHCenter | Qt::AlignBottom, QString::number(x));
    const int rowStep = LabelStep(fm.height());
    for (int y = 0; y < picture_.Height; y += rowStep)
      p.drawText(RowLabelRect(y), Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    p.restore();
  }
  for (size_t i = 0; i < picture_.Cops.size(); ++i) {
    const QRectF disc = CopDiscRect(i);
    p.setPen(QPen(Qt::white, std::max(1.0, disc.width() / 9)));
    p.setBrush(CopColour());
    p.drawEllipse(disc);
    if (disc.height() >= 9) {
      QFont font = p.font();
      // A disc 9 high would give int(5.4) = 5, so the size is raised to 6.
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
  // Rounded down, not towards zero: with a side of 40, a click 8 pixels left of the board gives
  // -0.2 and so column -1, which is rejected below, where truncation would give column 0.
  const int x = int(std::floor(at.x() / side));
  const int y = int(std::floor(at.y() / side));
  if (x < 0 || y < 0 || x >= picture_.Width || y >= picture_.Height) return;
  emit CellClicked({x, y});
}

}  // namespace corvane::labwindow
