// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChaseStop.h"
#include "FleeApartStop.h"
#include "Wide128.h"

namespace corvane {

// A dog running away (amount > 0) from a rabbit running south (v < 0), while neither's
// coordinates can wrap: once |e.Y| grows at every step from now on, a catch reach e.Y^2 already
// passes stays passed (docs/fast-chase-lemmas.md, lemma 8).
class TRunClearStop {
 public:
  static constexpr TStopId kId = TStopId::RunClear;

  explicit TRunClearStop(const TStopSetup& setup)
      : setup_(setup), applies_(setup.V < 0 && TFleeApartStop::Flees(setup)) {}

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    const TPoint e = now.E;
    const int64_t reach = int64_t{setup_.Amount} * now.Left;
    if (int64_t{e.Y} * e.Y > setup_.Reach.MostSquare &&
        int64_t{now.Ry} + Abs64(setup_.V) * now.Left <= kHighestInt32 &&
        int64_t{now.Dog.Y} + reach <= kHighestInt32 && int64_t{now.Dog.Y} - reach >= kLowestInt32 &&
        RunsClearAlong(e, setup_.V, setup_.Amount)) {
      return ByTheRabbit(setup_);
    }
    return std::nullopt;
  }

  // Lemma 8: the Y component's quotient of at least |v| + kAlongSlack cuts to at least |v| + 1,
  // so that e.Y grows by at least 1 a step.
  static constexpr int64_t kAlongSlack = 2;

  // Whether |e.Y| grows at every step from e on (lemma 8).
  static bool RunsClearAlong(TPoint e, int32_t v, int32_t amount) {
    if (e.Y < 0) return true;
    const int64_t d = int64_t{e.Y} + v;
    if (d < 1 || amount * Abs64(e.X) >= d) return false;
    // amount^2 d^2 >= s^2 (x^2 + d^2) with s = |v| + kAlongSlack, as (amount d)^2 against
    // (s x)^2 + (s d)^2: each factor below 2^64, each sum below 2^128 (TWide, on every target).
    const auto u = [](int64_t a) { return static_cast<uint64_t>(a); };
    const uint64_t slower = u(Abs64(v) + kAlongSlack);
    const uint64_t x = u(Abs64(e.X));
    const uint64_t reach = u(Abs64(amount)) * u(d);
    return TWide::Product(reach, reach) >=
           TWide::Product(slower * x, slower * x) + TWide::Product(slower * u(d), slower * u(d));
  }

 private:
  const TStopSetup& setup_;
  bool applies_;
};

}  // namespace corvane
