// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ChaseFromStart.h"
#include "FastChase.h"
#include "HeadlessChase.h"
#include "StartGrid.h"

namespace corvane {

// One chase for every sampled dog start on the field, with fixed settings: each cell holds the
// chase's outcome (none for a chase left unended) and its steps to the end, or how far it was
// followed.
using TMapCell = TChaseVerdict;

struct TOutcomeMap : TStartGrid<TMapCell> {
  int64_t ChaseSteps = 0;    // the cells' steps in all
  int32_t Threads = 0;       // the threads that computed it, the calling one included
  int64_t ChainedCells = 0;  // the cells whose end was taken from another start's record
};

// The designed chase of every start of one map's grid, with its two shortcuts across the starts:
// a chase that chains (TChainBoard) takes its end from the record of a start it comes to, and a
// start whose mirrored start (TFastChase::MirroredStart) is an earlier cell has that cell's
// verdict. Every map of the designed rules runs its cells through this (with RunMapLoop), the
// designed map and the lab's map of the designed settings alike.
class TDesignedMapChase {
 public:
  // The grid must outlive this, and every start be followed with the same maxSteps.
  template <typename TCell>
  TDesignedMapChase(const TChaseSettings& settings, const TStartGrid<TCell>& grid, int32_t maxSteps)
      : chase_(settings),
        step_(grid.Step),
        columns_(grid.Columns),
        width_(grid.Width),
        height_(grid.Height),
        maxSteps_(maxSteps) {
    if (chase_.UsesChain() && !grid.Cells.empty()) board_.emplace(grid);
  }

  // A chase that chains mostly comes to starts north of its own, so those are done first; and a
  // row holds enough runs to keep every thread busy on the first rows, whose chases find nothing
  // done to chain to. Otherwise a run is a whole row.
  int32_t RunCells() const { return board_ ? 32 : columns_; }
  bool Copies() const { return chase_.UsesMirror(); }
  // The earlier cell whose verdict this one has by the mirror, if any.
  std::optional<size_t> CopiedFrom(int32_t column, int32_t row) const;
  // The verdict of the start at (column, row); `chained` tells whether it came from another start's
  // record. Safe on several threads at once, for different cells.
  TChaseVerdict Follow(int32_t column, int32_t row, bool& chained);

 private:
  TFastChase chase_;
  std::optional<TChainBoard> board_;
  int32_t step_;
  int32_t columns_;
  int32_t width_;
  int32_t height_;
  int32_t maxSteps_;
};

// The whole map on up to `threads` threads (at least the calling one): a thread the system cannot
// start is done without, and the others share its work. progress(done, total) is called now and
// then from the calling thread, last with done == total.
TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress = {});

}  // namespace corvane
