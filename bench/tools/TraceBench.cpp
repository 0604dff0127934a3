// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --trace of ten million steps to /dev/null against its floor: the same chase
// through the model, its rows formatted with std::to_chars into a large buffer and written to
// /dev/null one buffer at a time. The runner's bytes are counted once and must match the floor's.
// usage: corvane_trace_bench [CORVANE_CHASE]

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessChase.h"
#include "RunProcess.h"

namespace corvane::bench {
namespace {

constexpr int kRepeats = 5;
constexpr int64_t kSteps = 10000000;
constexpr size_t kBuffer = size_t{1} << 20;

// The floor: returns the bytes written.
int64_t Floor(int fd) {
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
      RunChase(field, {0, 0, false}, kSteps,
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
  const std::vector<std::string> args{
      chase,         "--trace", "--max-steps", std::to_string(kSteps), "--rabbit-speed", "0",
      "--dog-speed", "0"};
  const int null = open("/dev/null", O_WRONLY);
  const int64_t floorBytes = Floor(null);
  const TRun counted = RunProcess(args, true);
  if (static_cast<int64_t>(counted.Out.size()) != floorBytes) {
    std::fprintf(stderr, "the runner wrote %zu bytes, the floor %lld\n", counted.Out.size(),
                 static_cast<long long>(floorBytes));
    return 1;
  }
  std::vector<double> floors;
  std::vector<double> runs;
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Floor(null);
    floors.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    runs.push_back(RunProcess(args, false).Wall);
  }
  std::printf(
      "--trace of %lld steps (%lld bytes) to /dev/null, medians of %d runs: runner %.3f s, "
      "floor %.3f s: ratio %.2f\n",
      static_cast<long long>(kSteps), static_cast<long long>(floorBytes), kRepeats, Median(runs),
      Median(floors), Median(runs) / Median(floors));
  return 0;
}
