// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole field's outcome map (639 x 575 starts, every pixel) for every law, path and
// rounding, on all cores, with each cell's continuous outcome; beside the designed rules' own
// map of the designed chase (the floor), timed just before each. The goal is under 1 s for
// every configuration.
// With CORVANE_BENCH_QUICK set: every 8th start only (see QuickMode.h).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "HeadlessChase.h"
#include "LabMap.h"
#include "OutcomeMap.h"
#include "QuickMode.h"
#include "ThreadShare.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int32_t kMaxSteps = 100000;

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
  std::printf("%s map, %u threads\n", step == 1 ? "whole-field" : "every 8th start's", threads);
  std::printf("%-10s %-7s %-9s %9s %9s %7s %9s\n", "law", "path", "rounding", "seconds", "floor s",
              "ratio", "differing");
  double worst = 0;
  TLabSettings base;
  base.HeadingDeg = 60;
  base.LeadAngleDeg = 20;
  for (const TLabSettings& s : EveryCombination(base)) {
    const double floor = Seconds([&] {
      ComputeOutcomeMap(TChaseSettings{}, kFieldWidth, kFieldHeight, step, kMaxSteps, threads);
    });
    TLabMap map;
    const double seconds = Seconds([&] {
      map = ComputeLabMap(s, FieldAtStart(), kFieldWidth, kFieldHeight, step, kMaxSteps, threads);
    });
    worst = std::max(worst, seconds);
    std::printf("%-10s %-7s %-9s %9.3f %9.3f %7.2f %9lld\n", std::string(LawName(s.Law)).c_str(),
                std::string(PathName(s.Path)).c_str(),
                std::string(RoundingName(s.Rounding)).c_str(), seconds, floor, seconds / floor,
                static_cast<long long>(map.DifferingCells));
  }
  std::printf("slowest map: %.3f s (goal: under 1 s)\n", worst);
  return 0;
}
