// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --map against the plain C version of the same rules (MapReference.c, a program of
// its own), on the CPUs this process may use and on one: wall time and CPU time of each, their
// ratios, and how each scales. Both are child processes timed alike, process start included, run
// in turn (reference, runner, reference, ...) and their medians compared, so that a load from
// elsewhere on the machine weighs on both alike. Every summary the runner prints is checked
// against the reference's map, so both are known to have drawn the same outcomes. Then the
// computation alone: the seconds each program reports for it, and the model's map in this
// process.
// usage: corvane_map_bench [CORVANE_CHASE]
// With CORVANE_BENCH_QUICK set: one run of each, every 8th start only (see QuickMode.h).

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "OutcomeMap.h"
#include "QuickMode.h"
#include "RunProcess.h"
#include "ThreadShare.h"

namespace corvane::bench {
namespace {

using corvane::TOutcomeMap;

struct TSettings {
  const char* Name;
  int RabbitSpeed;
  int DogSpeed;
  bool Hungry;
};

// The medians of one program's runs.
struct TTimes {
  double Wall = 0;
  double Cpu = 0;
  double Computation = 0;  // the seconds the program reports for its map
};

// A summary line "map: ... in S s: ...": its seconds, and the line with them left out.
double SecondsOf(const std::string& summary) {
  const size_t in = summary.find(" in ");
  return in == std::string::npos ? 0 : std::atof(summary.c_str() + in + 4);
}

std::string WithoutSeconds(const std::string& summary) {
  const size_t in = summary.find(" in ");
  const size_t s = summary.find(" s:", in);
  if (in == std::string::npos || s == std::string::npos) return summary;
  return summary.substr(0, in) + " in * s:" + summary.substr(s + 3);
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

void RemoveScratchMap() {
  const std::string map = ScratchMap();
  std::remove(map.c_str());
  rmdir(map.substr(0, map.rfind('/')).c_str());
}

std::vector<std::string> RunnerArgs(const std::string& chase, const TSettings& s, int threads,
                                    int step) {
  std::vector<std::string> argv{chase,
                                "--map",
                                ScratchMap(),
                                "--threads",
                                std::to_string(threads),
                                "--step",
                                std::to_string(step),
                                "--rabbit-speed",
                                std::to_string(s.RabbitSpeed),
                                "--dog-speed",
                                std::to_string(s.DogSpeed)};
  if (s.Hungry) argv.emplace_back("--hungry");
  return argv;
}

std::vector<std::string> ReferenceArgs(const std::string& reference, const TSettings& s,
                                       int threads, int step) {
  return {reference,
          std::to_string(s.RabbitSpeed),
          std::to_string(s.DogSpeed),
          s.Hungry ? "1" : "0",
          std::to_string(threads),
          std::to_string(step)};
}

// Runs the program once; it must exit 0 and print a summary, which (seconds left out) must be
// want's unless want is empty.
TRun Checked(const std::vector<std::string>& argv, const std::string& want) {
  TRun run = RunProcess(argv, true);
  if (run.Code != 0 || run.Out.rfind("map: ", 0) != 0 ||
      (!want.empty() && WithoutSeconds(run.Out) != want)) {
    std::fprintf(stderr, "%s: exit code %d, summary and the reference's (want):\n%s%s",
                 argv[0].c_str(), run.Code, run.Out.c_str(), want.c_str());
    RemoveScratchMap();
    std::exit(1);
  }
  return run;
}

struct TSamples {
  std::vector<double> Walls, Cpus, Computations;
  void Add(const TRun& run) {
    Walls.push_back(run.Wall);
    Cpus.push_back(run.Cpu);
    Computations.push_back(SecondsOf(run.Out));
  }
  TTimes Medians() const { return {Median(Walls), Median(Cpus), Median(Computations)}; }
};

// The reference and the runner in turn, repeats times each.
std::pair<TTimes, TTimes> Alternating(const std::vector<std::string>& reference,
                                      const std::vector<std::string>& runner,
                                      const std::string& want, int repeats) {
  TSamples ref;
  TSamples run;
  for (int i = 0; i < repeats; ++i) {
    ref.Add(Checked(reference, want));
    run.Add(Checked(runner, want));
  }
  return {ref.Medians(), run.Medians()};
}

// The reference built at each placement of its loop (MapReference.c says why), timed in turn on a
// small case: the fastest is the floor.
std::string FastestReference(const std::vector<std::string>& placements, int repeats) {
  const TSettings s{"default chase", 2, 5, false};
  const std::string folder = CORVANE_MAP_REFERENCE_DIR;
  std::vector<TSamples> samples(placements.size());
  for (int i = 0; i < repeats; ++i) {
    for (size_t p = 0; p < placements.size(); ++p) {
      samples[p].Add(
          Checked(ReferenceArgs(folder + "/corvane_map_reference_" + placements[p], s, 1, 4), ""));
    }
  }
  std::printf("C reference by placement of its loop (every 4th start, 1 thread, %d runs):",
              repeats);
  size_t best = 0;
  for (size_t p = 0; p < placements.size(); ++p) {
    const double wall = samples[p].Medians().Wall;
    std::printf(" %s B %.3f s%s", placements[p].c_str(), wall,
                p + 1 < placements.size() ? "," : "");
    if (wall < samples[best].Medians().Wall) best = p;
  }
  std::printf(": taking %s B\n", placements[best].c_str());
  return folder + "/corvane_map_reference_" + placements[best];
}

// The map's computation alone, in this process: no start-up, no picture.
double Computation(const TSettings& s, int threads, int step, int repeats) {
  std::vector<double> walls;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const TOutcomeMap map =
        ComputeOutcomeMap({s.RabbitSpeed, s.DogSpeed, s.Hungry}, kFieldWidth, kFieldHeight, step,
                          100000, static_cast<unsigned>(threads));
    walls.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (map.Threads != threads) std::fprintf(stderr, "only %d threads started\n", map.Threads);
  }
  return Median(walls);
}

}  // namespace
}  // namespace corvane::bench

