// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "HeadlessChase.h"

namespace corvane {
namespace {

// One step of the default chase, restarted from the designed start before the dog arrives so
// every measured step is a mid-chase step with a fresh heading.
void BM_ChaseStep(benchmark::State& state) {
  TChaseField f = FieldAtStart();
  BeginChase(f);
  int steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(ChaseStep(f, 2, 5));
    if (++steps == 120) {
      f = FieldAtStart();
      BeginChase(f);
      steps = 0;
    }
  }
  state.counters["ns_per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChaseStep);

// The whole default chase: 135 steps with their end tests.
void BM_DefaultChase(benchmark::State& state) {
  int64_t steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    TChaseField f = FieldAtStart();
    const TChaseEnd end = RunChase(f, {2, 5, false}, 100000);
    steps += end.Steps;
    benchmark::DoNotOptimize(end);
  }
  state.counters["ns_per_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DefaultChase);

}  // namespace
}  // namespace corvane
