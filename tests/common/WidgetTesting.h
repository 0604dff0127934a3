// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers for driving and looking at widgets in tests.

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "TColor.h"

namespace corvane::testing {

// What the widget shows now, children included, one image pixel per widget pixel.
inline QImage Render(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of the widget now: its window's backing store as last painted, with no
// repaint of its own (unlike Render, which paints everything afresh).
inline QImage OnScreen(QWidget& widget) {
  QWidget& window = *widget.window();
  const QPoint at = widget.mapTo(&window, QPoint());
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage& image, int x, int y) {
  return FromQColor(QColor(image.pixel(x, y)));
}

// A widget's position in its window's pixels.
inline QPoint InWindow(const QWidget& widget, QPoint local = {}) {
  return widget.mapTo(widget.window(), local);
}

}  // namespace corvane::testing
