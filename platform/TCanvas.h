// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <functional>
#include <string>
#include <string_view>

#include "TGraphics.h"

namespace corvane {

// Drawing on a bitmap with a pen, a brush and a small default font. Coordinates are the bitmap's
// pixels; a rectangle's right and bottom edges lie outside it, and its outline is centred on the
// edge, so a wide pen reaches past the rectangle on every side. Every drawing call reports the
// pixels it touched; moving the pen and changing pen or brush report nothing.
//
// Any 32-bit coordinates may be given. Qt paints in int and in fixed point, so what lies beyond
// a margin around the bitmap is cut off before Qt sees it: a rectangle's edges are clamped, a
// line is clipped to the part that can show, and a text cell that cannot show is not drawn.
// The pen's position keeps the coordinates as given, wrapped as 32-bit integers.
class TCanvas {
 public:
  // Text is drawn in a font of 8 points at pixelsPerInch.
  TCanvas(QImage& bitmap, int pixelsPerInch, std::function<void(const QRect&)> changed);

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  QPoint PenPos() const { return penPos_; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // The text's character cell, its top-left corner at (x, y), is filled with the brush colour
  // and the glyphs are drawn in the window-text colour; the pen then stands at the cell's end.
  void TextOut(int x, int y, std::string_view text);

 private:
  void Changed(const QRect& area);
  // The bounds of the pixels in area that differ from before (a copy of area).
  QRect ChangedPart(const QImage& before, const QRect& area) const;

  QImage& bitmap_;
  std::function<void(const QRect&)> changed_;
  TPen pen_;
  TBrush brush_;
  QPoint penPos_;
  QFont font_;
  // The last text drawn, laid out and measured once in the canvas's font: the same mark is drawn
  // at every step of a chase.
  std::string laidOutText_;
  QStaticText laidOut_;
  int laidOutWidth_ = 0;
  int laidOutHeight_ = 0;
};

}  // namespace corvane
