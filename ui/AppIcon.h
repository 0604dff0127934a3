// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <span>
#include <string>

#include "ProgramFacts.h"
#include "TColor.h"

namespace corvane {

// The program's icon: the field in small, with the dog, the rabbit and the hole in the colours
// the window gives them. One list of figures feeds both the raster icon and the SVG one, so the
// two cannot drift apart.
struct TIconFigure {
  enum TKind { RoundedSquare, Ellipse };
  TKind Kind;
  // In the icon's own 256 x 256 units.
  int Left, Top, Width, Height;
  TColor Fill;
  // A dark outline, as the window's shapes have; 0 for none.
  int OutlineWidth = 0;
};

inline constexpr int kIconUnits = 256;
// The raster sizes a desktop theme asks for are the build's: kIconSizes in ProgramFacts.h.

// Back to front.
std::span<const TIconFigure> AppIconFigures();

// The icon drawn with QPainter at size x size pixels, transparent outside the figures.
QImage RenderAppIcon(int size);
// The same figures as an SVG document.
std::string AppIconSvg();
// Every raster size, for a window's icon.
QIcon AppIcon();

}  // namespace corvane
