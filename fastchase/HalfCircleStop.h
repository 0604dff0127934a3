// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "ChaseStop.h"

namespace corvane {

// A dog that runs at the rabbit at about the top speed, S = |amount| = 2^31 - 1 or 2^31 (dog speed
// 2^31 - 1 or -2^31), so that each step carries it about half the 32-bit circle, while the rabbit
// runs south at w = -v >= 1 pixels per step (v != -2^31): whether, from the end of step t, no step
// up to the last one that matters (Last, the rabbit's safe step or the step limit) can bring e
// near (docs/fast-chase-lemmas.md, lemma 12 for a rabbit slower than S / 2 a step against the
// far side, lemma 13 at small angles for a faster one). A chase then ends by the rabbit's path
// alone.
class THalfCircleRule {
 public:
  THalfCircleRule() = default;
  THalfCircleRule(int32_t amount, int32_t v, const TCatchReach& reach, int64_t last)
      : applies_(v < 0 && v != kLowestInt32 &&
                 (amount == kLowestInt32 || amount == -kHighestInt32) && !reach.Always &&
                 reach.MostSquare >= 0),
        speed_(-int64_t{amount}),
        flight_(-int64_t{v}),
        most_(reach.Most),
        last_(last) {}

  bool On() const { return applies_; }

  // Lemma 12's margins: the angle of d from the vertical stays within tan alpha1 <= kAngleBound,
  // the first step's distance within S / kFarShare (so that k1 >= 1.01), and the room beyond it
  // S - rhoMax - w >= kRoomOverFlight w (so that x >= 0 in (2)).
  static constexpr int64_t kAngleBound = 10;
  static constexpr int64_t kFarShareTimes100 = 201;
  static constexpr int64_t kRoomOverFlight = 6;
  // Lemma 13's: XUp = w + kUpSlack bounds the landing's shortfall (sqrt(2)(1 + eta) rounded up),
  // and the angle's bound tau stays within kSmallAngle.
  static constexpr double kUpSlack = 1.4143;
  static constexpr double kSmallAngle = 0.5;
  // The checks below take their figures in double, each a sum of a few terms rounded a few times:
  // every one lies within 2^-49 of the sum of its terms' sizes. A margin of this share of that
  // sum, on top of the lemmas' own, covers those roundings a thousandfold.
  static constexpr double kRoundingShare = 1e-12;

  // For e at the end of `step` with e.Y < 0.
  bool NeverNearAfter(TPoint e, int64_t step) const {
    const int64_t c = -int64_t{e.Y};
    const int64_t a = e.X < 0 ? -int64_t{e.X} : int64_t{e.X};
    const int64_t w = flight_;
    const int64_t s = speed_;
    if (c < 3 || c <= most_) return false;
    const int64_t left = last_ - step;
    // left < 2^31 and 2w + 3 <= 2^32 + 1: no overflow.
    const int64_t rounds = left / 2 + 1;
    const int64_t rhoMax = a + c + w + rounds * (2 * w + 3);
    if (rhoMax > s || kFarShareTimes100 * rhoMax > 100 * s ||
        s - rhoMax - w < kRoomOverFlight * w) {
      return false;
    }
    if (s - rhoMax - 2 <= int64_t{most_} + 1) return false;
    // The margins below (1e-9 and a share of w on D, 1e-6 on the bound) cover the roundings.
    constexpr double kEta = 0x1p-31;
    const double k = static_cast<double>(s) / static_cast<double>(rhoMax) - 1;
    const double wl = static_cast<double>(w);
    const double d = wl * (1 - 1 / k) - (1 + kEta) * (1 + 1 / k) - 1e-9 - kRoundingShare * (wl + 3);
    if (d <= -0.99) return false;
    const double cl = static_cast<double>(c);
    const auto roundsD = static_cast<double>(rounds);
    const double shrink = d < 0 ? d : 0;
    const double growth = d < 0 ? roundsD * std::log1p(-d / (cl + d)) : 0;
    const double h = 2 * kEta / (cl + shrink);
    const double tangent = static_cast<double>(a) / cl;
    return (tangent + roundsD * h) * std::exp(growth) * (1 + 1e-6) <= kAngleBound;
  }

