// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board of a solved game on screen: paints the picture it is given (BoardGame.h) and
// reports the cell the user clicks. It holds no game; the games window feeds it.

#include <QColor>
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

  // The colours of a shaded and of a plain cell.
  static QColor ShadedColour();
  static QColor PlainColour();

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

  TBoardPicture picture_;
};

}  // namespace corvane::labwindow
