// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The outcome map of a chase of several dogs and rabbits: the chase from every sampled start of
// the first dog, every other animal where the settings put it.

#include <cstdint>

#include "Pack.h"
#include "StartGrid.h"

namespace corvane::lab {

// How the chase from one start of the first dog ends.
enum class TPackMapOutcome : uint8_t {
  AllCaught,  // every rabbit tagged or caught
  SomeSafe,   // every rabbit out, at least one of them safe
  NeverEnds,  // a rabbit still running after maxSteps
};

struct TPackMapCell {
  TPackMapOutcome Outcome = TPackMapOutcome::NeverEnds;
  int32_t Steps = 0;         // steps to the end, or maxSteps
  int8_t Safe = 0;           // rabbits safe
  int8_t CaughtByFirst = 0;  // rabbits the first dog caught
};

struct TPackMap : TStartGrid<TPackMapCell> {
  int64_t ChaseSteps = 0;  // steps run in all
};

// The cell of one start (the first dog's top-left corner at dogAt).
TPackMapCell PackChaseFromStart(const TPackSettings& p, TPoint dogAt, int32_t maxSteps);

// The map over starts (column, row) * step of a width x height field for the first dog, on up to
// `threads` threads (ShareAmongThreads). Needs PackFault(p) empty.
TPackMap ComputePackMap(const TPackSettings& p, int32_t width, int32_t height, int32_t step,
                        int32_t maxSteps, unsigned threads);

}  // namespace corvane::lab
