// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole field's map (639 x 575 starts, every pixel) of the first of 3 dogs, the other two
// fixed, after the designed rabbit, at the runner's default limit for such a map, on all cores;
// beside the designed rules' own map of the designed chase at its own limit (the floor), timed
// just before each. The goal is under 2 s. Each figure is the best of its rounds.
// With CORVANE_BENCH_QUICK set: every 8th start only (see QuickMode.h).

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "HeadlessChase.h"
#include "LabMap.h"
#include "OutcomeMap.h"
#include "PackMap.h"
#include "QuickMode.h"
#include "ThreadShare.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int32_t kDesignedMaxSteps = 100000;  // the designed rules' map's own default

template <typename Fn>
double Seconds(Fn&& fn) {
  const auto t0 = TClock::now();
  fn();
  return std::chrono::duration<double>(TClock::now() - t0).count();
}

}  // namespace

int main() {
  using namespace corvane;
  using namespace corvane::lab;
  const unsigned threads = UsableCpus();
  const int32_t step = corvane::bench::QuickMode() ? 8 : 1;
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
    floor = std::min(floor, Seconds([&] {
                       ComputeOutcomeMap(TChaseSettings{}, kFieldWidth, kFieldHeight, step,
                                         kDesignedMaxSteps, threads);
                     }));
    best = std::min(best, Seconds([&] {
                      steps = ComputePackMap(p, kFieldWidth, kFieldHeight, step,
                                             kLabMapDefaultSteps, threads)
                                  .ChaseSteps;
                    }));
  }
  std::printf("%s map of the first of 3 dogs, %u threads, %lld steps\n",
              step == 1 ? "whole-field" : "every 8th start's", threads,
              static_cast<long long>(steps));
  std::printf("3-dog map: %.3f s (goal: under 2 s)\n", best);
  std::printf("designed map: %.3f s\n", floor);
  std::printf("ratio: %.2f\n", best / floor);
  return steps > 0 ? 0 : 1;
}
