// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "TColor.h"

namespace corvane {

// A pen and a brush as a control or canvas holds them. Whoever owns one may listen for changes
// (a shape repaints; a canvas does not).
class TPen {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  std::function<void()> OnChange;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  std::function<void()> OnChange;

 private:
  TColor color_ = clWhite;
};

}  // namespace corvane
