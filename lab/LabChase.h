// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One chase of the lab, step by step. The designed configuration (IsDesigned) runs ChaseStep and
// EndOfStep themselves (off the designed field with the hole's safe test below); every other
// configuration follows the same order: the rabbit moves, the dog picks its heading from the
// positions after the rabbit's move and steps DogSpeed pixels along it, then the end tests run.
//
// End tests. Truncate and Round use the designed tests on whole pixels (the rounded distance
// between the centres). Carry and Exact use the same thresholds on the real distance. A hungry dog
// given a capture distance (TLabSettings::CaptureDistance) catches within it instead. A rabbit on
// North on the designed field is safe by the designed test of its box against the hole's; on any
// other path or field it is safe when its centre comes within the hole's half-height of the
// hole's centre (a hole off its path never makes it safe; SafeByDesignedLine).
//
// The rabbit. On North it moves in whole pixels as designed. On Line and Circle its exact centre
// is a function of the step number (no drift accumulates), and it is drawn, and tested under
// Truncate, Round and Carry, at the nearest whole pixel.

#include <cstdint>
#include <optional>
#include <vector>

#include "ChaseRules.h"
#include "CycleWatch.h"
#include "LabSettings.h"
#include "PursuitCurve.h"
#include "RabbitPath.h"

namespace corvane::lab {

// Everything one step reads and writes. Two states that compare equal step to equal states, so a
// chase whose state repeats (Step aside) runs round that cycle for ever.
struct TLabState {
  TChaseField Field;         // whole-pixel bounds; Field.DogCentre is the dog's drawn centre
  TPlanePoint Dog;           // the dog's exact centre (Carry, Exact); its drawn centre otherwise
  TPlanePoint Rabbit;        // the rabbit's exact centre
  TPlanePoint RabbitOrigin;  // the rabbit's start centre, from which its path is measured
  TPlanePoint Carried;     // Carry: what truncation has dropped from the steps and not yet carried
  double Heading = 0;      // ProNav: the dog's heading, radians from +X toward +Y (screen)
  double LineOfSight = 0;  // ProNav: the line of sight's angle at the last step, same measure
  TPlanePoint SightVector{1, 0};  // ProNav: the last step's line of sight, rabbit less dog
  int64_t Step = 0;               // steps run so far
  friend bool operator==(const TLabState& a, const TLabState& b);
};

// Whether two states step alike: equal in everything but the step count. On North and Line the
// rabbit's place depends on the step count only through Rabbit, which is compared.
bool SameMotion(const TLabState& a, const TLabState& b);

// The start: the field as given (the dog where its bounds put it), no step run yet.
TLabState BeginLabChase(const TLabSettings& s, const TChaseField& start);

// One step and what it hands back for drawing and the end tests.
struct TLabStep {
  TLabState State;           // after the step
  TPoint RabbitCentre;       // drawn, whole pixels
  TPoint PreviousDogCentre;  // drawn centre before the step, where its trail mark goes
  double ExactDistance = 0;  // between the exact centres
  int32_t Distance = 0;      // between the drawn centres, rounded as RoundedDistance does
  std::optional<TChaseOutcome> Outcome;  // set when this step's end tests end the chase
};

TLabStep LabStep(const TLabState& state, const TLabSettings& s);

// The same step in place, for loops that run many: a chase's fixed parts worked out once
// (MakeLabContext from its start), and the state advanced where it lies. A context serves one
// chase at a time: AdvanceLab keeps in it the circling rabbit's place at the next step (what it
// keeps never changes a step's result, only its cost).
// The dog's part of a step under one law (LawStep.h, made from the law's entry in the table of
// choices): it heads toward the rabbit drawn at rabbitCentre (exactly at rabbitExact, moving at
// velocity) and runs DogSpeed pixels by the rounding, writing only the dog's fields.
using TDogAdvance = void (*)(TLabState& dog, const TLabSettings& s, TPlanePoint leadTurn,
                             TPoint rabbitCentre, TPlanePoint rabbitExact, TPlanePoint velocity);

struct TLabContext {
  TLabSettings Settings;
  TDogAdvance AdvanceDog = nullptr;  // the law's, from its entry in the table of choices
  bool Designed = true;
  bool DesignedSafety = true;  // SafeByDesignedLine: the designed field's rabbit and hole
  TRabbitMotion Motion;
  TCircleSteps Circle;         // Circle: the rabbit at whole steps, a step ahead
  TPlanePoint LeadTurn{1, 0};  // Lead: the cosine and sine of the lead angle
};
TLabContext MakeLabContext(const TLabSettings& s, const TLabState& start);

struct TLabStepReport {
  TPoint RabbitCentre;
  TPoint PreviousDogCentre;
  double ExactDistance = 0;
  int32_t Distance = 0;
  std::optional<TChaseOutcome> Outcome;
};
TLabStepReport AdvanceLab(TLabState& state, TLabContext& context);
// LabStep with a context kept across the chase's steps, for a loop that runs a whole chase one
// recorded step at a time: LabStep(state, settings) works its context out again every step.
TLabStep LabStep(const TLabState& state, TLabContext& context);

// Why a recorded chase stopped.
enum class TLabEnd {
  Running,    // not ended yet (more steps may be computed)
  Outcome,    // an end test ended it
  Cycle,      // its state repeated: it would run round the cycle for ever
  StepLimit,  // maxSteps steps ran without an end
};

// A chase recorded as it is computed, to be run forward one step at a time and scrubbed: At(k)
// computes forward only as far as step k and never recomputes a step it has. Step 0 is the
// start (its Outcome is empty, its distance the start's). Every step is kept, about 250 bytes a
// step, so maxSteps bounds the memory too (a loop that only runs forward wants AdvanceLab
// instead). A chase locked in a cycle ends at its cycle step (CycleWatch.h): the steps its watch
// ran past that step before it saw the repeat are dropped then, so Steps() goes back once, at the
// step where the chase ends as a cycle.
class TLabChase {
 public:
  TLabChase(const TLabSettings& settings, const TChaseField& start, int64_t maxSteps);

