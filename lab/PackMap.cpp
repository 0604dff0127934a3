// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackMap.h"

#include <atomic>

#include "ThreadShare.h"

namespace corvane::lab {

// Runs one pack chase for each sampled start of dog 0 and records how it ended. PackChaseFromStart
// moves that dog in its own copy of the settings, which must hold at least one dog, and tallies
// the rabbits once the chase is over. ComputePackMap lays out the grid and lets the threads take
// rows until none are left.
TPackMapCell PackChaseFromStart(const TPackSettings& p, TPoint dogAt, int32_t maxSteps) {
  TPackSettings at = p;
  at.Dogs[0].At = dogAt;
  TPackChase chase(at, maxSteps);
  chase.RunToEnd();
  TPackMapCell cell;
  cell.Steps = static_cast<int32_t>(chase.Steps());
  for (const TPackRabbitState& r : chase.Rabbits()) {
    if (r.Outcome == TChaseOutcome::coSafe) ++cell.Safe;
    if (r.CaughtBy == 0) ++cell.CaughtByFirst;
  }
  if (chase.End() == TPackEnd::AllOut) {
    cell.Outcome = cell.Safe > 0 ? TPackMapOutcome::SomeSafe : TPackMapOutcome::AllCaught;
  }
  return cell;
}

TPackMap ComputePackMap(const TPackSettings& p, int32_t width, int32_t height, int32_t step,
                        int32_t maxSteps, unsigned threads) {
  TPackMap map;
  LayOutStarts(map, width, height, step);
  std::atomic<int32_t> nextRow{0};
  std::atomic<int64_t> steps{0};
  // Rows are handed out one at a time; each cell is written by the one thread that took its row.
  ShareAmongThreads(threads, [&](bool) {
    int64_t mine = 0;
    // The post-increment hands each row number out once; a thread leaves on drawing a number past
    // the last row.
    for (int32_t row = nextRow++; row < map.Rows; row = nextRow++) {
      for (int32_t column = 0; column < map.Columns; ++column) {
        const TPoint at{column * map.Step, row * map.Step};
        TPackMapCell& cell = map.Cells[static_cast<size_t>(row) * map.Columns + column];
        cell = PackChaseFromStart(p, at, maxSteps);
        mine += cell.Steps;
      }
    }
    steps += mine;
  });
  map.ChaseSteps = steps;
  return map;
}

}  // namespace corvane::lab
