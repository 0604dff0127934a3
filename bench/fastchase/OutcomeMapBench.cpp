// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "OutcomeMap.h"
#include "QuickMode.h"
#include "ThreadShare.h"

namespace corvane {
namespace {

// The full-resolution map of the default chase (639 x 575 starts), on all cores and on two; once
// each in quick mode.
void BM_FullMap(benchmark::State& state) {
  const auto threads = static_cast<unsigned>(state.range(0));
  int64_t chases = 0;
  int64_t steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    const TOutcomeMap map =
        ComputeOutcomeMap({2, 5, false}, kFieldWidth, kFieldHeight, 1, 100000, threads);
    chases += static_cast<int64_t>(map.Cells.size());
    steps += map.ChaseSteps;
    benchmark::DoNotOptimize(map.Cells.data());
  }
  state.counters["chases_per_s"] = benchmark::Counter(double(chases), benchmark::Counter::kIsRate);
  // Wall time per step over all threads: what one step costs the map as a whole.
  state.counters["ns_per_step"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullMap)
    ->Arg(static_cast<int64_t>(UsableCpus()))
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(bench::QuickMode() ? 1e-3 : 2.0);

}  // namespace
}  // namespace corvane
