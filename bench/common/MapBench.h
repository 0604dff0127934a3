// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the lab's map benchmarks share: a map of the whole field on all usable cores (every 8th
// start in quick mode, QuickMode.h), timed in wall seconds, beside the floor they are read
// against, the designed rules' own map of the designed chase at its own step limit.

#include <chrono>
#include <cstdint>

#include "HeadlessChase.h"
#include "OutcomeMap.h"
#include "QuickMode.h"
#include "ThreadShare.h"

namespace corvane::bench {

inline constexpr int32_t kDesignedMaxSteps = 100000;  // the designed rules' map's own default

// The wall seconds fn takes.
template <typename Fn>
double Seconds(Fn&& fn) {
  using TClock = std::chrono::steady_clock;
  const auto t0 = TClock::now();
  fn();
  return std::chrono::duration<double>(TClock::now() - t0).count();
}

// How a map is run: on every usable core, every start or every 8th.
struct TMapRun {
  unsigned Threads = UsableCpus();
  int32_t Step = QuickMode() ? 8 : 1;
  const char* What() const { return Step == 1 ? "whole-field" : "every 8th start's"; }
};

// The floor: the designed rules' map of the field for these speeds and hunger, in seconds.
inline double DesignedMapSeconds(const TChaseSettings& settings, const TMapRun& run) {
  return Seconds([&] {
    ComputeOutcomeMap(settings, kFieldWidth, kFieldHeight, run.Step, kDesignedMaxSteps,
                      run.Threads);
  });
}

}  // namespace corvane::bench
