// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole field's outcome map (639 x 575 starts, every pixel) for every law, path, rounding and
// hunger (96 settings) at the runner's default limit for a lab map, on all cores, with each
// cell's continuous outcome; beside the designed rules' own map of the designed chase at its own
// limit (the floor), timed just before each. The goal is under 2 s for every setting; the slowest
// is printed with its floor and their ratio.
// With CORVANE_BENCH_QUICK set: every 8th start only (see QuickMode.h).

#include <cstdio>
#include <string>

#include "LabMap.h"
#include "MapBench.h"

int main() {
  using namespace corvane;
  using namespace corvane::lab;
  using corvane::bench::Seconds;
  const corvane::bench::TMapRun run;
  std::printf("%s map, %u threads\n", run.What(), run.Threads);
  std::printf("%-10s %-7s %-9s %-6s %9s %9s %7s %9s\n", "law", "path", "rounding", "hungry",
              "seconds", "floor s", "ratio", "differing");
  double worst = 0;
  double worstFloor = 0;
  std::string worstName;
  TLabSettings base;
  // The settings of the slowest maps found before the limit was set: a lead dog a third of a
  // right angle ahead, a rabbit heading west-north-west.
  base.HeadingDeg = 300;
  base.LeadAngleDeg = 30;
  for (const bool hungry : {false, true}) {
    base.Hungry = hungry;
    for (const TLabSettings& s : EveryCombination(base)) {
      const double floor = corvane::bench::DesignedMapSeconds(
          TChaseSettings{s.RabbitSpeed, s.DogSpeed, s.Hungry}, run);
      TLabMap map;
      const double seconds = Seconds([&] {
        map = ComputeLabMap(s, FieldAtStart(), kFieldWidth, kFieldHeight, run.Step,
                            kLabMapDefaultSteps, run.Threads);
      });
      const std::string name = std::string(LawName(s.Law)) + " " + std::string(PathName(s.Path)) +
                               " " + std::string(RoundingName(s.Rounding)) +
                               (hungry ? " hungry" : "");
      if (seconds > worst) {
        worst = seconds;
        worstFloor = floor;
        worstName = name;
      }
      std::printf("%-10s %-7s %-9s %-6s %9.3f %9.3f %7.2f %9lld\n",
                  std::string(LawName(s.Law)).c_str(), std::string(PathName(s.Path)).c_str(),
                  std::string(RoundingName(s.Rounding)).c_str(), hungry ? "yes" : "no", seconds,
                  floor, seconds / floor, static_cast<long long>(map.DifferingCells));
    }
  }
  std::printf(
      "slowest lab map (%s, %d steps a chase): %.3f s; the designed map: %.3f s; ratio %.2f "
      "(goal: under 2 s)\n",
      worstName.c_str(), kLabMapDefaultSteps, worst, worstFloor, worst / worstFloor);
  return 0;
}