int main(int argc, char** argv) {
  using namespace corvane::bench;
  const std::string chase = argc > 1 ? argv[1] : CORVANE_CHASE;
  // As the runner counts them.
  const int cpus = static_cast<int>(corvane::UsableCpus());
  const int repeats = Repeats(7);
  const int step = QuickMode() ? 8 : 1;
  std::vector<std::string> placements;
  std::istringstream listed(CORVANE_MAP_REFERENCE_PLACEMENTS);
  for (std::string p; listed >> p;) placements.push_back(p);
  const std::string reference = FastestReference(placements, Repeats(3));
  std::printf("%s, medians of %d runs in turn, %d CPUs\n",
              step == 1 ? "whole field (639 x 575 starts)" : "every 8th start only", repeats, cpus);
  const TSettings settings[] = {{"default chase", 2, 5, false}, {"hungry dog", 2, 5, true}};
  for (const TSettings& s : settings) {
    const std::string want = WithoutSeconds(Checked(ReferenceArgs(reference, s, 1, step), "").Out);
    const auto [refMany, runMany] = Alternating(ReferenceArgs(reference, s, cpus, step),
                                                RunnerArgs(chase, s, cpus, step), want, repeats);
    const auto [refOne, runOne] = Alternating(ReferenceArgs(reference, s, 1, step),
                                              RunnerArgs(chase, s, 1, step), want, repeats);
    for (const auto& [threads, run, ref] :
         {std::tuple{cpus, runMany, refMany}, std::tuple{1, runOne, refOne}}) {
      std::printf(
          "%s, %d thread%s: runner %.3f s wall %.3f CPU-s, C reference %.3f s wall %.3f CPU-s: "
          "ratio %.2f wall, %.2f CPU\n",
          s.Name, threads, threads == 1 ? "" : "s", run.Wall, run.Cpu, ref.Wall, ref.Cpu,
          run.Wall / ref.Wall, run.Cpu / ref.Cpu);
    }
    std::printf("%s, scaling 1 -> %d threads: runner %.1fx, C reference %.1fx\n", s.Name, cpus,
                runOne.Wall / runMany.Wall, refOne.Wall / refMany.Wall);
    std::printf(
        "%s, the computation alone as each reports it: runner %.3f s on 1 thread, %.3f s on %d "
        "(%.1fx); C reference %.3f s, %.3f s (%.1fx)\n",
        s.Name, runOne.Computation, runMany.Computation, cpus,
        runOne.Computation / runMany.Computation, refOne.Computation, refMany.Computation,
        refOne.Computation / refMany.Computation);
    const double computeOne = Computation(s, 1, step, repeats);
    const double computeMany = Computation(s, cpus, step, repeats);
    std::printf(
        "%s, the model's computation alone in this process: %.3f s on 1 thread, %.3f s on %d: "
        "scaling %.1fx\n",
        s.Name, computeOne, computeMany, cpus, computeOne / computeMany);
  }
  RemoveScratchMap();
  return 0;
}
