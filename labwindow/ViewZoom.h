// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the field view maps field pixels to its own: a scale and an offset. It fits a rectangle of
// the field into the view, zooms about a point of the view so that the field point under it stays
// there, and pans. It knows nothing of widgets, so that its arithmetic is tested on its own.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace corvane::labwindow {

class TViewZoom {
 public:
  // The scales a user may zoom to, in view pixels per field pixel.
  static constexpr double kMinScale = 0.05;
  static constexpr double kMaxScale = 32;
  // Shows the whole of `content` (field pixels) in a view of `view` pixels, as large as it fits,
  // its top-left corner at the view's (where the designed window has its field) and on a whole
  // view pixel; the zoom is "fitted" until the user zooms or pans. A view at least the content's
  // size and less than twice it shows the content one to one, as the designed field is drawn.
  void Fit(const QRectF& content, QSizeF view);
  // Scales by `factor` about `viewPoint`: the field point under it stays under it.
  void ZoomAt(QPointF viewPoint, double factor);
  // Moves the picture by `by` view pixels.
  void Pan(QPointF by);
  // The view grew or shrank from `before` to `after`: its centre keeps showing the same place.
  void Resized(QSizeF before, QSizeF after);

  QTransform FieldToView() const;
  QPointF ToField(QPointF viewPoint) const;
  QPointF ToView(QPointF fieldPoint) const;
  double Scale() const { return scale_; }
  bool Fitted() const { return fitted_; }

 private:
  double scale_ = 1;
  QPointF offset_;  // the view place of field point (0, 0)
  bool fitted_ = true;
};

}  // namespace corvane::labwindow
