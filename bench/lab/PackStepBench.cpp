// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one step of a chase of 6 dogs and 6 rabbits beside the designed step's time
// (ChaseStep and EndOfStep on the designed field) measured in the same run: the goal is a ratio
// of at most 40. The two are timed in alternating rounds, so a machine busy with other work slows
// both alike; each figure is the best of its rounds.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "HeadlessChase.h"
#include "Pack.h"
#include "QuickMode.h"

namespace corvane::lab {
namespace {

using TClock = std::chrono::steady_clock;

constexpr TPoint kStarts[] = {{64, 488}, {0, 0}, {300, 100}, {600, 560}, {20, 300}, {450, 20}};
const int64_t kStepsPerRound = corvane::bench::QuickMode() ? 2000 : 200000;
const int kRounds = corvane::bench::Repeats(7);
constexpr int64_t kMaxChaseSteps = 400;

int64_t gSink = 0;

template <typename RunChase>
double NsPerStep(RunChase&& runChase) {
  int64_t steps = 0;
  size_t next = 0;
  const auto t0 = TClock::now();
  while (steps < kStepsPerRound) {
    steps += runChase(next);
    next = (next + 1) % std::size(kStarts);
  }
  const double ns = std::chrono::duration<double, std::nano>(TClock::now() - t0).count();
  return ns / static_cast<double>(steps);
}

double DesignedFloorRound() {
  return NsPerStep([](size_t k) -> int64_t {
    TChaseField f = FieldAtStart(kStarts[k]);
    const TChaseEnd end = RunChase(f, TChaseSettings{}, kMaxChaseSteps);
    gSink += f.DogCentre.X;
    return end.Steps;
  });
}

// Six dogs from the starts, rotated by k, under every law in turn, after six rabbits on every
// path, so the rounds time the targets' picks, the moves and the catch tests of every pair.
TPackSettings SixOfEach(size_t k) {
  TPackSettings p;
  const TPursuitLaw laws[] = {TPursuitLaw::Pure, TPursuitLaw::Intercept, TPursuitLaw::Lead,
                              TPursuitLaw::ProNav};
  const TRabbitPath paths[] = {TRabbitPath::North, TRabbitPath::Line, TRabbitPath::Circle};
  for (size_t d = 0; d < 6; ++d) {
    TPackDog dog;
    dog.At = kStarts[(k + d) % std::size(kStarts)];
    dog.Law = laws[d % std::size(laws)];
    dog.LeadAngleDeg = 20;
    if (d % 3 == 2) dog.Target = static_cast<int>(d);
    p.Dogs.push_back(dog);
  }
  for (int r = 0; r < 6; ++r) {
    TPackRabbit rabbit;
    rabbit.At = {100 + 90 * r, 200 + 50 * r};
    rabbit.Path = paths[static_cast<size_t>(r) % std::size(paths)];
    rabbit.HeadingDeg = 60 * r;
    p.Rabbits.push_back(rabbit);
  }
  return p;
}

double PackRound() {
  return NsPerStep([](size_t k) -> int64_t {
    TPackChase chase(SixOfEach(k), kMaxChaseSteps);
    chase.RunToEnd();
    gSink += chase.Dogs()[0].State.Field.DogCentre.X;
    return chase.Steps();
  });
}

}  // namespace
}  // namespace corvane::lab

int main() {
  using namespace corvane::lab;
  double best = 1e300;
  double floor = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    floor = std::min(floor, DesignedFloorRound());
    best = std::min(best, PackRound());
  }
  std::printf("step of 6 dogs and 6 rabbits: %.1f ns\n", best);
  std::printf("designed step (ChaseStep + EndOfStep): %.1f ns\n", floor);
  std::printf("ratio: %.2f (goal: at most 40)\n", best / floor);
  return gSink == 42 ? 1 : 0;
}
