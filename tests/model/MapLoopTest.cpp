// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one map loop: every cell chased or copied exactly once, a copy made from a chased cell once
// every chase is in, the counts summed, progress ending at the whole, and a cancel honoured.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "MapLoop.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

// Cells that record what the loop asked of them. Cell i's chase "takes" i + 1 steps; every
// copyEvery-th cell (when set) copies the cell before it, so that a run of copies ends at a
// chased cell only through the loop's resolving of copies of copies.
class TRecordingCells final : public TMapCells {
 public:
  TRecordingCells(int32_t columns, int32_t rows, int32_t runCells, int32_t copyEvery)
      : Chased(static_cast<size_t>(columns) * rows),
        Copied(Chased.size()),
        columns_(columns),
        rows_(rows),
        runCells_(runCells),
        copyEvery_(copyEvery) {}

  int32_t Columns() const override { return columns_; }
  int32_t Rows() const override { return rows_; }
  int32_t RunCells() const override { return runCells_; }
  bool Copies() const override { return copyEvery_ != 0; }
  std::optional<size_t> CopiedFrom(int32_t column, int32_t row) const override {
    const size_t cell = Index(column, row);
    if (copyEvery_ == 0 || cell % copyEvery_ == 0) return std::nullopt;
    return cell - 1;
  }
  TMapCellCount Chase(int32_t column, int32_t row) override {
    const size_t cell = Index(column, row);
    Chased[cell].fetch_add(1);
    if (CopiesMade.load() != 0) ChasedAfterACopy = true;
    if (Cancel != nullptr && ChasesDone.fetch_add(1) + 1 == CancelAfter) {
      Cancel->store(true);
      ChasesWhenCancelled.store(ChasesDone.load());
    }
    return {static_cast<int64_t>(cell) + 1, cell % 3 == 0 ? 1 : 0};
  }
  TMapCellCount Copy(size_t to, size_t from) override {
    CopiesMade.fetch_add(1);
    Copied[to].fetch_add(1);
    if (Chased[from].load() != 1 || CopiedFrom(Column(from), Row(from))) BadSource = true;
    return {static_cast<int64_t>(from) + 1, 0};
  }

  size_t Index(int32_t column, int32_t row) const {
    return static_cast<size_t>(row) * columns_ + column;
  }
  int32_t Column(size_t cell) const { return static_cast<int32_t>(cell % columns_); }
  int32_t Row(size_t cell) const { return static_cast<int32_t>(cell / columns_); }
  // The chased cell whose result cell i has.
  size_t SourceOf(size_t cell) const {
    while (CopiedFrom(Column(cell), Row(cell))) --cell;
    return cell;
  }

  // What the loop asked: how many times each cell was chased and copied, how many copies were
  // made, and whether the order or a source was ever wrong.
  std::vector<std::atomic<int>> Chased;
  std::vector<std::atomic<int>> Copied;
  std::atomic<int64_t> CopiesMade{0};
  std::atomic<bool> ChasedAfterACopy{false};
  std::atomic<bool> BadSource{false};
  // When set, the chase that makes CancelAfter chases in all sets *Cancel.
  std::atomic<bool>* Cancel = nullptr;
  int64_t CancelAfter = 0;
  std::atomic<int64_t> ChasesDone{0};
  // The chases counted once the cancel is set: others may run between the count that reaches
  // CancelAfter and the store (a thread can be preempted there, as under an emulator).
  std::atomic<int64_t> ChasesWhenCancelled{0};

 private:
  int32_t columns_;
  int32_t rows_;
  int32_t runCells_;
  int32_t copyEvery_;
};

struct TLoopRow : TNamedCase {
  int32_t Columns;
  int32_t Rows;
  int32_t RunCells;
  unsigned Threads;
  int32_t CopyEvery;  // 0: no copies
};

class MapLoopTest : public ::testing::TestWithParam<TLoopRow> {};

