// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeedBox.h"

#include <algorithm>

namespace corvane::labwindow {

TSpeedBox::TSpeedBox(const lab::TNumberChoice& speed, QWidget* parent)
    : TNumberField(speed, parent) {}

// A step from outside 0 to 10 brings the value back to the nearer end of that range first, so the
// arrows never carry a typed extreme further.
void TSpeedBox::stepBy(int steps) {
  setValue(std::clamp(value() + steps, double{kStepMin}, double{kStepMax}));
  selectAll();
}

QAbstractSpinBox::StepEnabled TSpeedBox::stepEnabled() const {
  StepEnabled e = StepNone;
  if (value() < kStepMax) e |= StepUpEnabled;
  if (value() > kStepMin) e |= StepDownEnabled;
  return e;
}

}  // namespace corvane::labwindow
