// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed rules with the dog's step in whole numbers (ExactRound.h) beside the same rules
// with the x87 step, which is the floor, measured in turn in the same run: the designed step (the
// default chase, restarted before the dog arrives), the designed map (the default chase from a
// grid of starts, on one thread, step by step) and the dog's step alone. Each figure is the
// median of a few rounds; the two results must agree, step for step and cell for cell.
// Goals: the map within 1.15x of the floor, the step within 1.3x.
// With CORVANE_BENCH_QUICK set: one round of a small case (see QuickMode.h).

#include <chrono>
#include <cstdio>
#include <vector>

#include "DogStep.h"
#include "ExactRound.h"
#include "HeadlessChase.h"
#include "Median.h"
#include "QuickMode.h"

namespace corvane {
namespace {

#if CORVANE_HAS_X87

const auto kX87 = [](int32_t dx, int32_t dy, int32_t amount) { return X87DogStep(dx, dy, amount); };
const auto kWhole = [](int32_t dx, int32_t dy, int32_t amount) {
  return ExactDogStep(dx, dy, amount);
};

template <typename F>
double NanosecondsPer(int64_t count, F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return took.count() / static_cast<double>(count);
}

// The default chase's steps, restarted every 120 steps; what they hand back, summed.
template <typename TDogStep>
int64_t RunSteps(int64_t steps, TDogStep dogStep) {
  TChaseField f = FieldAtStart();
  BeginChase(f);
  int64_t sum = 0;
  for (int64_t i = 0; i != steps; ++i) {
    const TChaseStepResult r = ChaseStepBy(f, 2, 5, dogStep);
    sum += r.Distance + f.DogCentre.X;
    if (i % 120 == 119) {
      f = FieldAtStart();
      BeginChase(f);
    }
  }
  return sum;
}

// The default chase from every stride-th start of the field, each to its end as RunChase runs it:
// each start's outcome and step count, in order.
template <typename TDogStep>
std::vector<int64_t> RunMap(int32_t stride, TDogStep dogStep, int64_t& steps) {
  std::vector<int64_t> cells;
  steps = 0;
  for (int32_t y = 0; y < kFieldHeight; y += stride) {
    for (int32_t x = 0; x < kFieldWidth; x += stride) {
      TChaseField f = FieldAtStart({x, y});
      BeginChase(f);
      int64_t n = 0;
      std::optional<TChaseOutcome> outcome;
      while (!outcome && n < 100000) {
        const TChaseStepResult r = ChaseStepBy(f, 2, 5, dogStep);
        ++n;
        outcome = EndOfStep(r, false, 2, 5, f.Dog, f.Rabbit, f.Hole, f.StopChase);
      }
      steps += n;
      cells.push_back(n * 8 + (outcome ? static_cast<int64_t>(*outcome) : 7));
    }
  }
  return cells;
}

// The dog's steps of the map's chases, off the vertical, as (dx, dy, amount).
struct THeading {
  int32_t Dx, Dy, Amount;
};

std::vector<THeading> MapHeadings(int32_t stride) {
  std::vector<THeading> headings;
  int64_t steps = 0;
  RunMap(
      stride,
      [&](int32_t dx, int32_t dy, int32_t amount) {
        headings.push_back({dx, dy, amount});
        return kX87(dx, dy, amount);
      },
      steps);
  return headings;
}

template <typename TDogStep>
int64_t RunHeadings(const std::vector<THeading>& headings, TDogStep dogStep) {
  int64_t sum = 0;
  for (const THeading& h : headings) {
    const TWholeStep s = dogStep(h.Dx, h.Dy, h.Amount);
    sum += s.X * 3 + s.Y;
  }
  return sum;
}

struct TFigure {
  std::vector<double> Floor, Whole;
};

int Report(const char* name, const TFigure& f, double goal, const char* unit) {
  const double floor = bench::Median(f.Floor);
  const double whole = bench::Median(f.Whole);
  const double ratio = whole / floor;
  std::printf("%-28s whole numbers %9.2f %s, x87 floor %9.2f %s, ratio %.3f (goal <= %.2f)%s\n",
              name, whole, unit, floor, unit, ratio, goal,
              bench::QuickMode() ? " [quick: figures mean nothing]" : "");
  return ratio <= goal ? 0 : 1;
}

int Run() {
  const bool quick = bench::QuickMode();
  const int rounds = bench::Repeats(9);
  const int64_t stepCount = quick ? 2000 : 4000000;
  const int32_t stride = quick ? 32 : 3;
  const std::vector<THeading> headings = MapHeadings(stride);
  TFigure step, map, dog;
  size_t starts = 0;
  for (int round = 0; round != rounds; ++round) {
    int64_t floorSum = 0, wholeSum = 0;
    step.Floor.push_back(NanosecondsPer(stepCount, [&] { floorSum = RunSteps(stepCount, kX87); }));
    step.Whole.push_back(
        NanosecondsPer(stepCount, [&] { wholeSum = RunSteps(stepCount, kWhole); }));
    if (floorSum != wholeSum) {
      std::fprintf(stderr, "the designed steps differ between the two arithmetics\n");
      return 2;
    }
    int64_t floorSteps = 0, wholeSteps = 0;
    std::vector<int64_t> floorCells, wholeCells;
    const auto t0 = std::chrono::steady_clock::now();
    floorCells = RunMap(stride, kX87, floorSteps);
    const auto t1 = std::chrono::steady_clock::now();
    wholeCells = RunMap(stride, kWhole, wholeSteps);
    const auto t2 = std::chrono::steady_clock::now();
    if (floorCells != wholeCells) {
      std::fprintf(stderr, "the designed maps differ between the two arithmetics\n");
      return 2;
    }
    starts = floorCells.size();
    map.Floor.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    map.Whole.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    const auto count = static_cast<int64_t>(headings.size());
    dog.Floor.push_back(NanosecondsPer(count, [&] { floorSum = RunHeadings(headings, kX87); }));
    dog.Whole.push_back(NanosecondsPer(count, [&] { wholeSum = RunHeadings(headings, kWhole); }));
    if (floorSum != wholeSum) {
      std::fprintf(stderr, "the dog's steps differ between the two arithmetics\n");
      return 2;
    }
  }
  std::printf("designed map: %zu starts (every %d-th pixel), %zu dog steps off the vertical\n",
              starts, stride, headings.size());
  int missed = Report("designed step", step, 1.3, "ns/step");
  missed += Report("designed map, one thread", map, 1.15, "ms");
  Report("dog step alone", dog, 1.3, "ns/step");
  // A missed goal is reported, not failed: the figures depend on the machine's load.
  if (missed != 0) std::printf("goal missed in %d figure(s)\n", missed);
  return 0;
}

#else

int Run() {
  std::fprintf(stderr, "no x87 long double on this target: there is no floor to measure\n");
  return 1;
}

#endif

}  // namespace
}  // namespace corvane

int main() {
  return corvane::Run();
}
