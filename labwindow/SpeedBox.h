// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSpinBox>

namespace corvane::labwindow {

// A speed in pixels per step: the arrows and keys step through 0 to 10, the speeds of the designed
// window, while a typed value may be any 32-bit integer the model takes.
class TSpeedBox : public QSpinBox {
  Q_OBJECT

 public:
  static constexpr int kStepMin = 0;
  static constexpr int kStepMax = 10;

  explicit TSpeedBox(QWidget* parent = nullptr);

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
};

}  // namespace corvane::labwindow
