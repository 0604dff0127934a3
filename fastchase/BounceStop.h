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
  static constexpr double kCutSlack = 1.001;
  static constexpr double kLandingSlack = 1.416;
  static constexpr double kBounceReach = 0.45;
  static constexpr double kFloorOverReach = 1.2;
  static constexpr double kLeastFloor = 100;
  // A failed check waits this many steps before the next: the verdict is the rabbit's end
  // whichever step it is found at.
  static constexpr int32_t kCheckEvery = 15;

  explicit TBounceStop(const TStopSetup& setup) {
    if (setup.V < 0 && setup.Amount < 0) {
      *this = TBounceStop(setup.Settings, setup.Reach, setup.LastStep, setup.BounceCap);
      rabbitEnd_ = setup.RabbitEnd;
    }
  }

  bool On() const { return applies_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) {
    if (now.Step < nextCheck_ || now.E.Y >= 0 || Abs64(now.E.X) > Abs64(now.E.Y)) {
      return std::nullopt;
    }
    if (NeverNearAfter(now.E, now.Step)) return TStopVerdict{rabbitEnd_};
    nextCheck_ = now.Step + kCheckEvery;
    return std::nullopt;
  }

  // The least rho1 the bouncing allows.
  double Floor() const { return std::max(kFloorOverReach * (most_ + 2), kLeastFloor); }

  // Whether the conditions of the bouncing hold for every rho1 in [rhoMin, rhoMax].
  bool Bounces(double rhoMin, double rhoMax) const {
    const double w = flight_;
    const double S = speed_;
    if (rhoMin < Floor() || rhoMax > kBounceReach * S) return false;
    // The margins (2.01 for 2.002, 1.001 on the right) cover the double's own roundings: every
    // figure here is below 2^34 and rounded a few times, to within 2^-50 of the sizes it is made
    // of, and 2.01 - 2.002 is far above that even where w * rising * falling is near 2^32.
    const double u = S - rhoMax;
    if (u * (2.828 * w - 5.664) < 1.001 * (w * w + 2.002 * w + 2.006)) return false;
    const double rising = (rhoMin - kLandingSlack) / rhoMin;
    const double falling = (S - 2 * rhoMax) / (S - rhoMax + kLandingSlack);
    const double f2Most = S / (S - rhoMax - kLandingSlack - w) - 1;
    return w * rising * falling - 2 * kCutSlack * f2Most >= 2.01;
  }

  // Whether no step after `step` can come near, for a dog at e north of the rabbit, |e.X| <= -e.Y.
  // The fold's bounds are on a = |e|, compared as squares in double (their margins of 1 in a far
  // exceed its roundings), so that most steps need no root.
  bool NeverNearAfter(TPoint e, int32_t step) const {
    const double left = static_cast<double>(last_ - step);
    const double square =
        static_cast<double>(int64_t{e.X} * e.X) + static_cast<double>(int64_t{e.Y} * e.Y);
    const auto within = [square](double low, double high) {
      return low <= high && low * low <= square && square <= high * high;
    };
    // The fold from now: a - 1 and S - a - 1 at least K c + w + M + 1 with K the steps left.
    const double foldNow = left * fold_ + beyond_ + 1;
    if (within(foldNow, speed_ - foldNow)) return true;
    // The bouncing up to T, then the fold: with a + 1 <= T and a - 1 >= Floor(), the fold needs
    // K = left - 2 (T - a - 1) / (2 w + 3) <= (T - w - M - 1) / c, or K <= 0.
    if (cap_ >= 0 &&
        within(Floor() + 1, cap_ - 1 - std::max(0.0, left - foldSteps_) * (flight_ + 1.5))) {
      return true;
    }
    const double grow = (left + 2) * (flight_ + 2);
    if (grow + flight_ + 2 > kBounceReach * speed_) return false;
    // Within 2^-52 of |e| < 2^32, far inside the bounds' margin of 1 on either side.
    const double a = std::sqrt(square);
    return Bounces(a - 1, a + 1 + grow + flight_);
  }

  // T for these settings: the largest north distance up to which Bounces holds from Floor().
  static double FindCap(const TChaseSettings& s, const TCatchReach& reach) {
    const TBounceStop rule(s, reach, 0, -1);
    if (!rule.applies_) return -1;
    const double w = rule.flight_;
    double low = rule.Floor();
    double high = kBounceReach * rule.speed_ - w - 1;
    if (high < low || !rule.Bounces(rule.Floor(), low + w + 1)) return -1;
    for (int i = 0; i != 64 && high - low > 1; ++i) {
      const double middle = (low + high) / 2;
      (rule.Bounces(rule.Floor(), middle + w + 1) ? low : high) = middle;
    }
    return low;
  }

 private:
  TBounceStop(const TChaseSettings& s, const TCatchReach& reach, int64_t last, double cap);

  bool applies_ = false;
  int64_t last_ = 0;  // H
  double speed_ = 0;
  double flight_ = 0;
  double most_ = 0;
  double cap_ = -1;  // T, or -1 when the bouncing holds nowhere
  // The fold's figures: c = w + 1.416, w + M + 1, and the most steps the fold can cover from T.
  double fold_ = 0;
  double beyond_ = 0;
  double foldSteps_ = 0;

  TChaseVerdict rabbitEnd_;
  int32_t nextCheck_ = 0;
};

inline TBounceStop::TBounceStop(const TChaseSettings& s, const TCatchReach& reach, int64_t last,
                                double cap) {
  const int32_t amount = WrapNeg(s.DogSpeed);
  const int32_t v = s.RabbitSpeed;
  last_ = last;
  applies_ = v < 0 && v != kLowestInt32 && Abs64(v) >= 3 && amount < 0 && !reach.Always &&
             reach.MostSquare >= 0 && RabbitCentreYAt(v, last_) + Abs64(amount) <= kHighestInt32;
  speed_ = static_cast<double>(Abs64(amount));  // exact: both below 2^53
  flight_ = static_cast<double>(Abs64(v));
  most_ = reach.Most;
  cap_ = cap;
  fold_ = flight_ + kLandingSlack;
  beyond_ = flight_ + reach.Most + 1;
  foldSteps_ = std::max(0.0, (cap_ - beyond_) / fold_);
}

}  // namespace corvane
