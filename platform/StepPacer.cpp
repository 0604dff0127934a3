// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StepPacer.h"

namespace corvane {

// Sleeps out the rest of each period, carrying the deadline from one pause to the next.
TStepPacer::TStepPacer(const TServices& services, TPaceClock::duration period)
    : services_(services), period_(period), deadline_(services.Now() + period) {}

void TStepPacer::Pause() {
  const TPaceClock::time_point now = services_.Now();
  if (now >= deadline_) {
    services_.Sleep(TPaceClock::duration::zero());
    deadline_ = now + period_;
    return;
  }
  services_.Sleep(deadline_ - now);
  // Counting from the deadline keeps oversleep from adding up: due 20, woken 22, next 30 at period
  // 10.
  deadline_ += period_;
}

}  // namespace corvane
