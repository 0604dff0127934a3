// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane {

// The dog starts a map samples, one cell each: every Step-th start on each axis of a field of
// Width by Height pixels, cell (i, j) being the start (i, j) * Step, row by row. Shared by the
// designed outcome map and the lab's, which differ only in what a cell holds.
template <typename TCell>
struct TStartGrid {
  int32_t Width = 0;  // field pixels across, and down
  int32_t Height = 0;
  int32_t Step = 1;
  int32_t Columns = 0;
  int32_t Rows = 0;
  std::vector<TCell> Cells;  // row by row

  const TCell& At(int32_t column, int32_t row) const {
    return Cells[static_cast<size_t>(row) * Columns + column];
  }
};

// Lays the grid out with every cell default: a negative extent has no starts, a step below 1 is
// 1, and the counts are rounded up in 64 bits, so that a step near 2^31 still gives the one start
// at 0,0.
template <typename TGrid>
void LayOutStarts(TGrid& grid, int32_t width, int32_t height, int32_t step) {
  grid.Width = std::max(width, 0);
  grid.Height = std::max(height, 0);
  grid.Step = std::max(step, 1);
  const auto cellsAcross = [&grid](int32_t extent) {
    return static_cast<int32_t>((int64_t{extent} + grid.Step - 1) / grid.Step);
  };
  grid.Columns = cellsAcross(grid.Width);
  grid.Rows = cellsAcross(grid.Height);
  grid.Cells.assign(static_cast<size_t>(grid.Columns) * grid.Rows, {});
}

}  // namespace corvane
