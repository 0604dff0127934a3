// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NumberField.h"

namespace corvane::labwindow {

// A speed in pixels per step: the arrows and keys step through 0 to 10, the speeds of the designed
// window, while a typed value may be any whole number the table's speed takes (any 32-bit
// integer); anything else typed is refused as TNumberField refuses it.
class TSpeedBox : public TNumberField {
  Q_OBJECT

 public:
  static constexpr int kStepMin = 0;
  static constexpr int kStepMax = 10;
  explicit TSpeedBox(const lab::TNumberChoice& speed, QWidget* parent = nullptr);
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
};

}  // namespace corvane::labwindow
