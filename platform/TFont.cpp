// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFont.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>
#include <cstdlib>

#include "MulDiv.h"

namespace corvane {

// Turns a TFont into a Qt font sized in pixels, and converts its height to and from points. Qt
// sizes by em, so a negative height is used directly, while a positive cell height is scaled by
// the cell measured on a probe font.
QFont ToQFont(const TFont& f) {
  QFont font(QString::fromStdString(f.Name));
  int pixels = std::abs(f.Height);
  if (f.Height > 0) {
    // A cell height: find the em size whose ascent plus descent fills it.
    QFont probe = font;
    probe.setPixelSize(pixels);
    const int cell = TextHeight(probe);
    // If 16 pixels measure as a cell of 18, the em becomes 16 * 16 / 18, about 14.
    if (cell > 0) pixels = MulDiv(pixels, pixels, cell);
  }
  // Qt accepts only pixel sizes above zero, so a height of 0 becomes 1.
  font.setPixelSize(pixels > 0 ? pixels : 1);
  font.setBold(f.Bold);
  font.setUnderline(f.Underline);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

int TextHeight(const QFont& font) {
  const QFontMetricsF metrics(font);
  // The small subtraction keeps floating-point noise just above a whole number from adding a
  // pixel.
  return static_cast<int>(std::ceil(metrics.ascent() + metrics.descent() - 1e-9));
}

int FontSizeInPoints(const TFont& f, int pixelsPerInch) {
  // The sign flips because an em height is stored negative: -16 at 96 pixels per inch gives 12
  // points.
  return MulDiv(-f.Height, 72, pixelsPerInch);
}

void SetFontSizeInPoints(TFont& f, int points, int pixelsPerInch) {
  f.Height = -MulDiv(points, pixelsPerInch, 72);
}

void InstallFontSubstitutes() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

}  // namespace corvane
