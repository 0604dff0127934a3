// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include "TControl.h"
#include "TGraphics.h"

namespace corvane {

enum TShapeType { stRectangle, stEllipse, stCircle };

// A paint-only shape: an ellipse inscribed in its bounds, or a circle whose diameter is the
// smaller side, centred; filled with the brush and outlined with the pen (1 pixel black unless
// set). It paints nothing outside the figure, so what lies behind shows there.
class TShape : public QWidget, public TControl {
 public:
  explicit TShape(QWidget* parent);

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void ColorChanged() override {}

 private:
  void Render();

  TShapeType shape_ = stRectangle;
  TBrush brush_;
  TPen pen_;
  // The figure drawn once for its size, brush and pen: a moving shape repaints every step.
  QImage rendered_;
};

}  // namespace corvane
