// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board of a solved game on screen: paints the picture it is given (BoardGame.h) and
// reports the cell the user clicks. It holds no game; the games window feeds it. The columns and
// rows are numbered from 0 outside the board (above and to the left), as the window's texts name
// cells "x,y"; cops that share a cell are drawn side by side in it, so that each shows.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include "BoardGame.h"

namespace corvane::labwindow {

class TGameBoard : public QWidget {
  Q_OBJECT

 public:
  explicit TGameBoard(QWidget* parent = nullptr);

  void SetPicture(const TBoardPicture& picture);
  const TBoardPicture& Picture() const { return picture_; }
  // Where a cell is painted, in the widget's pixels (empty while the board has no cells).
  QRectF CellRect(games::TCell cell) const;
  // Where a column's and a row's number are drawn (above the board, left of it), in the label
  // font and colour: a column's centred at the bottom of its rectangle, a row's right-aligned and
  // centred in height. Where the cells are too small for every number, only every second, fifth,
  // tenth ... is drawn; the rectangles are there for every column and row.
  QRectF ColumnLabelRect(int column) const;
  QRectF RowLabelRect(int row) const;
  static QFont LabelFont();
  static QColor LabelColour();
  // Where cop `index` of the picture is drawn: the cell inset, or a part of it where cops share
  // the cell (n cops in a square of ceil(sqrt(n)) discs a side, in the cops' order, the rows
  // they fill centred in the cell).
  QRectF CopDiscRect(size_t index) const;

  // The colours of a shaded and of a plain cell.
  static QColor ShadedColour();
  static QColor PlainColour();
  static QColor CopColour();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void CellClicked(corvane::games::TCell cell);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  double CellSide() const;
  QPointF Origin() const;
  // The room kept above and left of the board for the numbers.
  static double Gutter();
  // Every how many columns (rows) a number is drawn, so that they do not run together.
  int LabelStep(double room) const;

  TBoardPicture picture_;
};

}  // namespace corvane::labwindow
