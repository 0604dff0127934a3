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

  explicit TChainStop(const TStopSetup& setup) : setup_(setup) {
    applies_ = Chains(setup.Settings, setup.Reach) && setup.Board != nullptr;
    most_ = setup.Reach.Most;
    startTop_ = kDesignedRabbit.Top;
    speed_ = setup.V;
    if (setup.Board == nullptr) return;
    const int64_t highest = RabbitCentreYAt(setup.V, setup.LastStep);
    if (highest <= kHighestInt32) plainDyValue_ = kHighestInt32 - highest;
  }

  // Whether chases with these settings chain at all.
  static bool Chains(const TChaseSettings& s, const TCatchReach& reach) {
    const int32_t amount = WrapNeg(s.DogSpeed);
    const int32_t v = s.RabbitSpeed;
    return v < 0 && v != kLowestInt32 && amount < 0 && Abs64(amount) > Abs64(v) && !reach.Always &&
           reach.MostSquare >= 0;
  }

  bool On() const { return applies_; }

  // P of lemma 14: the largest |dy| of a plain vertical step, -1 when none is plain.
  int64_t PlainDy() const { return plainDyValue_; }

  __attribute__((always_inline)) std::optional<TStopVerdict> At(const TStepState& now) const {
    if (now.Left <= 0) return std::nullopt;
    const int32_t found =
        setup_.Board->RecordAt(now.E.X + kStartLeftFromE, now.E.Y + kStartTopFromE);
    if (found == TChainBoard::kPending || found == TChainBoard::kUnusable) return std::nullopt;
    const int64_t f = found == TChainBoard::kNeverNear ? -1 : int64_t{now.Step} + found;
    if (f < 0 || f > setup_.LastStep) return TStopVerdict{setup_.RabbitEnd, f, true};
    if (CatchesPlainly(f)) {
      return TStopVerdict{
          {ChaseOutcome(true, setup_.Settings.Hungry, false), static_cast<int32_t>(f)}, f, true};
    }
    return std::nullopt;
  }

  // Whether a near e at step f is the coordinates' own difference, f >= 1.
  bool CatchesPlainly(int64_t f) const {
    const auto moved =
        static_cast<uint32_t>(static_cast<uint64_t>(int64_t{speed_}) * static_cast<uint64_t>(f));
    const int32_t ry = WrapAdd(WrapSub(startTop_, static_cast<int32_t>(moved)), kRabbitHalfHeight);
    return int64_t{ry} + most_ <= kHighestInt32 && int64_t{ry} - most_ >= kLowestInt32 &&
           int64_t{kRabbitCentreX} + most_ <= kHighestInt32;
  }

 private:
  const TStopSetup& setup_;
  bool applies_ = false;
  int64_t plainDyValue_ = -1;
  int32_t most_ = -1;     // M
  int32_t startTop_ = 0;  // the rabbit's top at the start
  int32_t speed_ = 0;     // v
};

}  // namespace corvane
