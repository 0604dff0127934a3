// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeedBox.h"

#include <algorithm>
#include <limits>

namespace corvane::labwindow {

TSpeedBox::TSpeedBox(QWidget* parent) : QSpinBox(parent) {
  setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setSuffix(tr(" px/step"));
  setAccelerated(false);
}

// A step from outside 0 to 10 brings the value back to the nearer end of that range first, so the
// arrows never carry a typed extreme further.
void TSpeedBox::stepBy(int steps) {
  const int v = value();
  const long long next =
      std::clamp<long long>(static_cast<long long>(v) + steps, kStepMin, kStepMax);
  setValue(static_cast<int>(next));
  selectAll();
}

QAbstractSpinBox::StepEnabled TSpeedBox::stepEnabled() const {
  StepEnabled e = StepNone;
  if (value() < kStepMax) e |= StepUpEnabled;
  if (value() > kStepMin) e |= StepDownEnabled;
  return e;
}

}  // namespace corvane::labwindow
