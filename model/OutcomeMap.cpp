// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeMap.h"

#include <algorithm>
#include <atomic>

#include "ThreadShare.h"

namespace corvane {

TMapCell ChaseFromStart(const TChaseSettings& s, TPoint dogAt, int32_t maxSteps) {
  TChaseField f = FieldAtStart(dogAt);
  // The state a step reads is the dog's centre and the rabbit's top. A step that ends the chase
  // cannot bring back an earlier state (that state's own end tests failed), so once a state
  // repeats the chase runs for ever and is followed no further.
  struct TState {
    TPoint Dog;
    int32_t RabbitTop;
    bool operator==(const TState&) const = default;
  };
  TState last{ShapeCentre(f.Dog), f.Rabbit.Top};
  TState oneBefore{};
  const TChaseEnd end =
      RunChase(f, s, maxSteps, [&](int64_t step, const TChaseStepResult&, const TChaseField& now) {
        const TState state{now.DogCentre, now.Rabbit.Top};
        const bool repeats = state == last || (step >= 2 && state == oneBefore);
        oneBefore = last;
        last = state;
        return !repeats;
      });
  return {end.Outcome, static_cast<int32_t>(end.Steps)};
}

TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress) {
  TOutcomeMap map;
  LayOutStarts(map, width, height, step);
  const int64_t total = static_cast<int64_t>(map.Cells.size());
  // Rows are handed out one at a time, so threads that draw quick rows take more of them.
  std::atomic<int32_t> nextRow{0};
  std::atomic<int64_t> done{0};
  std::atomic<int64_t> steps{0};
  const TFastChase chase(settings);
  const auto work = [&](bool reports) {
    int64_t mine = 0;
    for (int32_t row; (row = nextRow.fetch_add(1)) < map.Rows;) {
      for (int32_t column = 0; column < map.Columns; ++column) {
        TMapCell& cell = map.Cells[static_cast<size_t>(row) * map.Columns + column];
        cell = chase.Follow({column * map.Step, row * map.Step}, maxSteps);
        mine += cell.Steps;
      }
      const int64_t now = done.fetch_add(map.Columns) + map.Columns;
      if (reports && progress) progress(now, total);
    }
    steps.fetch_add(mine);
  };
  // More threads than rows would find nothing to do.
  map.Threads =
      ShareAmongThreads(std::max(std::min(threads, static_cast<unsigned>(map.Rows)), 1u), work);
  map.ChaseSteps = steps.load();
  return map;
}

}  // namespace corvane
