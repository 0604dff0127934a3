// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChaseStop.h"

namespace corvane {

// The dog's top-left corner at a start whose initial e is e, less e.
constexpr int64_t kStartLeftFromE = int64_t{kRabbitCentreX} - kDesignedDog.Width / 2;
constexpr int64_t kStartTopFromE =
    int64_t{kDesignedRabbit.Top} + kRabbitHalfHeight - kDesignedDog.Height / 2;

// Chaining through the map's own starts (TChainBoard), for a rabbit running south (v < 0,
// v != -2^31) from a dog running at it faster than it runs (amount < 0, |amount| > |v|), when
// some distance catches and not every one: a chase whose e comes to another start's initial e
// takes its end from that start's record (docs/fast-chase-lemmas.md, lemma 14).
class TChainStop {
 public:
  static constexpr TStopId kId = TStopId::Chain;

  explicit TChainStop(const TStopSetup& setup) : Setup(setup) {
    Applies = Chains(setup.Settings, setup.Reach) && setup.Board != nullptr;
    Most = setup.Reach.Most;
    StartTop = kDesignedRabbit.Top;
    Speed = setup.V;
    if (setup.Board == nullptr) return;
    const int64_t highest = RabbitCentreYAt(setup.V, setup.LastStep);
    if (highest <= kHighestInt32) PlainDyValue = kHighestInt32 - highest;
  }

  // Whether chases with these settings chain at all.
  static bool Chains(const TChaseSettings& s, const TCatchReach& reach) {
    const int32_t amount = WrapNeg(s.DogSpeed);
    const int32_t v = s.RabbitSpeed;
    return v < 0 && v != kLowestInt32 && amount < 0 && Abs64(amount) > Abs64(v) && !reach.Always &&
           reach.MostSquare >= 0;
  }

  bool On() const { return Applies; }

  // P of lemma 14: the largest |dy| of a plain vertical step, -1 when none is plain.
  int64_t PlainDy() const { return PlainDyValue; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    if (now.Left <= 0) return std::nullopt;
    const int32_t found =
        Setup.Board->RecordAt(now.E.X + kStartLeftFromE, now.E.Y + kStartTopFromE);
    if (found == TChainBoard::kPending || found == TChainBoard::kUnusable) return std::nullopt;
    const int64_t f = found == TChainBoard::kNeverNear ? -1 : int64_t{now.Step} + found;
    if (f < 0 || f > Setup.LastStep) return TStopVerdict{Setup.RabbitEnd, f, true};
    if (CatchesPlainly(f)) {
      return TStopVerdict{
          {ChaseOutcome(true, Setup.Settings.Hungry, false), static_cast<int32_t>(f)}, f, true};
    }
    return std::nullopt;
  }

  // Whether a near e at step f is the coordinates' own difference, f >= 1.
  bool CatchesPlainly(int64_t f) const {
    const auto moved =
        static_cast<uint32_t>(static_cast<uint64_t>(int64_t{Speed}) * static_cast<uint64_t>(f));
    const int32_t ry = WrapAdd(WrapSub(StartTop, static_cast<int32_t>(moved)), kRabbitHalfHeight);
    return int64_t{ry} + Most <= kHighestInt32 && int64_t{ry} - Most >= kLowestInt32 &&
           int64_t{kRabbitCentreX} + Most <= kHighestInt32;
  }

 private:
  const TStopSetup& Setup;
  bool Applies = false;
  int64_t PlainDyValue = -1;
  int32_t Most = -1;     // M
  int32_t StartTop = 0;  // the rabbit's top at the start
  int32_t Speed = 0;     // v
};

}  // namespace corvane
