// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TGraphics.h"

namespace corvane {

// Stores a changed pen or brush value before calling OnChange, so the listener reads the new one;
// setting an equal value notifies nobody.
void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (OnChange) OnChange();
}

void TPen::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  if (OnChange) OnChange();
}

void TBrush::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (OnChange) OnChange();
}

}  // namespace corvane
