// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapLoop.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "ThreadShare.h"

namespace corvane {

// Fills a map in two passes, each sharing its work among threads through an atomic counter that
// gives every run of cells to one thread. CopiesOf first settles, on the calling thread, which
// cells are copies; the chase pass skips those, and the copy pass fills them from chased cells.
// ShareAmongThreads returns only when its threads have finished, so the copies read complete
// results and the totals can be read at the end. Both passes share one stop latch.
std::optional<size_t> TMapCells::CopiedFrom(int32_t, int32_t) const {
  return std::nullopt;
}

// Writes no cell and counts nothing, so a map whose Copies() is true has to override it.
TMapCellCount TMapCells::Copy(size_t, size_t) {
  return {};
}

namespace {

constexpr size_t kChased = std::numeric_limits<size_t>::max();

// The copies in the order of their cells, each from a chased cell: a cell whose source copies a
// third takes that one's source. Empty when the cells copy none, so that such maps pay nothing
// for it before the threads start.
std::vector<std::pair<size_t, size_t>> CopiesOf(const TMapCells& cells, std::vector<bool>& copied) {
  std::vector<std::pair<size_t, size_t>> copies;
  if (!cells.Copies()) return copies;
  const int32_t columns = cells.Columns();
  const size_t total = static_cast<size_t>(columns) * cells.Rows();
  std::vector<size_t> source(total, kChased);
  copied.assign(total, false);
  for (int32_t row = 0; row < cells.Rows(); ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      const size_t cell = static_cast<size_t>(row) * columns + column;
      const std::optional<size_t> from = cells.CopiedFrom(column, row);
      // A source at or after this cell is ignored and the cell is chased, since the scan has
      // settled only the sources of earlier cells.
      if (!from || *from >= cell) continue;
      // If cell 3 copies 1 and cell 5 copies 3, source[3] is already 1, so cell 5 takes 1 too and
      // no copy waits on another.
      source[cell] = source[*from] == kChased ? *from : source[*from];
      copies.emplace_back(cell, source[cell]);
      copied[cell] = true;
    }
  }
  return copies;
}

}  // namespace

TMapLoopEnd RunMapLoop(TMapCells& cells, unsigned threads,
                       const std::function<void(int64_t, int64_t)>& progress,
                       const std::atomic<bool>* cancel) {
  TMapLoopEnd end;
  const int32_t columns = cells.Columns();
  const int32_t rows = cells.Rows();
  const int64_t total = int64_t{columns} * rows;
  std::vector<bool> copied;
  const std::vector<std::pair<size_t, size_t>> copies = CopiesOf(cells, copied);
  // With no columns the upper bound is still 1, which keeps the clamp valid; there are then 0 runs
  // and the division by runsPerRow is never reached. Ten columns in runs of 4 give 3 runs, the
  // last of 2 cells.
  const int32_t runCells = std::clamp(cells.RunCells(), 1, std::max(columns, 1));
  const int32_t runsPerRow = (columns + runCells - 1) / runCells;
  const int64_t runs = int64_t{runsPerRow} * rows;
  std::atomic<int64_t> nextRun{0};
  std::atomic<int64_t> done{0};
  std::atomic<int64_t> steps{0};
  std::atomic<int64_t> chained{0};
  std::atomic<bool> stopped{false};
  // Latches the caller's flag: once one thread has seen it set, all stop, even if the caller
  // clears it again.
  const auto cancelled = [&] {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
      stopped.store(true, std::memory_order_relaxed);
    }
    return stopped.load(std::memory_order_relaxed);
  };
  const auto work = [&](bool reports) {
    TMapCellCount mine;
    for (int64_t run; !cancelled() && (run = nextRun.fetch_add(1)) < runs;) {
      const auto row = static_cast<int32_t>(run / runsPerRow);
      const int32_t first = static_cast<int32_t>(run % runsPerRow) * runCells;
      const int32_t last = std::min(first + runCells, columns);
      for (int32_t column = first; column < last; ++column) {
        if (!copied.empty() && copied[static_cast<size_t>(row) * columns + column]) continue;
        if (cancelled()) break;
        const TMapCellCount cell = cells.Chase(column, row);
        mine.Steps += cell.Steps;
        mine.Chained += cell.Chained;
      }
      // Adds the run's full width, cells skipped as copies or by a cancel included, so progress is
      // reported only while not cancelled.
      const int64_t now = done.fetch_add(last - first) + (last - first);
      if (reports && progress && !cancelled()) progress(now, total);
    }
    steps.fetch_add(mine.Steps);
    chained.fetch_add(mine.Chained);
  };
  end.Threads = ShareAmongThreads(
      static_cast<unsigned>(std::max<int64_t>(std::min<int64_t>(threads, runs), 1)), work);
  // The copies, once every cell they copy is in; they are counted in `done` above already.
  if (!copies.empty() && !cancelled()) {
    constexpr size_t kCopiesARun = 256;
    // Rounded up: 600 copies make 3 runs, the last covering 512 to 599.
    const size_t copyRuns = (copies.size() + kCopiesARun - 1) / kCopiesARun;
    std::atomic<size_t> nextCopies{0};
    const auto copy = [&](bool) {
      TMapCellCount mine;
      for (size_t run; !cancelled() && (run = nextCopies.fetch_add(1)) < copyRuns;) {
        const size_t last = std::min(copies.size(), (run + 1) * kCopiesARun);
        for (size_t i = run * kCopiesARun; i < last; ++i) {
          const TMapCellCount cell = cells.Copy(copies[i].first, copies[i].second);
          mine.Steps += cell.Steps;
          mine.Chained += cell.Chained;
        }
      }
      steps.fetch_add(mine.Steps);
      chained.fetch_add(mine.Chained);
    };
    ShareAmongThreads(static_cast<unsigned>(std::clamp<size_t>(threads, 1, copyRuns)), copy);
    end.CopiedCells = static_cast<int64_t>(copies.size());
  }
  // Reads the latch, not the caller's flag, so a cancel raised after the last check leaves the
  // finished map reported as complete.
  end.Cancelled = stopped.load();
  // The last run may finish on another thread: the whole is reported once all have.
  if (progress && !end.Cancelled) progress(total, total);
  end.Steps = steps.load();
  end.Chained = chained.load();
  return end;
}

}  // namespace corvane