  // Step k after the start; a k past the end gives the last step.
  const TLabStep& At(int64_t k);
  // Computes the next step unless the chase has ended; returns the last step.
  const TLabStep& Step();
  // Computes every step to the end.
  const TLabStep& RunToEnd();

  bool Ended() const { return end_ != TLabEnd::Running; }
  TLabEnd EndReason() const { return end_; }
  std::optional<TChaseOutcome> Outcome() const;
  // The steps computed so far (At(0) .. At(Steps()) are recorded).
  int64_t Steps() const { return static_cast<int64_t>(steps_.size()) - 1; }
  // The cycle step (the first whose state repeats an earlier one) and that earlier step; empty
  // unless the chase ended as a cycle.
  std::optional<int64_t> CycleStart() const { return cycleStart_; }
  std::optional<int64_t> CycleRepeats() const { return cycleRepeats_; }
  // The dog's mean step length over the steps computed so far (0 before the first), measured
  // between its exact centres: what Truncate cuts off a step shows as a mean below its speed.
  double MeanStepLength() const;

  const TLabSettings& Settings() const { return settings_; }
  int64_t MaxSteps() const { return maxSteps_; }

 private:
  TLabSettings settings_;
  TLabContext context_;
  int64_t maxSteps_;
  std::vector<TLabStep> steps_;
  std::optional<TCycleWatch<TLabState, bool (*)(const TLabState&, const TLabState&)>> watch_;
  TLabEnd end_ = TLabEnd::Running;
  std::optional<int64_t> cycleStart_;
  std::optional<int64_t> cycleRepeats_;
  double pathLength_ = 0;
};

}  // namespace corvane::lab
