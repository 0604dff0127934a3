// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

#include "ChainBoard.h"
#include "ChaseEnds.h"
#include "StopFacts.h"

namespace corvane {

// What every early stop of the fast chase sees and says. A stop is set up once a chase from the
// chase's settings (TStopSetup), tells whether it may fire at all (On), and at the end of each
// step, after the step's end tests have failed, sees the state (TStepState) and says either
// "not yet" (empty) or the chase's verdict, the one the whole run reaches (TStopVerdict). It names
// the shortcut it is (kId), and so the lemma it rests on (StopFacts). The stops are plain types
// checked in a fixed order, so the loop calls them with no indirection; each At is inlined into
// the loop (its cheap tests run at every step), and its costly part is a function of its own.

// What the settings and the step limit fix for every step of one chase.
struct TStopSetup {
  TChaseSettings Settings;
  TCatchReach Reach;
  int32_t Amount = 0;  // the dog's step amount, -DogSpeed wrapped
  int32_t V = 0;       // the rabbit's speed
  int32_t MaxSteps = 0;
  TChaseVerdict RabbitEnd;             // the end the rabbit's path alone gives (lemma 3)
  int64_t LastStep = 0;                // H: the rabbit's safe step, or maxSteps
  double BounceCap = -1;               // the bounce stop's T for these settings, -1 where none
  const TChainBoard* Board = nullptr;  // the map's records, for a chase that may chain
};

// The state at the end of step Step (0 for the start).
struct TStepState {
  int32_t Step = 0;
  TPoint Dog;          // the dog's centre
  int32_t Top = 0;     // the rabbit's top
  int32_t Ry = 0;      // the rabbit centre's Y
  TPoint E;            // the dog's centre minus the rabbit's, wrapping
  int64_t Left = 0;    // maxSteps - Step
  int64_t ToLast = 0;  // H - Step
};

// A stop's verdict, and what it tells of the chase's e-sequence for the map's chain: the first step
// at which e is near when the stop knows it (Near > 0), or -1 for "never near" that another start's
// record told (Chained).
struct TStopVerdict {
  TChaseVerdict Verdict;
  int64_t Near = 0;
  bool Chained = false;
};

// A standing rabbit's centre, on the designed field, lies within this of 0 on both axes.
constexpr int64_t kStandingReach = 1024;
static_assert(kRabbitCentreX >= 0 && kRabbitCentreX <= kStandingReach &&
              kDesignedRabbit.Top + kRabbitHalfHeight >= 0 &&
              kDesignedRabbit.Top + kRabbitHalfHeight <= kStandingReach);

// The verdict of a chase that provably no catch ends: the rabbit's path decides (lemma 3).
inline TStopVerdict ByTheRabbit(const TStopSetup& setup) {
  return {setup.RabbitEnd};
}

template <typename T>
concept ChaseStop = requires(T stop, const TStepState& state) {
  { T::kId } -> std::convertible_to<TStopId>;
  { stop.On() } -> std::same_as<bool>;
  { stop.At(state) } -> std::same_as<std::optional<TStopVerdict>>;
};

}  // namespace corvane
