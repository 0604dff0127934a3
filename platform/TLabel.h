// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QStaticText>
#include <string>

#include "TControl.h"

namespace corvane {

// A caption that sizes itself to its text in its font, keeping its top-left corner, on an opaque
// box of its colour (by default its parent's).
class TLabel : public QLabel, public TControl {
 public:
  explicit TLabel(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);

  // Keeps the top-left corner given; the size is always the caption's.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void FontChanged() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AdjustSize();
  void Measure();

  // The caption laid out and measured once for its font: labels that follow a moving shape are
  // moved and repainted at every step of a chase.
  QStaticText laidOut_;
  int textWidth_ = 0;
  int textHeight_ = 0;
};

}  // namespace corvane
