// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells when a chase's state comes back to one it had before: with fixed settings it then runs
// round that cycle for ever, so there is no need to run it to its step limit.

#include <cstdint>
#include <utility>

namespace corvane {

// Brent's cycle finding, in constant memory. The last two states are compared at every step,
// so a chase that stands still or swings between two places is caught at the step where the
// state first repeats; a longer cycle of length L starting at step M is caught by the saved
// state, saved afresh at steps 1, 2, 4, 8, ..., within twice max(M, L) plus L steps.
// Same(a, b) says whether two states step alike.
template <typename State, typename Same>
class TCycleWatch {
 public:
  TCycleWatch(const State& start, Same same)
      : Saved(start), Last(start), BeforeLast(start), Same_(same) {}

  // The state after step `step` (1, 2, 3, ... in order): whether it repeats an earlier one.
  bool Repeats(const State& now, int64_t step) {
    const bool repeats =
        Same_(now, Last) || (step >= 2 && Same_(now, BeforeLast)) || Same_(now, Saved);
    BeforeLast = std::exchange(Last, now);
    if (step == NextSave) {
      Saved = now;
      NextSave *= 2;
    }
    return repeats;
  }

 private:
  State Saved;
  State Last;
  State BeforeLast;
  int64_t NextSave = 1;
  Same Same_;
};

}  // namespace corvane