  // The same by lemma 13, for e at the end of `step` with e.Y < 0.
  bool NeverNearAtSmallAngles(TPoint e, int64_t step) const {
    const int64_t c = -int64_t{e.Y};
    const int64_t a = e.X < 0 ? -int64_t{e.X} : int64_t{e.X};
    const int64_t w = flight_;
    const int64_t s = speed_;
    if (c < 3 || c <= most_) return false;
    const int64_t rounds = (last_ - step) / 2 + 1;
    const int64_t rhoMax = a + c + w + rounds * (2 * w + 3);
    if (rhoMax >= s || s - rhoMax - 2 <= int64_t{most_} + 1 || s - rhoMax <= 2 * w + 4) {
      return false;
    }
    // The margins below (1e-6 on tau, 1e-9 of w and a share of the terms on D2, a share of S on
    // the room) cover the roundings.
    constexpr double kEta = 0x1p-31;
    const double wl = static_cast<double>(w);
    const double sl = static_cast<double>(s);
    const double upX = wl + kUpSlack;
    const double a0 = sl - static_cast<double>(a + c) - wl - upX;
    const double aR = sl - static_cast<double>(rhoMax) - upX;
    const double room = sl - static_cast<double>(rhoMax) - wl;
    const double gMax = (static_cast<double>(rhoMax) + wl) / room;
    const double cl = static_cast<double>(c);
    const double h = kEta * ((static_cast<double>(rhoMax) + wl + 3) / (room - 3) + 1) / cl;
    const double turn = upX / (2 * wl + 3) * std::log(a0 / aR);
    const double tau = (static_cast<double>(a) / cl + static_cast<double>(rounds) * h) *
                       std::exp(turn) * (1 + 1e-6);
    if (tau > kSmallAngle) return false;
    const double tau2 = tau * tau;
    const double cosMin = 1 / std::sqrt(1 + tau2);
    const double e1 = wl * wl * tau2 / (2 * (1 + tau2) * room) + 1.5 * kEta;
    if (wl * cosMin < e1 * (1 + 1e-9)) return false;
    if ((sl - static_cast<double>(rhoMax)) * cosMin <= wl + 2 + kRoundingShare * sl) return false;
    const double carried = wl * tau2 / (1 + tau2) + e1 + 1 + kEta;
    const double d2 = wl + wl / (1 + tau2) - e1 - 1 - kEta - gMax * carried - 1e-9 * wl -
                      kRoundingShare * (2 * wl + e1 + 2 + gMax * (carried + 1));
    return d2 >= upX;
  }

 private:
  bool applies_ = false;
  int64_t speed_ = 0;   // S
  int64_t flight_ = 0;  // w
  int64_t most_ = -1;   // M
  int64_t last_ = 0;
};

// The rule for a dog at about the top speed, set up only where it may apply.
inline THalfCircleRule HalfCircleRule(const TStopSetup& setup) {
  if (setup.V >= 0 || setup.Amount > -kHighestInt32) return {};
  return {setup.Amount, setup.V, setup.Reach, setup.LastStep};
}

// Lemma 12: a dog at the top speed and a rabbit running south more slowly than S / 2 a round.
class THalfCircleStop {
 public:
  static constexpr TStopId kId = TStopId::HalfCircle;

  explicit THalfCircleStop(const TStopSetup& setup) : setup_(setup), rule_(HalfCircleRule(setup)) {}

  bool On() const { return rule_.On(); }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    if (now.E.Y >= 0 || !rule_.NeverNearAfter(now.E, now.Step)) return std::nullopt;
    return ByTheRabbit(setup_);
  }

 private:
  const TStopSetup& setup_;
  THalfCircleRule rule_;
};

// Lemma 13: the same at small angles, for a rabbit fast enough that the far side is the shorter.
class THalfCircleFastStop {
 public:
  static constexpr TStopId kId = TStopId::HalfCircleFast;

  explicit THalfCircleFastStop(const TStopSetup& setup)
      : setup_(setup), rule_(HalfCircleRule(setup)) {}

  bool On() const { return rule_.On(); }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    if (now.E.Y >= 0 || !rule_.NeverNearAtSmallAngles(now.E, now.Step)) return std::nullopt;
    return ByTheRabbit(setup_);
  }

 private:
  const TStopSetup& setup_;
  THalfCircleRule rule_;
};

}  // namespace corvane
