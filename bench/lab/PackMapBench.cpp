// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole field's map (639 x 575 starts, every pixel) of the first of 3 dogs, the other two
// fixed, after the designed rabbit, at the runner's default limit for such a map, on all cores;
// beside the designed rules' own map of the designed chase at its own limit (the floor), timed
// just before each. The goal is under 2 s. Each figure is the best of its rounds.
// With CORVANE_BENCH_QUICK set: every 8th start only (see QuickMode.h).

#include <algorithm>
#include <cstdio>

#include "LabMap.h"
#include "MapBench.h"
#include "PackMap.h"

int main() {
  using namespace corvane;
  using namespace corvane::lab;
  using corvane::bench::Seconds;
  const corvane::bench::TMapRun run;
  const int rounds = corvane::bench::Repeats(3);
  TPackSettings p;
  p.Dogs.resize(3);
  p.Dogs[1].At = {300, 100};
  p.Dogs[1].Law = TPursuitLaw::Intercept;
  p.Dogs[2].At = {600, 560};
  p.Dogs[2].Speed = 4;
  p.Rabbits.resize(1);
  double best = 1e300;
  double floor = 1e300;
  int64_t steps = 0;
  for (int round = 0; round < rounds; ++round) {
    floor = std::min(floor, corvane::bench::DesignedMapSeconds(TChaseSettings{}, run));
    best = std::min(best, Seconds([&] {
                      steps = ComputePackMap(p, kFieldWidth, kFieldHeight, run.Step,
                                             kLabMapDefaultSteps, run.Threads)
                                  .ChaseSteps;
                    }));
  }
  std::printf("%s map of the first of 3 dogs, %u threads, %lld steps\n", run.What(), run.Threads,
              static_cast<long long>(steps));
  std::printf("3-dog map: %.3f s (goal: under 2 s)\n", best);
  std::printf("designed map: %.3f s\n", floor);
  std::printf("ratio: %.2f\n", best / floor);
  return steps > 0 ? 0 : 1;
}
