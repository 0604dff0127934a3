// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "HeadlessChase.h"

namespace corvane {

// One chase for every sampled dog start on the field, with fixed settings.
enum class TMapOutcome : uint8_t { Tagged, Caught, Safe, NeverEnds };

struct TMapCell {
  TMapOutcome Outcome = TMapOutcome::NeverEnds;
  int32_t Steps = 0;  // steps to the end; for NeverEnds, how far it was followed
};

struct TOutcomeMap {
  int32_t Width = 0;  // field pixels across, and down
  int32_t Height = 0;
  int32_t Step = 1;  // every Step-th start on each axis; cell (i, j) is the start (i, j) * Step
  int32_t Columns = 0;
  int32_t Rows = 0;
  std::vector<TMapCell> Cells;  // row by row
  int64_t ChaseSteps = 0;       // steps run in all

  const TMapCell& At(int32_t column, int32_t row) const { return Cells[row * Columns + column]; }
};

// The end of one chase from the dog start (left, top) on the designed field. A chase whose state
// comes back to what it was one or two steps before runs for ever (the speeds are fixed, so it
// repeats), and one still running after maxSteps is taken to.
TMapCell ChaseFromStart(const TChaseSettings& settings, TPoint dogAt, int32_t maxSteps);

// The whole map on `threads` threads; progress(done, total) is called now and then from one of
// them.
TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress = {});

}  // namespace corvane
