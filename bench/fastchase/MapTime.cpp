// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed outcome map of the default chase on one thread, as a plain program that builds
// wherever the model does (natively and to WebAssembly), so that two builds of it can be timed
// against each other in one run. Prints one line that says what was computed (the number of
// starts, the steps in all and a digest of every cell, the same on every build that gives the
// same map), then one with the best of a few computation times.
// usage: corvane_map_time [STEP [REPEATS]]   (STEP 4 and 3 repeats by default)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "OutcomeMap.h"

int main(int argc, char** argv) {
  const int32_t step = argc > 1 ? static_cast<int32_t>(std::atoi(argv[1])) : 4;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  if (step < 1 || repeats < 1) {
    std::fprintf(stderr, "usage: corvane_map_time [STEP [REPEATS]]\n");
    return 2;
  }
  const corvane::TChaseSettings settings{};
  double best = 0;
  corvane::TOutcomeMap map;
  for (int k = 0; k < repeats; ++k) {
    const auto start = std::chrono::steady_clock::now();
    map = corvane::ComputeOutcomeMap(settings, corvane::kFieldWidth, corvane::kFieldHeight, step,
                                     100000, 1);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = k == 0 ? seconds : std::min(best, seconds);
  }
  // FNV-1a over each cell's outcome and steps.
  uint64_t digest = 14695981039346656037ULL;
  const auto mix = [&digest](uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      digest = (digest ^ ((value >> (8 * byte)) & 0xFF)) * 1099511628211ULL;
    }
  };
  for (const corvane::TMapCell& cell : map.Cells) {
    mix(cell.Outcome ? static_cast<uint64_t>(*cell.Outcome) + 1 : 0);
    mix(static_cast<uint64_t>(cell.Steps));
  }
  std::printf("map step=%d starts=%zu steps=%lld digest=%016llx\n", step, map.Cells.size(),
              static_cast<long long>(map.ChaseSteps), static_cast<unsigned long long>(digest));
  std::printf("seconds=%.4f\n", best);
  return 0;
}
