// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --table: all 121 pairs of speeds 0 to 10, hungry and not, each beside its
// continuous chase, under the designed rules and under each other law, path and rounding. Each
// figure is printed beside the goal (10 s) and its ratio to a floor measured in the same run: the
// same 242 chases under the designed rules, ChaseStep alone on one thread, each stopped where the
// runner stops it (its end, or the repeat of its state), with nothing beside them. The best of
// three runs counts. A table the runner fails to make fails the benchmark (exit code 1).
// With CORVANE_BENCH_QUICK set: one run of each, of the speeds 0 to 2 only (see QuickMode.h).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string_view>
#include <vector>

#include "ChaseCli.h"
#include "CycleWatch.h"
#include "HeadlessChase.h"
#include "QuickMode.h"
#include "ThreadShare.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalSeconds = 10;

struct TTimes {
  double Wall = 1e300;  // seconds on the clock
  double Cpu = 1e300;   // seconds of processor time, all threads together
};

// The best of three runs (one in quick mode), wall and processor time each.
template <typename Work>
TTimes BestTimes(Work&& work) {
  TTimes best;
  for (int run = 0; run < corvane::bench::Repeats(3); ++run) {
    const auto start = Clock::now();
    const std::clock_t cpu = std::clock();
    work();
    best.Cpu = std::min(best.Cpu, double(std::clock() - cpu) / CLOCKS_PER_SEC);
    best.Wall = std::min(best.Wall, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// The designed chases of the table, each to its end or the repeat of its state.
int64_t FloorChases() {
  int64_t steps = 0;
  const auto same = [](const corvane::TChaseField& a, const corvane::TChaseField& b) {
    return a.DogCentre == b.DogCentre && a.Dog == b.Dog && a.Rabbit == b.Rabbit;
  };
  for (int32_t rabbit = 0; rabbit <= 10; ++rabbit) {
    for (int32_t dog = 0; dog <= 10; ++dog) {
      for (const bool hungry : {false, true}) {
        corvane::TChaseField f = corvane::FieldAtStart();
        corvane::TChaseField start = f;
        corvane::BeginChase(start);
        corvane::TCycleWatch watch(start, same);
        steps += corvane::RunChase(
                     f, {rabbit, dog, hungry}, 100000,
                     [&](int64_t step, const corvane::TChaseStepResult&,
                         const corvane::TChaseField& now) { return watch.Period(now, step) == 0; })
                     .Steps;
      }
    }
  }
  return steps;
}

}  // namespace

int main() {
  int64_t floorSteps = 0;
  // As the program runs: on the CPUs the process may use.
  const corvane::TRunnerHost host{corvane::UsableCpus(), false, nullptr};
  std::printf("threads: %u\n", host.Cpus);
  const TTimes floor = BestTimes([&] { floorSteps = FloorChases(); });
  std::printf("floor: the 242 designed chases, ChaseStep alone, one thread: %.5f s (%lld steps)\n",
              floor.Cpu, static_cast<long long>(floorSteps));
  // The table runs its pairs on every thread: its processor time is the work to set beside the
  // floor's, its wall time the figure the goal is for.
  std::printf("%-44s %9s %8s %9s %14s\n", "--table with", "seconds", "goal", "cpu s",
              "cpu / floor");
  const std::vector<std::vector<std::string_view>> settings = {
      {},
      {"--law", "intercept"},
      {"--law", "pronav"},
      {"--law", "lead", "--lead-angle", "30"},
      {"--path", "line", "--heading", "90"},
      {"--path", "circle"},
      {"--rounding", "round"},
      {"--rounding", "carry"},
      {"--rounding", "exact"},
      {"--law", "pronav", "--path", "circle", "--rounding", "carry"},
  };
  double worst = 0;
  bool failed = false;
  for (const std::vector<std::string_view>& lab : settings) {
    std::vector<std::string_view> args = lab;
    args.push_back("--table");
    if (corvane::bench::QuickMode()) args.insert(args.end(), {"--speeds", "0..2"});
    int code = 0;
    const TTimes times = BestTimes([&] {
      std::ostringstream out;
      std::ostringstream err;
      code = corvane::RunChaseCli(args, out, err, host);
    });
    std::string name;
    for (const std::string_view word : lab) name += std::string(word) + " ";
    if (name.empty()) name = "(the designed rules) ";
    std::printf("%-44s %9.4f %6.0f s %9.4f %13.1fx%s\n", name.c_str(), times.Wall, kGoalSeconds,
                times.Cpu, times.Cpu / floor.Cpu, code == corvane::kExitDone ? "" : "  (failed)");
    worst = std::max(worst, times.Wall);
    failed = failed || code != corvane::kExitDone;
  }
  std::printf("slowest: %.3f s, %s the %.0f s goal\n", worst,
              worst < kGoalSeconds ? "within" : "PAST", kGoalSeconds);
  return failed ? 1 : 0;
}
