// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabMap.h"

#include <algorithm>
#include <cstdlib>

#include "CycleWatch.h"
#include "FastChase.h"
#include "LabChase.h"
#include "ThreadShare.h"

namespace corvane::lab {
namespace {

bool IsDesignedField(const TChaseField& f) {
  return f.Rabbit == kDesignedRabbit && f.Hole == kDesignedHole &&
         f.Dog.Width == kDesignedDog.Width && f.Dog.Height == kDesignedDog.Height;
}

}  // namespace

TMapOutcome MapOutcomeOf(std::optional<TChaseOutcome> outcome) {
  if (!outcome) return TMapOutcome::NeverEnds;
  switch (*outcome) {
    case coTagged:
      return TMapOutcome::Tagged;
    case coCaught:
      return TMapOutcome::Caught;
    case coSafe:
      return TMapOutcome::Safe;
    case coInterrupted:
      break;
  }
  // Nothing resets a chase of the map, so none ends as interrupted.
  std::abort();
}

bool Differs(const TLabMapCell& cell) {
  switch (cell.Outcome) {
    case TMapOutcome::Tagged:
    case TMapOutcome::Caught:
      return cell.Continuous != TContinuousOutcome::Caught;
    case TMapOutcome::Safe:
      return cell.Continuous != TContinuousOutcome::Safe;
    case TMapOutcome::NeverEnds:
      return cell.Continuous != TContinuousOutcome::NeverEnds;
  }
  return true;
}

namespace {

// One cell; `designed`, when given, follows the designed chase on the designed field by the
// model's own fast loop (the one the designed map runs).
TLabMapCell CellFromStart(const TLabSettings& s, const TChaseField& field, TPoint dogAt,
                          int32_t maxSteps, const TFastChase* designed) {
  TChaseField start = field;
  start.Dog.Left = dogAt.X;
  start.Dog.Top = dogAt.Y;
  TLabMapCell cell;
  if (designed) {
    const TChaseVerdict verdict = designed->Follow(dogAt, maxSteps);
    cell.Outcome = MapOutcomeOf(verdict.Outcome);
    cell.Steps = verdict.Steps;
  } else {
    const TLabState begun = BeginLabChase(s, start);
    const TLabContext fresh = MakeLabContext(s, begun);
    TLabState state = begun;
    TLabContext context = fresh;
    TCycleWatch watch(begun, SameMotion);
    int32_t steps = 0;
    while (steps < maxSteps) {
      const TLabStepReport step = AdvanceLab(state, context);
      ++steps;
      if (step.Outcome) {
        cell.Outcome = MapOutcomeOf(step.Outcome);
        break;
      }
      if (const int64_t period = watch.Period(state, steps)) {
        // The cell names the cycle step, as the runner and the Lab do (CycleWatch.h).
        const auto advance = [context = fresh](TLabState& at) mutable { AdvanceLab(at, context); };
        steps =
            static_cast<int32_t>(ReplayToRepeat(begun, period, advance, SameMotion, state).Repeat);
        break;
      }
    }
    cell.Steps = steps;
  }
  const double until = 2.0 * cell.Steps + kMapContinuousSlack;
  cell.Continuous = ContinuousMapOutcome(s, start, until);
  return cell;
}

}  // namespace

TLabMapCell LabChaseFromStart(const TLabSettings& s, const TChaseField& field, TPoint dogAt,
                              int32_t maxSteps) {
  if (IsDesigned(s) && IsDesignedField(field)) {
    const TFastChase designed({s.RabbitSpeed, s.DogSpeed, s.Hungry});
    return CellFromStart(s, field, dogAt, maxSteps, &designed);
  }
  return CellFromStart(s, field, dogAt, maxSteps, nullptr);
}

TLabMap ComputeLabMap(const TLabSettings& s, const TChaseField& field, int32_t width,
                      int32_t height, int32_t step, int32_t maxSteps, unsigned threads,
                      const std::function<void(int64_t, int64_t)>& progress,
                      const std::atomic<bool>* cancel) {
  TLabMap map;
  LayOutStarts(map, width, height, step);
  const auto total = static_cast<int64_t>(map.Cells.size());
  std::atomic<int32_t> nextRow{0};
  std::atomic<int64_t> done{0};
  std::atomic<int64_t> steps{0};
  std::atomic<int64_t> differing{0};
  std::atomic<bool> stopped{false};
  std::optional<TFastChase> designed;
  if (IsDesigned(s) && IsDesignedField(field))
    designed.emplace(TChaseSettings{s.RabbitSpeed, s.DogSpeed, s.Hungry});
  const auto cancelled = [&] {
    if (cancel && cancel->load(std::memory_order_relaxed)) stopped.store(true);
    return stopped.load(std::memory_order_relaxed);
  };
  const auto work = [&](bool reports) {
    int64_t mySteps = 0;
    int64_t myDiffering = 0;
    for (int32_t row; !cancelled() && (row = nextRow.fetch_add(1)) < map.Rows;) {
      for (int32_t column = 0; column < map.Columns; ++column) {
        // Read between chases, so a cancel is seen within one chase of every thread.
        if (cancelled()) break;
        TLabMapCell& cell = map.Cells[static_cast<size_t>(row) * map.Columns + column];
        cell = CellFromStart(s, field, {column * map.Step, row * map.Step}, maxSteps,
                             designed ? &*designed : nullptr);
        mySteps += cell.Steps;
        if (Differs(cell)) ++myDiffering;
      }
      const int64_t now = done.fetch_add(map.Columns) + map.Columns;
      if (reports && progress && !cancelled()) progress(now, total);
    }
    steps.fetch_add(mySteps);
    differing.fetch_add(myDiffering);
  };
  ShareAmongThreads(std::max(threads, 1u), work);
  map.Cancelled = stopped.load();
  // The last row may finish on another thread: the whole is reported once all have.
  if (progress && !map.Cancelled) progress(total, total);
  map.ChaseSteps = steps.load();
  map.DifferingCells = differing.load();
  return map;
}

}  // namespace corvane::lab
