// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The full-resolution map (639 x 575 starts, the default step limit) of the settings whose
// chases once all ran to the step limit, each beside the default chase's map measured in the
// same run, on the CPUs this process may use: the figure, its floor and their ratio. Each map is
// computed a few times in turn with the floor and the medians compared, so that a load from
// elsewhere on the machine weighs on both alike.
// usage: corvane_slow_map_bench [RABBIT_SPEED DOG_SPEED [hungry]]
// With CORVANE_BENCH_QUICK set: once each, every 8th start only (see QuickMode.h).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Median.h"
#include "OutcomeMap.h"
#include "QuickMode.h"
#include "ThreadShare.h"

namespace corvane {
namespace {

struct TCase {
  const char* Name;
  TChaseSettings Settings;
};

double Seconds(const TChaseSettings& s, unsigned threads, int64_t& chained) {
  const auto start = std::chrono::steady_clock::now();
  const int32_t step = bench::QuickMode() ? 8 : 1;
  const TOutcomeMap map = ComputeOutcomeMap(s, kFieldWidth, kFieldHeight, step, 100000, threads);
  chained = map.ChainedCells;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  using namespace corvane;
  std::vector<TCase> cases{
      {"huge dog, rabbit creeping south", {-1, 1000000000, false}},
      {"huge hungry dog, rabbit creeping south", {-1, 1000000000, true}},
      {"fastest dog, rabbit walking south", {-2, 2147483647, false}},
      {"fastest dog, rabbit racing south", {-1000, 2147483647, false}},
      {"lowest-speed dog, rabbit running far south", {-10000, -2147483647 - 1, false}},
      {"huge dog, rabbit running south", {-5, 1000000000, false}},
      {"huge dog, rabbit racing south", {-1000, 1000000000, false}},
      {"fast dog, rabbit running south", {-7, 1000000, false}},
      {"huge dog, rabbit running far south", {-5000, 1000000000, false}},
      {"huge dog, rabbit running south as far as the dog leaps", {-10000, 1000000000, false}},
      {"fast dog, rabbit running south as far as it leaps", {-100, 10000000, false}},
      {"dog onto the column of a rabbit racing south", {-1000, 100000, false}},
      {"huge dog leaping away, rabbit creeping south", {-1, -1000000000, false}},
      {"huge dog leaping away, rabbit running home", {2, -1000000000, false}},
      {"dog creeping away from a standing rabbit", {0, -1, false}},
      {"fast dog fleeing a standing rabbit", {0, -1000000, false}},
      {"fast hungry dog fleeing a standing rabbit", {0, -1000000, true}},
  };
  if (argc >= 3) {
    cases = {{"given",
              {std::atoi(argv[1]), std::atoi(argv[2]),
               argc >= 4 && std::strcmp(argv[3], "hungry") == 0}}};
  }
  const unsigned threads = UsableCpus();
  const int repeats = bench::Repeats(3);
  std::printf("threads %u, %s maps, median of %d\n", threads,
              bench::QuickMode() ? "every 8th start's" : "full-resolution", repeats);
  std::printf("%-46s %10s %10s %8s %9s\n", "settings", "map s", "floor s", "ratio", "chained");
  for (const TCase& c : cases) {
    std::vector<double> maps;
    std::vector<double> floors;
    int64_t chained = 0;
    for (int i = 0; i < repeats; ++i) {
      int64_t none = 0;
      floors.push_back(Seconds({2, 5, false}, threads, none));
      maps.push_back(Seconds(c.Settings, threads, chained));
    }
    const double map = bench::Median(maps);
    const double floor = bench::Median(floors);
    std::printf("%-46s %10.3f %10.3f %8.2f %9lld\n", c.Name, map, floor, map / floor,
                static_cast<long long>(chained));
  }
  return 0;
}
