// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

class QColor;

namespace corvane {

// A colour as $00BBGGRR (red in the low byte), or one of the desktop's named system colours,
// which carry 0xFF in the high byte and the colour's index below it. The one colour type of the
// program: layouts, the field's palette and the pictures all write colours this way, and turn
// them into Qt's or SVG's form only through the conversions below. It needs QtGui only, so the
// headless runner uses it too.
using TColor = uint32_t;

constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) {
  return TColor{r} | TColor{g} << 8 | TColor{b} << 16;
}

constexpr uint8_t RedOf(TColor c) {
  return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GreenOf(TColor c) {
  return static_cast<uint8_t>(c >> 8 & 0xFF);
}
constexpr uint8_t BlueOf(TColor c) {
  return static_cast<uint8_t>(c >> 16 & 0xFF);
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSkyBlue = 0xF0CAA6;

inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clBtnHighlight = 0xFF000014;

constexpr bool IsSystemColor(TColor c) {
  return (c & 0xFF000000) == 0xFF000000;
}

// The colour as shown: system colours come from the application's palette.
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

// A plain colour as SVG and HTML write it, "#RRGGBB" in capitals (a system colour has no such
// form: its colour is the palette's).
std::string HexRgb(TColor c);

}  // namespace corvane
