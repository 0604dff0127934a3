// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>

#include "TCanvas.h"
#include "TControl.h"

namespace corvane {

// A drawing surface. The first use of Canvas() gives the image a bitmap of the image's size at
// that moment, filled white, which is never resized; text drawn on it resolves its font at the
// density the image was made for. The bitmap is shown 1:1 at the top-left
// corner; when Transparent, the colour of its bottom-left pixel at each repaint is the transparent
// colour, and pixels of exactly that colour show what lies behind the image.
class TImage : public QWidget, public TControl {
 public:
  // pixelsPerInch: the screen's density, as the form reader read it.
  TImage(QWidget* parent, int pixelsPerInch);

  TCanvas& Canvas();
  bool HasBitmap() const { return bitmap_.has_value(); }
  const QImage& Bitmap() const { return *bitmap_; }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ColorChanged() override {}

 private:
  void BitmapChanged(const QRect& area);
  void RefreshKeyedImage();

  int pixelsPerInch_;
  std::optional<QImage> bitmap_;
  std::unique_ptr<TCanvas> canvas_;
  bool transparent_ = false;
  // The bitmap with the transparent colour's pixels cleared, brought up to date at repaint for
  // the pixels drawn since the last one (all of them when the transparent colour changed), so a
  // repaint costs what was drawn, not the whole bitmap.
  QImage keyed_;
  QRegion stale_;
  std::optional<QRgb> key_;
};

}  // namespace corvane
