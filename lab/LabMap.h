// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The outcome map of any lab settings: a discrete chase from every sampled dog start, each
// beside the continuous chase's outcome from the same start.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ChaseRules.h"
#include "Continuous.h"
#include "LabSettings.h"
#include "OutcomeMap.h"
#include "StartGrid.h"

namespace corvane::lab {

// How a discrete chase of the map ends.
enum class TMapOutcome : uint8_t { Tagged, Caught, Safe, NeverEnds };

// The map's outcome of a chase that ended (or none).
TMapOutcome MapOutcomeOf(std::optional<TChaseOutcome> outcome);

struct TLabMapCell {
  TMapOutcome Outcome = TMapOutcome::NeverEnds;  // the discrete chase's
  int32_t Steps = 0;  // steps to the end; for NeverEnds, how far it was followed
  TContinuousOutcome Continuous = TContinuousOutcome::NeverEnds;
};

// Whether the discrete and the continuous chase end differently (a tag or a catch against a
// capture agree).
bool Differs(const TLabMapCell& cell);

struct TLabMap : TStartGrid<TLabMapCell> {
  int64_t ChaseSteps = 0;      // discrete steps run in all
  int64_t DifferingCells = 0;  // cells where Differs holds
  // Of the designed settings on the designed field, the cells whose discrete end was taken from
  // another start's record (the chain), and those that took another cell's by the mirror.
  int64_t ChainedCells = 0;
  int64_t CopiedCells = 0;
  bool Cancelled = false;  // the cancel flag stopped it; the cells are incomplete
};

// The runner's lab map follows each chase up to this many steps unless asked for more: a chase
// still going then (a carried dog swinging about its rabbit for ever, a hole off the rabbit's
// path) is shown as never ending. The field's scale sets it: both animals start on the field, so
// a continuous dog that gains at least a pixel a step on its rabbit catches it within the field's
// diagonal (860 px), and a rabbit that runs at least a pixel a step reaches a hole on the field
// within its height. It keeps the whole field's map of any settings within two seconds (the lab
// map benchmark), where the Lab's limit (4000 steps over every second start) would take four
// times its work. The designed rules' map keeps its own limit.
inline constexpr int32_t kLabMapDefaultSteps = 1000;
static_assert(int64_t{kLabMapDefaultSteps} * kLabMapDefaultSteps >=
                  int64_t{kFieldWidth} * kFieldWidth + int64_t{kFieldHeight} * kFieldHeight,
              "the default limit covers a chase across the field's diagonal");

// The continuous chase of a cell (ContinuousMapOutcome) is followed up to twice the discrete
// chase's steps plus kMapContinuousSlack before it counts as never ending.
inline constexpr double kMapContinuousSlack = 100;
// A fixed RK4 step for callers that want one chase's continuous outcome on the map's terms
// through ContinuousOutcome; the map itself integrates adaptively.
inline constexpr double kMapIntegrationStep = 1;

// The map over starts (column, row) * step placed as the dog's top-left corner on `field` (the
// dog's place in it is ignored), on up to `threads` threads (at least the calling one; a thread
// the system cannot start is done without). progress(done, total) is called now and then from the
// calling thread, last with done == total once every cell is in; cancel, when given,
// is read between chases and stops the map soon after it is set (the result is then marked
// Cancelled).
TLabMap ComputeLabMap(const TLabSettings& s, const TChaseField& field, int32_t width,
                      int32_t height, int32_t step, int32_t maxSteps, unsigned threads,
                      const std::function<void(int64_t, int64_t)>& progress = {},
                      const std::atomic<bool>* cancel = nullptr);

// One cell: the discrete chase from dogAt (its top-left corner) to its end, cycle or maxSteps,
// and the continuous outcome from the same start.
TLabMapCell LabChaseFromStart(const TLabSettings& s, const TChaseField& field, TPoint dogAt,
                              int32_t maxSteps);

}  // namespace corvane::lab
