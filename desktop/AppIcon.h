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

// The programs' icon: the field in small, with the dog, the rabbit and the hole. The figures'
// places are the icon's own; their colours are handed in, so that this layer, which knows nothing
// of chases, draws them in whatever colours the windows give the field and its shapes. One list of
// figures feeds both the raster icon and the SVG one, so the two cannot drift apart.
struct TIconPalette {
  TColor Field;
  TColor Hole;
  TColor Rabbit;
  TColor Dog;
};

struct TIconFigure {
  enum TKind { RoundedSquare, Ellipse };
  TKind Kind;
  // In the icon's own 256 x 256 units.
  int Left, Top, Width, Height;
  // Which of the palette's colours fills it.
  TColor TIconPalette::*Fill;
  // A dark outline, as the window's shapes have; 0 for none.
  int OutlineWidth = 0;
};

inline constexpr int kIconUnits = 256;
// The raster sizes a desktop theme asks for are the build's: kIconSizes in ProgramFacts.h.

// Back to front.
std::span<const TIconFigure> AppIconFigures();

// The icon drawn with QPainter at size x size pixels, transparent outside the figures.
QImage RenderAppIcon(int size, const TIconPalette& palette);
// The same figures as an SVG document.
std::string AppIconSvg(const TIconPalette& palette);
// Every raster size, for a window's icon.
QIcon AppIcon(const TIconPalette& palette);

}  // namespace corvane
