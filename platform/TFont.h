// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "TColor.h"

class QFont;

namespace corvane {

// A font by name and height. A negative height is the character height in pixels (the em size);
// a positive one the cell height, which includes the internal leading.
struct TFont {
  std::string Name = "Arial";
  int Height = -14;
  bool Bold = false;
  bool Underline = false;
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Fully hinted, so glyph advances are whole pixels as on the desktop the layout was made on.
QFont ToQFont(const TFont& f);

// The height of a line of text in the font: ascent plus descent, rounded up to whole pixels.
int TextHeight(const QFont& font);

// Points at the screen's pixels per inch, as the font's size is shown to a user.
int FontSizeInPoints(const TFont& f, int pixelsPerInch);
void SetFontSizeInPoints(TFont& f, int points, int pixelsPerInch);

// Makes "Arial" resolve to its metric-compatible stand-in.
void InstallFontSubstitutes();

}  // namespace corvane
