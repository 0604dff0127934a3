#pragma once

// Small helpers for driving and looking at widgets in tests.

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "TColor.h"

namespace corvane::testing {

// What the widget shows now, children included, one image pixel per widget pixel.
inline QImage Render(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage& image, int x, int y) {
  return FromQColor(QColor(image.pixel(x, y)));
}

// A widget's position in its window's pixels.
inline QPoint InWindow(const QWidget& widget, QPoint local = {}) {
  return widget.mapTo(widget.window(), local);
}

}  // namespace corvane::testing
