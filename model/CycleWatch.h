// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells when a chase's state comes back to one it had before: with fixed settings it then runs
// round that cycle for ever, so there is no need to run it to its step limit.
//
// The cycle step. Every report of a chase locked in a cycle (the runner's end line, the lab
// map's cell, the Lab's readout) names the same step: the first step k whose state equals the
// state of an earlier step j (step 0 being the start). The chase then repeats the k - j steps
// from j for ever. A chase is reported as a cycle when the watch sees its repeat within the
// step limit (by step 2 max(j, k - j) + (k - j) at the latest); it then ends at its cycle step k,
// which is never later than the step where the repeat was seen.

#include <cstdint>

namespace corvane {

// Brent's cycle finding, in constant memory and one comparison a step: the state is compared
// with one saved afresh at steps 1, 2, 4, 8, ... A saved state inside the cycle comes back first
// exactly one cycle later, so the distance at the first match is the cycle's length; a saved
// state before the cycle never comes back. Same(a, b) says whether two states step alike.
template <typename State, typename Same>
class TCycleWatch {
 public:
  TCycleWatch(const State& start, Same same) : saved_(start), same_(same) {}

  // The state after step `step` (1, 2, 3, ... in order): the length of the cycle once the state
  // is seen to repeat an earlier one, else 0.
  int64_t Period(const State& now, int64_t step) {
    if (same_(now, saved_)) return step - savedStep_;
    if (step == nextSave_) {
      saved_ = now;
      savedStep_ = step;
      nextSave_ *= 2;
    }
    return 0;
  }

 private:
  State saved_;
  int64_t savedStep_ = 0;
  int64_t nextSave_ = 1;
  Same same_;
};

// The step at which TCycleWatch reports a cycle whose state at step `first` comes back `period`
// steps later (first >= 0, period >= 1): the state saved at step s (0, then 1, 2, 4, 8, ...) is
// compared at every step up to the next save, s steps on (one for the start), so the first saved
// state on the cycle with at least `period` steps to its next save is met again `period` steps
// after it was saved. A shortcut that finds a cycle another way ends the chase as the watch
// would: at its cycle step when the watch sees it within the step limit, at the limit otherwise.
constexpr int64_t CycleSeenAt(int64_t first, int64_t period) {
  if (first == 0 && period == 1) return 1;
  int64_t saved = 1;
  while (saved < first || saved < period) saved *= 2;
  return saved + period;
}

// Where a chase's cycle begins: the cycle step and the earlier step whose state it repeats.
struct TCycleSteps {
  int64_t Repeat = 0;  // the cycle step k, the first whose state repeats an earlier one
  int64_t First = 0;   // the step j whose state step k repeats
};

// The cycle step of a recorded chase whose cycle is `period` steps long: the first j with
// Same(stateAt(j), stateAt(j + period)), since a state before the cycle never comes back and
// every state in it comes back after `period` steps.
template <typename StateAt, typename Same>
TCycleSteps FirstRepeatOf(int64_t period, StateAt&& stateAt, Same&& same) {
  int64_t first = 0;
  while (!same(stateAt(first), stateAt(first + period))) ++first;
  return {first + period, first};
}

// The same for a chase that is not kept: it is run again from `start`, two copies `period`
// steps apart stepped together until they meet. advance(state) runs one step in place; it is
// copied, one copy for each run, so a stepper that keeps a chase's context serves both. Costs
// the cycle step plus its first step in steps. `at` receives the state at the cycle step.
template <typename State, typename Advance, typename Same>
TCycleSteps ReplayToRepeat(const State& start, int64_t period, const Advance& advance, Same&& same,
                           State& at) {
  Advance trailStep = advance;
  Advance leadStep = advance;
  State trail = start;
  at = start;
  for (int64_t k = 0; k < period; ++k) leadStep(at);
  int64_t first = 0;
  while (!same(trail, at)) {
    trailStep(trail);
    leadStep(at);
    ++first;
  }
  return {first + period, first};
}

}  // namespace corvane
