// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeMap.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "ThreadShare.h"

namespace corvane {

TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress) {
  TOutcomeMap map;
  LayOutStarts(map, width, height, step);
  const int64_t total = static_cast<int64_t>(map.Cells.size());
  const TFastChase chase(settings);
  std::optional<TChainBoard> board;
  if (chase.UsesChain() && total > 0) {
    board.emplace(map);
  }
  // A cell whose mirrored start (TFastChase::MirroredStart) is a cell before it takes that cell's
  // verdict once all the others are done. Settings with no mirror leave the table empty, so that
  // their maps pay nothing for it before the threads start.
  std::vector<std::pair<size_t, size_t>> mirrored;  // (cell, the cell it takes its verdict from)
  const auto mirrorOf = [&](int32_t column, int32_t row) -> std::optional<size_t> {
    const std::optional<TPoint> other = chase.MirroredStart({column * map.Step, row * map.Step});
    if (!other || other->X < 0 || other->Y < 0 || other->X >= map.Width || other->Y >= map.Height ||
        other->X % map.Step != 0 || other->Y % map.Step != 0) {
      return std::nullopt;
    }
    const size_t at = static_cast<size_t>(other->Y / map.Step) * map.Columns + other->X / map.Step;
    if (at >= static_cast<size_t>(row) * map.Columns + column) return std::nullopt;
    return at;
  };
  std::vector<bool> copies(chase.UsesMirror() ? map.Cells.size() : 0, false);
  for (int32_t row = 0; row < map.Rows && chase.UsesMirror(); ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      if (const std::optional<size_t> from = mirrorOf(column, row)) {
        const size_t cell = static_cast<size_t>(row) * map.Columns + column;
        mirrored.emplace_back(cell, *from);
        copies[cell] = true;
      }
    }
  }
  // Work is handed out in runs of a row's cells, row by row and west to east, so that threads
  // that draw quick runs take more of them. A chase that chains (TChainBoard) mostly comes to
  // starts north of its own, so those are done first; and there a row holds enough runs to keep
  // every thread busy on the first rows, whose chases find nothing done to chain to. Otherwise a
  // run is a whole row.
  const int32_t runCells = board ? 32 : std::max(map.Columns, 1);
  const int32_t runsPerRow = (map.Columns + runCells - 1) / runCells;
  const int64_t runs = int64_t{runsPerRow} * map.Rows;
  std::atomic<int64_t> nextRun{0};
  std::atomic<int64_t> done{0};
  std::atomic<int64_t> steps{0};
  std::atomic<int64_t> chained{0};
  const auto work = [&](bool reports) {
    int64_t mine = 0;
    int64_t mineChained = 0;
    for (int64_t run; (run = nextRun.fetch_add(1)) < runs;) {
      const auto row = static_cast<int32_t>(run / runsPerRow);
      const int32_t first = static_cast<int32_t>(run % runsPerRow) * runCells;
      const int32_t end = std::min(first + runCells, map.Columns);
      for (int32_t column = first; column < end; ++column) {
        if (!copies.empty() && copies[static_cast<size_t>(row) * map.Columns + column]) continue;
        TMapCell& cell = map.Cells[static_cast<size_t>(row) * map.Columns + column];
        const TPoint start{column * map.Step, row * map.Step};
        if (board) {
          TChainLink link{&*board};
          cell = chase.Follow(start, maxSteps, &link);
          board->Publish(column, row, link.Record);
          mineChained += link.Chained ? 1 : 0;
        } else {
          cell = chase.Follow(start, maxSteps);
        }
        mine += cell.Steps;
      }
      const int64_t now = done.fetch_add(end - first) + (end - first);
      if (reports && progress) progress(now, total);
    }
    steps.fetch_add(mine);
    chained.fetch_add(mineChained);
  };
  // More threads than runs would find nothing to do.
  map.Threads = ShareAmongThreads(
      static_cast<unsigned>(std::max<int64_t>(std::min<int64_t>(threads, runs), 1)), work);
  int64_t copiedSteps = 0;
  for (const auto& [cell, from] : mirrored) {
    map.Cells[cell] = map.Cells[from];
    copiedSteps += map.Cells[cell].Steps;
  }
  map.ChaseSteps = steps.load() + copiedSteps;
  map.ChainedCells = chained.load();
  return map;
}

}  // namespace corvane
