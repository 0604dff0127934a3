// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "TControl.h"

namespace corvane {

// A panel filled with its colour inside a 1-pixel raised bevel (highlight along the top and left,
// shadow along the bottom and right). Aligned children fill the area inside the bevel.
class TPanel : public QWidget, public TControl {
 public:
  explicit TPanel(QWidget* parent);
  QRect AlignArea() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ColorChanged() override;
};

}  // namespace corvane
