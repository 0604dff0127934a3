// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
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

// The whole map on up to `threads` threads (at least the calling one): a thread the system cannot
// start is done without, and the others share its work. progress(done, total) is called now and
// then from the calling thread.
TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress = {});

}  // namespace corvane