TEST_P(MapLoopTest, DoesEveryCellOnceAndCopiesFromChasedCells) {
  const TLoopRow& c = GetParam();
  TRecordingCells cells(c.Columns, c.Rows, c.RunCells, c.CopyEvery);
  int64_t last = -1;
  int64_t whole = -1;
  const TMapLoopEnd end = RunMapLoop(cells, c.Threads, [&](int64_t done, int64_t total) {
    EXPECT_GE(done, last);
    last = done;
    whole = total;
  });
  int64_t steps = 0;
  int64_t chained = 0;
  int64_t copies = 0;
  for (size_t i = 0; i < cells.Chased.size(); ++i) {
    const std::optional<size_t> from = cells.CopiedFrom(cells.Column(i), cells.Row(i));
    ASSERT_EQ(cells.Chased[i].load(), from ? 0 : 1) << "cell " << i;
    ASSERT_EQ(cells.Copied[i].load(), from ? 1 : 0) << "cell " << i;
    steps += static_cast<int64_t>(cells.SourceOf(i)) + 1;
    chained += !from && i % 3 == 0 ? 1 : 0;
    copies += from ? 1 : 0;
  }
  EXPECT_FALSE(cells.BadSource) << "a copy was made from a cell not chased, or from a copy";
  EXPECT_FALSE(cells.ChasedAfterACopy) << "a copy was made before every chase was in";
  EXPECT_EQ(end.Steps, steps);
  EXPECT_EQ(end.Chained, chained);
  EXPECT_EQ(end.CopiedCells, copies);
  EXPECT_FALSE(end.Cancelled);
  EXPECT_EQ(whole, int64_t{c.Columns} * c.Rows);
  EXPECT_EQ(last, whole);
  EXPECT_GE(end.Threads, 1);
  // More threads than runs of cells would find nothing to do.
  const int64_t runs = int64_t{(c.Columns + c.RunCells - 1) / c.RunCells} * c.Rows;
  EXPECT_LE(end.Threads, std::max<int64_t>(std::min<int64_t>(c.Threads, runs), 1));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, MapLoopTest,
    ::testing::Values(TLoopRow{{"whole rows on one thread"}, 40, 36, 40, 1, 0},
                      TLoopRow{{"runs shorter than a row on many threads"}, 100, 30, 32, 7, 0},
                      TLoopRow{{"a run longer than the row takes the row"}, 10, 50, 64, 4, 0},
                      TLoopRow{{"every other cell a copy"}, 64, 20, 16, 6, 2},
                      TLoopRow{{"copies of copies reach the chased cell"}, 50, 20, 50, 5, 7},
                      TLoopRow{{"fewer runs than threads"}, 3, 2, 3, 16, 0},
                      TLoopRow{{"an empty grid"}, 0, 0, 1, 4, 0}),
    ByName());

int64_t ChasedCells(const TRecordingCells& cells) {
  int64_t chased = 0;
  for (const std::atomic<int>& c : cells.Chased) chased += c.load();
  return chased;
}

// A cancel set by a chase while the loop runs stops every thread within a cell of the moment it
// is set (each may finish the one it began) and makes no copy.
TEST(MapLoop, CancelStopsEveryThreadWithinACellAndMakesNoCopy) {
  constexpr unsigned kThreads = 4;
  TRecordingCells cells(200, 200, 8, 2);
  std::atomic<bool> cancel{false};
  cells.Cancel = &cancel;
  cells.CancelAfter = 100;
  const TMapLoopEnd end = RunMapLoop(cells, kThreads, {}, &cancel);
  EXPECT_TRUE(end.Cancelled);
  EXPECT_EQ(cells.CopiesMade.load(), 0);
  EXPECT_EQ(end.CopiedCells, 0);
  EXPECT_GE(ChasedCells(cells), cells.CancelAfter);
  EXPECT_LE(ChasedCells(cells), cells.ChasesWhenCancelled.load() + kThreads);
}

// Once the loop has seen the cancel, progress is not called again, the whole included.
TEST(MapLoop, NoProgressAfterTheCancel) {
  TRecordingCells cells(64, 10, 8, 0);
  std::atomic<bool> cancel{false};
  int calls = 0;
  const TMapLoopEnd end = RunMapLoop(
      cells, 1,
      [&](int64_t, int64_t) {
        ++calls;
        cancel = true;
      },
      &cancel);
  EXPECT_TRUE(end.Cancelled);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ChasedCells(cells), 8) << "one run of cells, then the cancel";
}

}  // namespace
}  // namespace corvane
