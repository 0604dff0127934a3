// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Services.h"

namespace corvane {

// Keeps a loop to one step per period, however long each step's own work takes: every Pause()
// sleeps, through the services, until the step's deadline, each deadline one period after the
// last. A step that reaches its pause late (a stall, a slow handler) pauses for no time, and the
// next deadline is one period from then: a stall is never caught up by steps with no pause.
// Every step pauses exactly once through the sleep service, late ones with zero.
class TStepPacer {
 public:
  // The first deadline is one period from now.
  TStepPacer(const TServices& services, TPaceClock::duration period);

  void Pause();

 private:
  const TServices& services_;
  TPaceClock::duration period_;
  TPaceClock::time_point deadline_;
};

}  // namespace corvane
