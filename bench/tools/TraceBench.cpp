// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --trace of ten million steps to /dev/null against its floor: the same chase
// through the model, its rows formatted with std::to_chars into a large buffer and written to
// /dev/null one buffer at a time. The runner's bytes are counted once and must match the floor's.
// The chase is a rabbit running south at 5 pixels a step from a dog that follows at 4: its state
// never repeats (a standing one is left unended as a cycle at once), and every step turns the dog.
// usage: corvane_trace_bench [CORVANE_CHASE]
// With CORVANE_BENCH_QUICK set: one run of each, of ten thousand steps (see QuickMode.h).

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessChase.h"
#include "QuickMode.h"
#include "RunProcess.h"

namespace corvane::bench {
namespace {

constexpr int kRabbitSpeed = -5;
constexpr int kDogSpeed = 4;
constexpr size_t kBuffer = size_t{1} << 20;

// The floor: returns the bytes written.
int64_t Floor(int fd, int64_t steps) {
  std::unique_ptr<char[]> buffer(new char[kBuffer]);
  char* end = buffer.get();
  int64_t bytes = 0;
  const auto flush = [&] {
    if (write(fd, buffer.get(), end - buffer.get()) < 0) std::abort();
    bytes += end - buffer.get();
    end = buffer.get();
  };
  const std::string_view header =
      "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance\n";
  end = std::copy(header.begin(), header.end(), end);
  TChaseField field = FieldAtStart();
  const auto put = [&end](int64_t value, char after) {
    end = std::to_chars(end, end + 20, value).ptr;
    *end++ = after;
  };
  const TChaseEnd result =
      RunChase(field, {kRabbitSpeed, kDogSpeed, false}, steps,
               [&](int64_t step, const TChaseStepResult& r, const TChaseField& f) {
                 if (size_t(buffer.get() + kBuffer - end) < 200) flush();
                 put(step, ',');
                 put(f.Rabbit.Left, ',');
                 put(f.Rabbit.Top, ',');
                 put(r.RabbitCentre.X, ',');
                 put(r.RabbitCentre.Y, ',');
                 put(f.DogCentre.X, ',');
                 put(f.DogCentre.Y, ',');
                 put(r.Distance, '\n');
               });
  char last[256];
  const int n = std::snprintf(
      last, sizeof last, "steps=%lld outcome=none distance=%d dog_centre=%d,%d rabbit=%d,%d\n",
      static_cast<long long>(result.Steps), result.Distance, field.DogCentre.X, field.DogCentre.Y,
      field.Rabbit.Left, field.Rabbit.Top);
  end = std::copy(last, last + n, end);
  flush();
  return bytes;
}

}  // namespace
}  // namespace corvane::bench

int main(int argc, char** argv) {
  using namespace corvane::bench;
  const std::string chase = argc > 1 ? argv[1] : CORVANE_CHASE;
  const int64_t steps = QuickMode() ? 10000 : 10000000;
  const int repeats = Repeats(5);
  const std::vector<std::string> args{chase,
                                      "--trace",
                                      "--max-steps",
                                      std::to_string(steps),
                                      "--rabbit-speed",
                                      std::to_string(kRabbitSpeed),
                                      "--dog-speed",
                                      std::to_string(kDogSpeed)};
  const int null = open("/dev/null", O_WRONLY);
  const int64_t floorBytes = Floor(null, steps);
  const TRun counted = RunProcess(args, true);
  // The step limit is reached: exit code 3.
  if (counted.Code != 3 || static_cast<int64_t>(counted.Out.size()) != floorBytes) {
    std::fprintf(stderr, "the runner ended with code %d after %zu bytes, the floor wrote %lld\n",
                 counted.Code, counted.Out.size(), static_cast<long long>(floorBytes));
    return 1;
  }
  std::vector<double> floors;
  std::vector<double> runs;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Floor(null, steps);
    floors.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    runs.push_back(RunProcess(args, false).Wall);
  }
  std::printf(
      "--trace of %lld steps (%lld bytes) to /dev/null, medians of %d runs: runner %.3f s, "
      "floor %.3f s: ratio %.2f\n",
      static_cast<long long>(steps), static_cast<long long>(floorBytes), repeats, Median(runs),
      Median(floors), Median(runs) / Median(floors));
  return 0;
}
