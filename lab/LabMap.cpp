// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabMap.h"

#include <algorithm>
#include <cstdlib>

#include "CycleWatch.h"
#include "FastChase.h"
#include "LabChase.h"
#include "MapLoop.h"
#include "OutcomeMap.h"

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

// The designed chase's verdict as a cell of the lab's map.
void SetDiscrete(TLabMapCell& cell, const TChaseVerdict& verdict) {
  cell.Outcome = MapOutcomeOf(verdict.Outcome);
  cell.Steps = verdict.Steps;
}

// A cell's discrete chase by the lab's rules, to its end, its cycle step or maxSteps.
void LabDiscrete(TLabMapCell& cell, const TLabSettings& s, const TChaseField& start,
                 int32_t maxSteps) {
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

// The field with the dog's top-left corner at dogAt.
TChaseField WithDogAt(const TChaseField& field, TPoint dogAt) {
  TChaseField start = field;
  start.Dog.Left = dogAt.X;
  start.Dog.Top = dogAt.Y;
  return start;
}

// The continuous outcome of a cell whose discrete chase is in.
void SetContinuous(TLabMapCell& cell, const TLabSettings& s, const TChaseField& start) {
  const double until = 2.0 * cell.Steps + kMapContinuousSlack;
  cell.Continuous = ContinuousMapOutcome(s, start, until);
}

// The lab map's cells. On the designed field with the designed settings the discrete chases are
// the designed map's, shortcuts across the starts included (TDesignedMapChase); otherwise each is
// the lab's chase. Every cell's continuous outcome is its own, a copied cell's too.
class TLabCells final : public TMapCells {
 public:
  TLabCells(TLabMap& map, const TLabSettings& s, const TChaseField& field, int32_t maxSteps)
      : map_(map), settings_(s), field_(field), maxSteps_(maxSteps) {
    if (IsDesigned(s) && IsDesignedField(field)) {
      designed_.emplace(TChaseSettings{s.RabbitSpeed, s.DogSpeed, s.Hungry}, map, maxSteps);
    }
  }

  int32_t Columns() const override { return map_.Columns; }
  int32_t Rows() const override { return map_.Rows; }
  int32_t RunCells() const override { return designed_ ? designed_->RunCells() : map_.Columns; }
  bool Copies() const override { return designed_ && designed_->Copies(); }
  std::optional<size_t> CopiedFrom(int32_t column, int32_t row) const override {
    return designed_->CopiedFrom(column, row);
  }
  TMapCellCount Chase(int32_t column, int32_t row) override {
    TLabMapCell& cell = map_.Cells[static_cast<size_t>(row) * map_.Columns + column];
    const TChaseField start = WithDogAt(field_, {column * map_.Step, row * map_.Step});
    bool chained = false;
    if (designed_) {
      SetDiscrete(cell, designed_->Follow(column, row, chained));
    } else {
      LabDiscrete(cell, settings_, start, maxSteps_);
    }
    SetContinuous(cell, settings_, start);
    return {cell.Steps, chained ? 1 : 0};
  }
  TMapCellCount Copy(size_t to, size_t from) override {
    TLabMapCell& cell = map_.Cells[to];
    cell.Outcome = map_.Cells[from].Outcome;
    cell.Steps = map_.Cells[from].Steps;
    const auto column = static_cast<int32_t>(to % static_cast<size_t>(map_.Columns));
    const auto row = static_cast<int32_t>(to / static_cast<size_t>(map_.Columns));
    SetContinuous(cell, settings_, WithDogAt(field_, {column * map_.Step, row * map_.Step}));
    return {cell.Steps, 0};
  }

 private:
  TLabMap& map_;
  const TLabSettings& settings_;
  const TChaseField& field_;
  int32_t maxSteps_;
  std::optional<TDesignedMapChase> designed_;
};

}  // namespace

TLabMapCell LabChaseFromStart(const TLabSettings& s, const TChaseField& field, TPoint dogAt,
                              int32_t maxSteps) {
  const TChaseField start = WithDogAt(field, dogAt);
  TLabMapCell cell;
  if (IsDesigned(s) && IsDesignedField(field)) {
    SetDiscrete(cell, FollowChase({s.RabbitSpeed, s.DogSpeed, s.Hungry}, dogAt, maxSteps));
  } else {
    LabDiscrete(cell, s, start, maxSteps);
  }
  SetContinuous(cell, s, start);
  return cell;
}

TLabMap ComputeLabMap(const TLabSettings& s, const TChaseField& field, int32_t width,
                      int32_t height, int32_t step, int32_t maxSteps, unsigned threads,
                      const std::function<void(int64_t, int64_t)>& progress,
                      const std::atomic<bool>* cancel) {
  TLabMap map;
  LayOutStarts(map, width, height, step);
  TLabCells cells(map, s, field, maxSteps);
  const TMapLoopEnd end = RunMapLoop(cells, threads, progress, cancel);
  map.Cancelled = end.Cancelled;
  map.ChaseSteps = end.Steps;
  map.ChainedCells = end.Chained;
  map.CopiedCells = end.CopiedCells;
  map.DifferingCells = std::count_if(map.Cells.begin(), map.Cells.end(), Differs);
  return map;
}

}  // namespace corvane::lab
