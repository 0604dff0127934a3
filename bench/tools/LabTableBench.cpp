// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --table: all 121 pairs of speeds 0 to 10, hungry and not, each beside its
// continuous chase, under the designed rules and under each other law, path and rounding. Each
// figure is printed beside the goal (10 s) and its ratio to a floor measured in the same run: the
// same 242 chases under the designed rules, ChaseStep alone, on one thread, with nothing beside
// them. The best of three runs counts.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "ChaseCli.h"
#include "HeadlessChase.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalSeconds = 10;
constexpr int kRuns = 3;

template <typename Work>
double BestSeconds(Work&& work) {
  double best = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// The designed chases of the table, as the runner's plain run runs them.
int64_t FloorChases() {
  int64_t steps = 0;
  for (int32_t rabbit = 0; rabbit <= 10; ++rabbit) {
    for (int32_t dog = 0; dog <= 10; ++dog) {
      for (const bool hungry : {false, true}) {
        corvane::TChaseField f = corvane::DesignedField();
        steps += corvane::RunChase(f, {rabbit, dog, hungry}, 100000).Steps;
      }
    }
  }
  return steps;
}

}  // namespace

int main() {
  int64_t floorSteps = 0;
  const double floor = BestSeconds([&] { floorSteps = FloorChases(); });
  std::printf("floor: the 242 designed chases, ChaseStep alone, one thread: %.4f s (%lld steps)\n",
              floor, static_cast<long long>(floorSteps));
  std::printf("%-44s %9s %8s %14s\n", "--table with", "seconds", "goal", "ratio to floor");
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
  for (const std::vector<std::string_view>& lab : settings) {
    std::vector<std::string_view> args = lab;
    args.push_back("--table");
    int code = 0;
    const double seconds = BestSeconds([&] {
      std::ostringstream out;
      std::ostringstream err;
      code = corvane::RunChaseCli(args, out, err);
    });
    std::string name;
    for (const std::string_view word : lab) name += std::string(word) + " ";
    if (name.empty()) name = "(the designed rules) ";
    std::printf("%-44s %9.3f %6.0f s %13.0fx%s\n", name.c_str(), seconds, kGoalSeconds,
                seconds / floor, code == corvane::kExitDone ? "" : "  (failed)");
    worst = std::max(worst, seconds);
  }
  std::printf("slowest: %.3f s, %s the %.0f s goal\n", worst,
              worst < kGoalSeconds ? "within" : "PAST", kGoalSeconds);
  return 0;
}
