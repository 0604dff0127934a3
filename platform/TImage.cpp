// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImage.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

TImage::TImage(QWidget* parent, int pixelsPerInch)
    : QWidget(parent), TControl(static_cast<QWidget&>(*this)), pixelsPerInch_(pixelsPerInch) {}

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    bitmap_.emplace(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    bitmap_->fill(Qt::white);
    // The screen's density, so text drawn on the bitmap resolves its font as on the screen.
    const int dotsPerMeter = qRound(pixelsPerInch_ / 0.0254);
    bitmap_->setDotsPerMeterX(dotsPerMeter);
    bitmap_->setDotsPerMeterY(dotsPerMeter);
    stale_ = bitmap_->rect();
    canvas_ = std::make_unique<TCanvas>(*bitmap_, pixelsPerInch_,
                                        [this](const QRect& area) { BitmapChanged(area); });
  }
  return *canvas_;
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  if (bitmap_) stale_ = bitmap_->rect();
  update();
}

void TImage::BitmapChanged(const QRect& area) {
  stale_ += area;
  // The bottom-left pixel is the transparent colour: when a drawing call changes it, every pixel
  // of the image may look different, not only the ones drawn.
  const QPoint keyPixel(0, bitmap_->height() - 1);
  if (transparent_ && area.contains(keyPixel) && key_ != bitmap_->pixel(keyPixel)) {
    update();
    return;
  }
  update(area);
}

void TImage::RefreshKeyedImage() {
  const QRgb key = bitmap_->pixel(0, bitmap_->height() - 1);
  if (keyed_.size() != bitmap_->size() || key_ != key) {
    keyed_ = QImage(bitmap_->size(), QImage::Format_ARGB32_Premultiplied);
    stale_ = bitmap_->rect();
    key_ = key;
  }
  const QRegion stale = stale_.intersected(bitmap_->rect());
  stale_ = QRegion();
  // One pass over the stale pixels: the key colour becomes fully transparent, every other pixel
  // fully opaque (the bitmap's pixels carry no alpha of their own).
  const QRgb rgbKey = key & 0x00FFFFFF;
  for (const QRect& r : stale) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(bitmap_->constScanLine(y)) + r.left();
      auto* to = reinterpret_cast<QRgb*>(keyed_.scanLine(y)) + r.left();
      for (int x = 0; x < r.width(); ++x) {
        const QRgb rgb = from[x] & 0x00FFFFFF;
        to[x] = rgb == rgbKey ? 0 : rgb | 0xFF000000;
      }
    }
  }
}

void TImage::paintEvent(QPaintEvent* event) {
  if (!bitmap_) return;
  if (transparent_) RefreshKeyedImage();
  const QImage& shown = transparent_ ? keyed_ : *bitmap_;
  QPainter painter(this);
  // Only the exposed parts: drawing the whole bitmap through a clip costs a pass over every row.
  for (const QRect& r : event->region()) painter.drawImage(r, shown, r);
}

}  // namespace corvane
