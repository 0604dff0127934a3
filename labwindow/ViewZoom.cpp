// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewZoom.h"

#include <algorithm>
#include <cmath>

namespace corvane::labwindow {

// Keeps the field-to-view mapping as view = field * scale_ + offset_; Fit sets both parts, zooming
// and panning adjust them and clear the fitted flag, and the conversions read them.
void TViewZoom::Fit(const QRectF& content, QSizeF view) {
  fitted_ = true;
  if (content.isEmpty() || view.isEmpty()) return;
  const double fits = std::min(view.width() / content.width(), view.height() / content.height());
  // Whole multiples when enlarging, so that the field's pixels stay sharp.
  scale_ = std::clamp(fits >= 1 ? std::floor(fits) : fits, kMinScale, kMaxScale);
  // Rounding the offset puts the content's corner on a whole view pixel.
  const QPointF corner = -content.topLeft() * scale_;
  offset_ = QPointF(std::round(corner.x()), std::round(corner.y()));
}

void TViewZoom::ZoomAt(QPointF viewPoint, double factor) {
  // The negated test also rejects NaN.
  if (!(factor > 0) || !std::isfinite(factor)) return;
  // Must be read before scale_ changes; the offset is then solved from the clamped scale, so the
  // point holds even at a zoom limit.
  const QPointF under = ToField(viewPoint);
  scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
  offset_ = viewPoint - under * scale_;
  fitted_ = false;
}

void TViewZoom::Pan(QPointF by) {
  offset_ += by;
  fitted_ = false;
}

void TViewZoom::Resized(QSizeF before, QSizeF after) {
  // Growing from 800 to 1000 wide shifts the picture by 100; scale and fitted flag stay.
  offset_ += QPointF(after.width() - before.width(), after.height() - before.height()) / 2;
}

QTransform TViewZoom::FieldToView() const {
  return QTransform(scale_, 0, 0, scale_, offset_.x(), offset_.y());
}

QPointF TViewZoom::ToField(QPointF viewPoint) const {
  return (viewPoint - offset_) / scale_;
}

QPointF TViewZoom::ToView(QPointF fieldPoint) const {
  return fieldPoint * scale_ + offset_;
}

}  // namespace corvane::labwindow
