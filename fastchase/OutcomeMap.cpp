// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeMap.h"

#include "MapLoop.h"

namespace corvane {

// Runs one designed chase for each start of a grid and gathers the verdicts in a TOutcomeMap.
// ComputeOutcomeMap lays out the grid, wraps it in TOutcomeCells and hands that to RunMapLoop,
// whose callbacks write the cells. A cell is either chased, which may take its end from another
// start's record on the shared board, or copied from its mirrored start. CopiedFrom names only a
// cell earlier in row order, so a copy needs that cell's verdict to be in place first.
std::optional<size_t> TDesignedMapChase::CopiedFrom(int32_t column, int32_t row) const {
  const std::optional<TPoint> other = chase_.MirroredStart({column * step_, row * step_});
  if (!other || other->X < 0 || other->Y < 0 || other->X >= width_ || other->Y >= height_ ||
      other->X % step_ != 0 || other->Y % step_ != 0) {
    return std::nullopt;
  }
  const size_t at = static_cast<size_t>(other->Y / step_) * columns_ + other->X / step_;
  if (at >= static_cast<size_t>(row) * columns_ + column) return std::nullopt;
  return at;
}

TChaseVerdict TDesignedMapChase::Follow(int32_t column, int32_t row, bool& chained) {
  const TPoint start{column * step_, row * step_};
  // Without a board there are no records to chain to, so the chase runs alone and chained must
  // still be set for the caller.
  if (!board_) {
    chained = false;
    return chase_.Follow(start, maxSteps_);
  }
  TChainLink link{&*board_};
  const TChaseVerdict verdict = chase_.Follow(start, maxSteps_, &link);
  // The record goes out under this start's own cell once its chase is over, so that chases of
  // other starts can take their end from it.
  board_->Publish(column, row, link.Record);
  chained = link.Chained;
  return verdict;
}

namespace {

// The designed map's cells: each the designed chase's verdict.
class TOutcomeCells final : public TMapCells {
 public:
  TOutcomeCells(TOutcomeMap& map, const TChaseSettings& settings, int32_t maxSteps)
      : map_(map), chase_(settings, map, maxSteps) {}

  int32_t Columns() const override { return map_.Columns; }
  int32_t Rows() const override { return map_.Rows; }
  int32_t RunCells() const override { return chase_.RunCells(); }
  bool Copies() const override { return chase_.Copies(); }
  std::optional<size_t> CopiedFrom(int32_t column, int32_t row) const override {
    return chase_.CopiedFrom(column, row);
  }
  TMapCellCount Chase(int32_t column, int32_t row) override {
    bool chained = false;
    TMapCell& cell = map_.Cells[static_cast<size_t>(row) * map_.Columns + column];
    cell = chase_.Follow(column, row, chained);
    return {cell.Steps, chained ? 1 : 0};
  }
  // A copied cell reports its steps as a chased one does, since the map's total is over cells; its
  // chained count is 0 even if the source was chained.
  TMapCellCount Copy(size_t to, size_t from) override {
    map_.Cells[to] = map_.Cells[from];
    return {map_.Cells[to].Steps, 0};
  }

 private:
  TOutcomeMap& map_;
  TDesignedMapChase chase_;
};

}  // namespace

TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress) {
  TOutcomeMap map;
  // The chase reads the grid's sizes and whether Cells is empty as it is built, so the layout has
  // to come before it.
  LayOutStarts(map, width, height, step);
  TOutcomeCells cells(map, settings, maxSteps);
  const TMapLoopEnd end = RunMapLoop(cells, threads, progress);
  map.Threads = end.Threads;
  map.ChaseSteps = end.Steps;
  map.ChainedCells = end.Chained;
  return map;
}

}  // namespace corvane
