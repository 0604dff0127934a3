// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

#include "ChaseStop.h"

namespace corvane {

// A dog that bounces past a rabbit running south (v < 0, v != -2^31, w = |v| >= 3), far faster
// than it (amount = -S < 0), once it is north of the rabbit and nearer to the vertical than to
// the horizontal: its distance when north never shrinks while it bounces, and past the bouncing's
// reach its distance folds about S / 2, so while the rabbit's flight keeps it clear no step comes
// near (docs/fast-chase-lemmas.md, lemma 11).
class TBounceStop {
 public:
  static constexpr TStopId kId = TStopId::Bounce;

  // Lemma 11's margins. A cut step's component lies within [q - kCutSlack, q + 0.001] of its
  // quotient q, and so a landing within kLandingSlack = sqrt(2) kCutSlack (rounded up) of where the
  // exact step lands; the bouncing's bounds hold while rho1 <= kBounceReach S (so that
  // F1 = S / rho1 - 1 >= 1.22 and the landing is at least 1.2 y south of the rabbit), from a
  // least rho1 of kFloorOverReach (M + 2), which exceeds every near distance, and kLeastFloor.
  static constexpr long double kCutSlack = 1.001L;
  static constexpr long double kLandingSlack = 1.416L;
  static constexpr long double kBounceReach = 0.45L;
  static constexpr long double kFloorOverReach = 1.2L;
  static constexpr long double kLeastFloor = 100;
  // A failed check waits this many steps before the next: the verdict is the rabbit's end
  // whichever step it is found at.
  static constexpr int32_t kCheckEvery = 15;

  explicit TBounceStop(const TStopSetup& setup) {
    if (setup.V < 0 && setup.Amount < 0) {
      *this = TBounceStop(setup.Settings, setup.Reach, setup.LastStep, setup.BounceCap);
      RabbitEnd = setup.RabbitEnd;
    }
  }

  bool On() const { return Applies; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) {
    if (now.Step < NextCheck || now.E.Y >= 0 || Abs64(now.E.X) > Abs64(now.E.Y)) {
      return std::nullopt;
    }
    if (NeverNearAfter(now.E, now.Step)) return TStopVerdict{RabbitEnd};
    NextCheck = now.Step + kCheckEvery;
    return std::nullopt;
  }

  // The least rho1 the bouncing allows.
  long double Floor() const { return std::max(kFloorOverReach * (Most + 2), kLeastFloor); }

  // Whether the conditions of the bouncing hold for every rho1 in [rhoMin, rhoMax].
  bool Bounces(long double rhoMin, long double rhoMax) const {
    const long double w = Flight;
    const long double S = Speed;
    if (rhoMin < Floor() || rhoMax > kBounceReach * S) return false;
    // The margins (2.01 for 2.002, 1.001 on the right) cover the long double's own roundings.
    const long double u = S - rhoMax;
    if (u * (2.828L * w - 5.664L) < 1.001L * (w * w + 2.002L * w + 2.006L)) return false;
    const long double rising = (rhoMin - kLandingSlack) / rhoMin;
    const long double falling = (S - 2 * rhoMax) / (S - rhoMax + kLandingSlack);
    const long double f2Most = S / (S - rhoMax - kLandingSlack - w) - 1;
    return w * rising * falling - 2 * kCutSlack * f2Most >= 2.01L;
  }

  // Whether no step after `step` can come near, for a dog at e north of the rabbit, |e.X| <= -e.Y.
  // The fold's bounds are on a = |e|, compared as squares in double (their margins of 1 in a far
  // exceed its roundings), so that most steps need no root.
  bool NeverNearAfter(TPoint e, int32_t step) const {
    const double left = static_cast<double>(Last - step);
    const double square =
        static_cast<double>(int64_t{e.X} * e.X) + static_cast<double>(int64_t{e.Y} * e.Y);
    const auto within = [square](double low, double high) {
      return low <= high && low * low <= square && square <= high * high;
    };
    // The fold from now: a - 1 and S - a - 1 at least K c + w + M + 1 with K the steps left.
    const double foldNow = left * Fold + Beyond + 1;
    if (within(foldNow, SpeedD - foldNow)) return true;
    // The bouncing up to T, then the fold: with a + 1 <= T and a - 1 >= Floor(), the fold needs
    // K = left - 2 (T - a - 1) / (2 w + 3) <= (T - w - M - 1) / c, or K <= 0.
    if (Cap >= 0 &&
        within(FloorD + 1, CapD - 1 - std::max(0.0, left - FoldSteps) * (FlightD + 1.5))) {
      return true;
    }
    const long double grow = (static_cast<long double>(left) + 2) * (Flight + 2);
    if (grow + Flight + 2 > kBounceReach * Speed) return false;
    const long double a =
        std::sqrt(static_cast<long double>(e.X) * e.X + static_cast<long double>(e.Y) * e.Y);
    return Bounces(a - 1, a + 1 + grow + Flight);
  }

  // T for these settings: the largest north distance up to which Bounces holds from Floor().
  static long double FindCap(const TChaseSettings& s, const TCatchReach& reach) {
    const TBounceStop rule(s, reach, 0, -1);
    if (!rule.Applies) return -1;
    const long double w = rule.Flight;
    long double low = rule.Floor();
    long double high = kBounceReach * rule.Speed - w - 1;
    if (high < low || !rule.Bounces(rule.Floor(), low + w + 1)) return -1;
    for (int i = 0; i != 64 && high - low > 1; ++i) {
      const long double middle = (low + high) / 2;
      (rule.Bounces(rule.Floor(), middle + w + 1) ? low : high) = middle;
    }
    return low;
  }

 private:
  TBounceStop(const TChaseSettings& s, const TCatchReach& reach, int64_t last, long double cap);

  bool Applies = false;
  int64_t Last = 0;  // H
  long double Speed = 0;
  long double Flight = 0;
  long double Most = 0;
  long double Cap = -1;  // T, or -1 when the bouncing holds nowhere
  // The fold's figures in double: S, w, c = w + 1.416, w + M + 1, Floor(), T, and the most steps
  // the fold can cover from T.
  double SpeedD = 0;
  double FlightD = 0;
  double Fold = 0;
  double Beyond = 0;
  double FloorD = 0;
  double CapD = -1;
  double FoldSteps = 0;

  TChaseVerdict RabbitEnd;
  int32_t NextCheck = 0;
};

inline TBounceStop::TBounceStop(const TChaseSettings& s, const TCatchReach& reach, int64_t last,
                                long double cap) {
  const int32_t amount = WrapNeg(s.DogSpeed);
  const int32_t v = s.RabbitSpeed;
  Last = last;
  Applies = v < 0 && v != kLowestInt32 && Abs64(v) >= 3 && amount < 0 && !reach.Always &&
            reach.MostSquare >= 0 && RabbitCentreYAt(v, Last) + Abs64(amount) <= kHighestInt32;
  Speed = static_cast<long double>(Abs64(amount));
  Flight = static_cast<long double>(Abs64(v));
  Most = reach.Most;
  Cap = cap;
  SpeedD = static_cast<double>(Speed);
  FlightD = static_cast<double>(Flight);
  Fold = FlightD + static_cast<double>(kLandingSlack);
  Beyond = FlightD + reach.Most + 1;
  FloorD = static_cast<double>(Floor());
  CapD = static_cast<double>(Cap);
  FoldSteps = std::max(0.0, (CapD - Beyond) / Fold);
}

}  // namespace corvane
