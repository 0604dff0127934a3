// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TColor.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <cstdio>

namespace corvane {

// Converts colours between TColor, QColor and hex text. ToQColor splits a plain colour into its
// bytes but looks a system colour up in the application's palette at each call, falling back to
// the window colour for an index it doesn't list. The other way yields plain colours only, and
// alpha is dropped.
QColor ToQColor(TColor c) {
  if (!IsSystemColor(c)) return QColor(RedOf(c), GreenOf(c), BlueOf(c));
  const QPalette palette = QGuiApplication::palette();
  switch (c) {
    case clWindow:
      return palette.color(QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::Text);
    case clBtnFace:
      return palette.color(QPalette::Button);
    case clBtnShadow:
      return palette.color(QPalette::Dark);
    case clBtnText:
      return palette.color(QPalette::ButtonText);
    case clBtnHighlight:
      return palette.color(QPalette::Light);
    default:
      return palette.color(QPalette::Window);
  }
}

TColor FromQColor(const QColor& c) {
  return RGBColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                  static_cast<uint8_t>(c.blue()));
}

std::string HexRgb(TColor c) {
  // Seven characters and the terminating null: clSkyBlue, 0xF0CAA6, becomes "#A6CAF0".
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text.data();
}

}  // namespace corvane
