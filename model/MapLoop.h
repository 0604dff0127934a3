// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one loop over a map's cells that every outcome map runs, the designed rules' and the lab's:
// the cells shared out among threads (ShareAmongThreads), a cell that copies another filled once
// every other is done, progress and cancellation. What a cell holds and how its chase is run is
// the map's own, handed in as a TMapCells.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace corvane {

// What one call of TMapCells gives the loop to count.
struct TMapCellCount {
  int64_t Steps = 0;    // the cell's chase steps
  int64_t Chained = 0;  // 1 when its end was taken from another start's record
};

// The cells of one map on a grid of Columns by Rows, each named by its column and row or by its
// index row * Columns + column. Chase is called for every cell that copies none, from several
// threads at once but once a cell, so it writes its own cell alone; Copy for every cell that
// copies another, after every Chase has returned.
class TMapCells {
 public:
  virtual ~TMapCells() = default;
  virtual int32_t Columns() const = 0;
  virtual int32_t Rows() const = 0;
  // How many cells of a row a thread takes at once (at least 1; a row's worth or more takes the
  // whole row).
  virtual int32_t RunCells() const { return Columns(); }
  // Whether any cell copies another; CopiedFrom is asked only then.
  virtual bool Copies() const { return false; }
  // The earlier cell (an index below this one's) whose result this one has, by a symmetry the
  // map knows; empty for a cell that is chased.
  virtual std::optional<size_t> CopiedFrom(int32_t column, int32_t row) const;
  virtual TMapCellCount Chase(int32_t column, int32_t row) = 0;
  // Gives cell `to` the result of cell `from` (chased, never a copy itself).
  virtual TMapCellCount Copy(size_t to, size_t from);
};

struct TMapLoopEnd {
  int32_t Threads = 0;      // the threads that chased the cells, the calling one included
  int64_t Steps = 0;        // the steps of every cell done, copies included
  int64_t Chained = 0;      // the cells chained
  int64_t CopiedCells = 0;  // the cells copied
  bool Cancelled = false;   // the cancel flag stopped it; some cells were never done
};

// Does every cell on up to `threads` threads (at least the calling one; more than there are runs
// of cells would find nothing to do). Cells are handed out in runs of RunCells() along a row, row
// by row and west to east, so that threads that draw quick runs take more of them. progress(done,
// total) is called now and then from the calling thread, last with done == total once every cell
// is in. cancel, when given, is read between cells: once it is set every thread stops within a
// cell, no copy is made, and progress is not called again once the loop has seen it.
TMapLoopEnd RunMapLoop(TMapCells& cells, unsigned threads,
                       const std::function<void(int64_t, int64_t)>& progress = {},
                       const std::atomic<bool>* cancel = nullptr);

}  // namespace corvane
