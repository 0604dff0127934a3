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

QFont ToQFont(const TFont& f);

// Points at the screen's pixels per inch, as the font's size is shown to a user.
int FontSizeInPoints(const TFont& f, int pixelsPerInch);
void SetFontSizeInPoints(TFont& f, int points, int pixelsPerInch);

// Makes "Arial" resolve to its metric-compatible stand-in.
void InstallFontSubstitutes();

}  // namespace corvane
