// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --map against the plain C version of the same rules (MapReference.c), on the CPUs
// this process may use and on one: wall time and CPU time of each, their ratios, and how each
// scales. Both are run side by side in turn, several times, and the medians compared, so that
// a load from elsewhere on the machine weighs on both alike. The runner's summary is checked
// against the reference's map, so both are known to have drawn the same outcomes.
// usage: corvane_map_bench [CORVANE_CHASE]

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MapReference.h"
#include "OutcomeMap.h"
#include "RunProcess.h"

namespace corvane::bench {
namespace {

using corvane::TOutcomeMap;

constexpr int kRepeats = 7;

struct TSettings {
  const char* Name;
  int RabbitSpeed;
  int DogSpeed;
  bool Hungry;
};

struct TTimes {
  double Wall;
  double Cpu;
};

int Cpus() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) != 0) return 1;
  return CPU_COUNT(&mask);
}

// The runner's summary for the reference's cells, seconds left out.
std::string ReferenceSummary(const std::vector<reference_cell>& cells) {
  long long counts[4] = {};
  long long steps = 0;
  for (const reference_cell& c : cells) {
    ++counts[c.outcome];
    steps += c.steps;
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "map: %zu chases, %lld steps in * s: tagged=%lld caught=%lld "
                "safe=%lld never=%lld\n",
                cells.size(), steps, counts[0], counts[1], counts[2], counts[3]);
  return line;
}

std::string WithoutSeconds(const std::string& summary) {
  const size_t in = summary.find(" in ");
  const size_t s = summary.find(" s:", in);
  if (in == std::string::npos || s == std::string::npos) return summary;
  return summary.substr(0, in) + " in * s:" + summary.substr(s + 3);
}

TTimes Reference(const TSettings& s, int threads, std::vector<reference_cell>& cells) {
  std::vector<double> walls;
  std::vector<double> cpus;
  for (int i = 0; i < kRepeats; ++i) {
    const double cpu = ProcessCpu();
    const auto start = std::chrono::steady_clock::now();
    reference_map(s.RabbitSpeed, s.DogSpeed, s.Hungry, 1, 100000, threads, cells.data());
    walls.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpus.push_back(ProcessCpu() - cpu);
  }
  return {Median(walls), Median(cpus)};
}

// The map's computation alone, in this process: no start-up, no picture.
double Computation(const TSettings& s, int threads) {
  std::vector<double> walls;
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const TOutcomeMap map =
        ComputeOutcomeMap({s.RabbitSpeed, s.DogSpeed, s.Hungry}, kFieldWidth, kFieldHeight, 1,
                          100000, static_cast<unsigned>(threads));
    walls.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (map.Threads != threads) std::fprintf(stderr, "only %d threads started\n", map.Threads);
  }
  return Median(walls);
}

// The runner refuses a map whose name does not end in .png, so it draws into a scratch folder's
// file, which stays in the page cache like /dev/null would.
std::string ScratchMap() {
  static const std::string path = [] {
    char folder[] = "/tmp/corvane_map_bench.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    return std::string(folder) + "/map.png";
  }();
  return path;
}

TTimes Runner(const std::string& chase, const TSettings& s, int threads, const std::string& want) {
  std::vector<std::string> argv{chase,
                                "--map",
                                ScratchMap(),
                                "--threads",
                                std::to_string(threads),
                                "--rabbit-speed",
                                std::to_string(s.RabbitSpeed),
                                "--dog-speed",
                                std::to_string(s.DogSpeed)};
  if (s.Hungry) argv.push_back("--hungry");
  std::vector<double> walls;
  std::vector<double> cpus;
  for (int i = 0; i < kRepeats; ++i) {
    const TRun run = RunProcess(argv, true);
    if (run.Code != 0 || WithoutSeconds(run.Out) != want) {
      std::fprintf(stderr, "the runner's map differs from the reference's:\n%s%s", run.Out.c_str(),
                   want.c_str());
      std::exit(1);
    }
    walls.push_back(run.Wall);
    cpus.push_back(run.Cpu);
  }
  return {Median(walls), Median(cpus)};
}

}  // namespace
}  // namespace corvane::bench

int main(int argc, char** argv) {
  using namespace corvane::bench;
  const std::string chase = argc > 1 ? argv[1] : CORVANE_CHASE;
  const int cpus = Cpus();
  std::printf("whole field (639 x 575 starts), medians of %d runs, %d CPUs\n", kRepeats, cpus);
  const TSettings settings[] = {{"default chase", 2, 5, false}, {"hungry dog", 2, 5, true}};
  for (const TSettings& s : settings) {
    std::vector<reference_cell> cells(static_cast<size_t>(corvane::kFieldWidth) *
                                      corvane::kFieldHeight);
    const TTimes refMany = Reference(s, cpus, cells);
    const std::string want = ReferenceSummary(cells);
    const TTimes runMany = Runner(chase, s, cpus, want);
    const TTimes refOne = Reference(s, 1, cells);
    const TTimes runOne = Runner(chase, s, 1, want);
    std::printf(
        "%s, %d threads: runner %.3f s wall %.3f CPU-s, C reference %.3f s wall %.3f "
        "CPU-s: ratio %.2f wall, %.2f CPU\n",
        s.Name, cpus, runMany.Wall, runMany.Cpu, refMany.Wall, refMany.Cpu,
        runMany.Wall / refMany.Wall, runMany.Cpu / refMany.Cpu);
    std::printf("%s, 1 thread: runner %.3f s wall, C reference %.3f s wall: ratio %.2f\n", s.Name,
                runOne.Wall, refOne.Wall, runOne.Wall / refOne.Wall);
    std::printf("%s, scaling 1 -> %d threads: runner %.1fx, C reference %.1fx\n", s.Name, cpus,
                runOne.Wall / runMany.Wall, refOne.Wall / refMany.Wall);
    const double computeOne = Computation(s, 1);
    const double computeMany = Computation(s, cpus);
    std::printf(
        "%s, the map's computation alone: %.3f s on 1 thread, %.3f s on %d: scaling "
        "%.1fx\n",
        s.Name, computeOne, computeMany, cpus, computeOne / computeMany);
  }
  const std::string map = ScratchMap();
  std::remove(map.c_str());
  rmdir(map.substr(0, map.rfind('/')).c_str());
  return 0;
}
