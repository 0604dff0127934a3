// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "StartGrid.h"

namespace corvane {

// What the chases of one map, all with the same settings and step limit, tell each other: for
// every dog start of the map's grid, once its chase is done, what its e-sequence (see
// FollowChase) holds from the start on. A chase whose e comes to another start's initial e
// follows that start's sequence from there on, so it can take its end from that start's record
// (docs/fast-chase-lemmas.md, lemma 14, proves when). The records are published with release and
// read with acquire, so a record once seen is complete; a start not done yet is simply not used,
// and no verdict ever depends on which records happened to be done.
class TChainBoard {
 public:
  // A start's record: a chase not done yet, one whose sequence may not be reused (a vertical step
  // compared coordinates that another time could wrap), one with no near e before the chase's
  // end, or the first step at which e is near (1 or more).
  static constexpr int32_t kPending = 0;
  static constexpr int32_t kUnusable = -1;
  static constexpr int32_t kNeverNear = -2;

  // A record for each start of a grid laid out by LayOutStarts, every one pending.
  template <typename TCell>
  explicit TChainBoard(const TStartGrid<TCell>& grid)
      : width_(grid.Width),
        height_(grid.Height),
        step_(grid.Step),
        columns_(grid.Columns),
        records_(new std::atomic<int32_t>[grid.Cells.size()]) {
    for (size_t i = 0; i != grid.Cells.size(); ++i) {
      records_[i].store(kPending, std::memory_order_relaxed);
    }
  }

  // The record of the start whose dog's top-left corner is (left, top), kPending when there is
  // no such start.
  int32_t RecordAt(int64_t left, int64_t top) const {
    if (left < 0 || top < 0 || left >= width_ || top >= height_) return kPending;
    if (left % step_ != 0 || top % step_ != 0) return kPending;
    return records_[Index(left / step_, top / step_)].load(std::memory_order_acquire);
  }

  void Publish(int32_t column, int32_t row, int32_t record) {
    records_[Index(column, row)].store(record, std::memory_order_release);
  }

 private:
  size_t Index(int64_t column, int64_t row) const {
    return static_cast<size_t>(row * columns_ + column);
  }

  int32_t width_;
  int32_t height_;
  int32_t step_;
  int32_t columns_;
  std::unique_ptr<std::atomic<int32_t>[]> records_;
};

}  // namespace corvane
