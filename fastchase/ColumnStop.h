// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

#include "ChaseStop.h"

namespace corvane {

// A dog on the rabbit's column, running at a rabbit that runs south more slowly: every later step
// is vertical and, while the coordinates do not wrap, a rotation of a circle of 2S pixels, so the
// first near step is found a lap at a time (docs/fast-chase-lemmas.md, lemma 10). A near p is then
// a catch, and none before the rabbit's end leaves the chase to the rabbit's path.
class TColumnStop {
 public:
  static constexpr TStopId kId = TStopId::Column;

  explicit TColumnStop(const TStopSetup& setup) : setup_(setup) {
    const int32_t amount = setup.Amount;
    const int32_t v = setup.V;
    if (v >= 0 || amount >= 0) return;
    leap_ = Abs64(amount);
    flight_ = Abs64(v);
    most_ = setup.Reach.Most;
    applies_ = v != kLowestInt32 && amount != kLowestInt32 && leap_ > flight_ &&
               !setup.Reach.Always && setup.Reach.MostSquare >= 0 &&
               RabbitCentreYAt(v, setup.LastStep) + leap_ + flight_ <= kHighestInt32;
  }

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    const TPoint e = now.E;
    if (e.X != 0 || int64_t{now.Dog.Y} - now.Ry != e.Y || e.Y < -leap_ || e.Y >= leap_) {
      return std::nullopt;
    }
    const int64_t n = FirstNear(e.Y, now.ToLast);
    if (n == 0) return ByTheRabbit(setup_);
    const int64_t at = now.Step + n;
    return TStopVerdict{
        {ChaseOutcome(true, setup_.Settings.Hungry, false), static_cast<int32_t>(at)}, at};
  }

  // The first n in [1, steps] at which p_n is near, for p_0 = p in [-S, S); 0 when there is none.
  int64_t FirstNear(int64_t p, int64_t steps) const {
    const int64_t m = 2 * leap_;
    const int64_t low = std::max<int64_t>(0, leap_ - most_);  // the window, shifted by S
    const int64_t high = std::min<int64_t>(m - 1, leap_ + most_);
    const int64_t x0 = p + leap_;
    const int64_t x1 = (x0 + leap_ - flight_) % m;
    const int64_t x2 = ((x0 - 2 * flight_) % m + m) % m;
    int64_t first = 0;
    const int64_t odd = FirstInWindow(x1, 2 * flight_, m, low, high, (steps - 1) / 2);
    if (steps >= 1 && odd >= 0) first = 1 + 2 * odd;
    const int64_t even =
        steps >= 2 ? FirstInWindow(x2, 2 * flight_, m, low, high, (steps - 2) / 2) : -1;
    if (even >= 0 && (first == 0 || 2 + 2 * even < first)) first = 2 + 2 * even;
    return first;
  }

  // The first k in [0, most] with (x - fall k) modulo m in [low, high], or -1; x - fall k runs down
  // through the window's copies [low + j m, high + j m], j = 0, -1, ..., one lap each. With
  // fall < 2^32, m <= 2^32 and most < 2^30 every figure stays below 2^63.
  static int64_t FirstInWindow(int64_t x, int64_t fall, int64_t m, int64_t low, int64_t high,
                               int64_t most) {
    for (int64_t lap = x >= low ? 0 : -1;; --lap) {
      const int64_t above = x - (high + lap * m);  // fall k must reach this
      const int64_t k = above <= 0 ? 0 : (above + fall - 1) / fall;
      if (k > most) return -1;
      if (x - fall * k >= low + lap * m) return k;
    }
  }

 private:
  const TStopSetup& setup_;
  bool applies_ = false;
  int64_t leap_ = 0;    // S
  int64_t flight_ = 0;  // u
  int64_t most_ = 0;    // M
};

}  // namespace corvane
