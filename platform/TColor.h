// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class QColor;

namespace corvane {

// A colour as $00BBGGRR (red in the low byte), or one of the desktop's named system colours,
// which carry 0xFF in the high byte and the colour's index below it.
using TColor = uint32_t;

constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) {
  return TColor{r} | TColor{g} << 8 | TColor{b} << 16;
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

}  // namespace corvane
