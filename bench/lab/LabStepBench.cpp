// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one lab step for every law, path and rounding, beside the designed step's time
// (ChaseStep and EndOfStep on the designed field) measured in the same run: the goal is a ratio
// of at most 1.6 for every configuration. The floor is timed in rounds that alternate with each
// configuration's, so a machine busy with other work slows both alike; each figure is the best
// of its rounds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "HeadlessChase.h"
#include "LabChase.h"
#include "QuickMode.h"

namespace corvane::lab {
namespace {

using TClock = std::chrono::steady_clock;

// Starts spread over the field, so a configuration is timed over many headings, not one.
constexpr TPoint kStarts[] = {{64, 488}, {0, 0}, {300, 100}, {600, 560}, {20, 300}, {450, 20}};
const int64_t kStepsPerRound = corvane::bench::QuickMode() ? 2000 : 500000;
const int kRounds = corvane::bench::Repeats(7);

int64_t gSink = 0;  // what the chases leave, read once so they are not optimised away

// Runs chases from the starts, one after another and each to its end or kMaxChaseSteps steps,
// until kStepsPerRound steps have run; nanoseconds a step.
template <typename StepFn>
double NsPerStep(StepFn&& runChase) {
  int64_t steps = 0;
  size_t next = 0;
  const auto t0 = TClock::now();
  while (steps < kStepsPerRound) {
    steps += runChase(kStarts[next], gSink);
    next = (next + 1) % std::size(kStarts);
  }
  const double ns = std::chrono::duration<double, std::nano>(TClock::now() - t0).count();
  return ns / static_cast<double>(steps);
}

constexpr int64_t kMaxChaseSteps = 400;

double DesignedFloorRound() {
  return NsPerStep([](TPoint at, int64_t& sink) -> int64_t {
    TChaseField f = FieldAtStart(at);
    const TChaseEnd end = RunChase(f, TChaseSettings{}, kMaxChaseSteps);
    sink += f.DogCentre.X;
    return end.Steps;
  });
}

double LabRound(const TLabSettings& s) {
  return NsPerStep([&s](TPoint at, int64_t& sink) -> int64_t {
    TLabState state = BeginLabChase(s, FieldAtStart(at));
    TLabContext context = MakeLabContext(s, state);
    int64_t steps = 0;
    while (steps < kMaxChaseSteps) {
      const TLabStepReport step = AdvanceLab(state, context);
      ++steps;
      if (step.Outcome) break;
    }
    sink += state.Field.DogCentre.X;
    return steps;
  });
}

}  // namespace
}  // namespace corvane::lab

int main() {
  using namespace corvane::lab;
  std::printf("%-10s %-7s %-9s %9s %11s %7s\n", "law", "path", "rounding", "ns/step", "floor ns",
              "ratio");
  double worst = 0;
  double floorAll = 1e300;
  TLabSettings base;
  base.HeadingDeg = 60;
  base.LeadAngleDeg = 20;
  for (const TLabSettings& s : EveryCombination(base)) {
    double best = 1e300;
    double floor = 1e300;
    for (int round = 0; round < kRounds; ++round) {
      floor = std::min(floor, DesignedFloorRound());
      best = std::min(best, LabRound(s));
    }
    floorAll = std::min(floorAll, floor);
    worst = std::max(worst, best / floor);
    std::printf("%-10s %-7s %-9s %9.1f %11.1f %7.2f\n", std::string(LawName(s.Law)).c_str(),
                std::string(PathName(s.Path)).c_str(),
                std::string(RoundingName(s.Rounding)).c_str(), best, floor, best / floor);
  }
  std::printf("designed step (ChaseStep + EndOfStep), best of the run: %.1f ns\n", floorAll);
  std::printf("worst ratio to the designed step: %.2f (goal: at most 1.6)\n", worst);
  return gSink == 42 ? 1 : 0;
}
