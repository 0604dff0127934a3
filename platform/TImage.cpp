#include "TImage.h"

#include <QPainter>

namespace corvane {

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {}

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    bitmap_.emplace(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    bitmap_->fill(Qt::white);
    stale_ = bitmap_->rect();
    canvas_ =
        std::make_unique<TCanvas>(*bitmap_, [this](const QRect& area) { BitmapChanged(area); });
  }
  return *canvas_;
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  if (bitmap_) stale_ = bitmap_->rect();
  update();
}

void TImage::BitmapChanged(const QRect& area) {
  stale_ |= area;
  update(area);
}

void TImage::RefreshKeyedImage() {
  const QRgb key = bitmap_->pixel(0, bitmap_->height() - 1);
  if (keyed_.size() != bitmap_->size() || key_ != key) {
    keyed_ = QImage(bitmap_->size(), QImage::Format_ARGB32_Premultiplied);
    stale_ = bitmap_->rect();
    key_ = key;
  }
  if (stale_.isEmpty()) return;
  const QImage part = bitmap_->copy(stale_);
  // The mask marks the key's pixels; as an alpha source it keeps every other pixel opaque.
  QImage mask = part.createMaskFromColor(key, Qt::MaskInColor);
  mask.setColor(0, qRgba(0, 0, 0, 255));
  mask.setColor(1, qRgba(0, 0, 0, 0));
  QPainter painter(&keyed_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(stale_.topLeft(), part);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(stale_.topLeft(), mask);
  stale_ = QRect();
}

void TImage::paintEvent(QPaintEvent*) {
  if (!bitmap_) return;
  QPainter painter(this);
  if (!transparent_) {
    painter.drawImage(0, 0, *bitmap_);
    return;
  }
  RefreshKeyedImage();
  painter.drawImage(0, 0, keyed_);
}

}  // namespace corvane
