// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chase of several dogs and several rabbits on the designed field: each animal with its own
// start, speed and law or path, built from the lab step's own parts (LabMoves.h).
//
// The order of a step, fixed:
//  1. Every rabbit still running moves along its path, in the order listed.
//  2. Every dog moves, in the order listed. A dog first picks its target among the rabbits still
//     running (its assigned rabbit while that one runs, else the nearest by drawn distance, ties
//     to the one listed first), then steps by its law toward the target's position after the
//     rabbits' moves. Right after each dog's move, every rabbit still running is tested against
//     that dog by the designed catch test: a rabbit caught is out at once, so a later dog in the
//     same step no longer chases it.
//  3. Every rabbit still running is tested for the hole by the designed safe test.
// The chase ends when no rabbit runs. With one dog and one rabbit this is the lab chase's step:
// the rabbit moves, the dog moves, then the catch test and the safe test (LabChase.h), and no
// test runs at the start.
//
// The tests are the lab's, pair by pair: the catch test with the pair's two speeds, the
// rounding's distance and the two boxes; the safe test of each rabbit against the hole (by the
// designed line for a rabbit on North at the designed start). A ProNav dog that turns to another
// rabbit turns by the angle between its last line of sight and the new one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FieldDesign.h"
#include "LabChase.h"
#include "LabSettings.h"

namespace corvane::lab {

// The most dogs, and the most rabbits, in one chase.
inline constexpr int kMostPackAnimals = 6;

struct TPackDog {
  TPoint At{kDesignedDog.Left, kDesignedDog.Top};  // the start's top-left corner, field pixels
  int32_t Speed = 5;
  TPursuitLaw Law = TPursuitLaw::Pure;
  double NavConstant = kDefaultNavConstant;
  double LeadAngleDeg = 0;
  // The rabbit (0-based, in the order listed) this dog chases while it runs; empty: the nearest.
  std::optional<int> Target;
  friend bool operator==(const TPackDog&, const TPackDog&) = default;
};

struct TPackRabbit {
  TPoint At{kDesignedRabbit.Left, kDesignedRabbit.Top};  // the start's top-left corner
  int32_t Speed = 2;
  TRabbitPath Path = TRabbitPath::North;
  double HeadingDeg = 0;
  double Radius = kDefaultCircleRadius;
  std::optional<TPlanePoint> Centre;
  friend bool operator==(const TPackRabbit&, const TPackRabbit&) = default;
};

struct TPackSettings {
  std::vector<TPackDog> Dogs;
  std::vector<TPackRabbit> Rabbits;
  TStepRounding Rounding = TStepRounding::Truncate;
  bool Hungry = false;
  TPoint HoleAt{kDesignedHole.Left, kDesignedHole.Top};  // the hole's top-left corner
};

// Empty when the pack can run, else why not: no dog or rabbit or more than kMostPackAnimals, an
// assigned rabbit not in the list, a constant outside its range ("dog 2: lead-angle").
std::optional<std::string> PackFault(const TPackSettings& p);

// The lab settings of dog `dog` chasing rabbit `rabbit`: the dog's law and speed, the rabbit's
// path and speed, the pack's rounding and hunger.
TLabSettings PairSettings(const TPackSettings& p, size_t dog, size_t rabbit);
// The designed field with that dog and that rabbit at their starts.
TChaseField PairField(const TPackSettings& p, size_t dog, size_t rabbit);

struct TPackRabbitState {
  TLabState State;  // the rabbit's fields are read: Field.Rabbit, Rabbit, RabbitOrigin, Step
  TLabContext Context;
  TPoint Drawn;                          // the drawn centre after the last step
  TPlanePoint Velocity;                  // pixels a step, at the last step
  std::optional<TChaseOutcome> Outcome;  // set once it is out
  int64_t OutAt = 0;                     // the step it went out at
  int CaughtBy = -1;                     // the dog that caught it, 0-based; -1 if none
};

struct TPackDogState {
  TLabState State;  // the dog's fields are read: Field.Dog, Field.DogCentre, Dog, Carried, ...
  TLabSettings Settings;
  TPlanePoint LeadTurn{1, 0};
  TPoint PreviousCentre;  // the drawn centre before the last step
  int Target = -1;        // the rabbit it chased at the last step (at the start: would chase)
  int Caught = 0;         // rabbits it has caught
};

enum class TPackEnd { Running, AllOut, StepLimit };

class TPackChase {
 public:
  // Needs PackFault(p) empty.
  TPackChase(const TPackSettings& p, int64_t maxSteps);

  void Step();
  void RunToEnd();
  TPackEnd End() const { return end_; }
  int64_t Steps() const { return step_; }
  const std::vector<TPackDogState>& Dogs() const { return dogs_; }
  const std::vector<TPackRabbitState>& Rabbits() const { return rabbits_; }
  const TPackSettings& Settings() const { return pack_; }

 private:
  int PickTarget(size_t dog) const;

  TPackSettings pack_;
  int64_t maxSteps_;
  int64_t step_ = 0;
  std::vector<TPackDogState> dogs_;
  std::vector<TPackRabbitState> rabbits_;
  int running_ = 0;
  TPackEnd end_ = TPackEnd::Running;
};

}  // namespace corvane::lab
