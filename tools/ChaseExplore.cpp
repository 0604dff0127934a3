// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseExplore.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <system_error>
#include <thread>

#include "ChaseImages.h"

namespace corvane {

TPursuitStart IdealStart(const TChaseField& f, const TChaseSettings& s) {
  const TPoint dog = ShapeCentre(f.Dog);
  const TPoint rabbit = ShapeCentre(f.Rabbit);
  return {{double(dog.X), double(dog.Y)},
          {double(rabbit.X), double(rabbit.Y)},
          {0, -1},
          double(s.DogSpeed),
          double(s.RabbitSpeed)};
}

void PrintIdeal(std::ostream& out, const TPursuitStart& ideal, const TChaseSettings& s) {
  const std::optional<double> t = IdealCaptureTime(ideal);
  char line[256];
  if (!t) {
    // Speeds are compared by magnitude: a rabbit running south is as hard to catch.
    std::snprintf(
        line, sizeof line,
        s.RabbitSpeed < 0
            ? "ideal: the dog never catches the rabbit (dog speed %d <= |rabbit speed %d|)\n"
            : "ideal: the dog never catches the rabbit (dog speed %d <= rabbit speed %d)\n",
        s.DogSpeed, s.RabbitSpeed);
    out << line;
    return;
  }
  const TPlanePoint at = TargetAt(ideal, *t);
  // The rabbit is safe once its top is above the safe line (Top < 64 as designed): 424 pixels
  // of running from its start.
  const double rise = kDesignedRabbit.Top - SafeLine(kDesignedRabbit, kDesignedHole);
  const bool holeFirst = s.RabbitSpeed > 0 && rise / s.RabbitSpeed < *t;
  std::snprintf(line, sizeof line,
                "ideal: capture after %.2f steps at %.2f,%.2f; the rabbit reaches its hole first: "
                "%s\n",
                *t, at.X, at.Y, holeFirst ? "yes" : "no");
  out << line;
}

TTimedMap RunMap(const TMapJob& job, std::ostream* progress,
                 const std::function<void()>& startPictures) {
  TTimedMap run;
  const auto compute = [&] {
    const auto started = std::chrono::steady_clock::now();
    auto lastReport = started;
    bool reported = false;
    run.Map = ComputeOutcomeMap(job.Settings, kFieldWidth, kFieldHeight, job.Step, job.MaxSteps,
                                job.Threads, [&](int64_t done, int64_t total) {
                                  if (progress == nullptr) return;
                                  const auto now = std::chrono::steady_clock::now();
                                  if (now - started < std::chrono::seconds(1) ||
                                      now - lastReport < std::chrono::milliseconds(250)) {
                                    return;
                                  }
                                  lastReport = now;
                                  reported = true;
                                  *progress << "\rmap: " << done * 100 / total << "% of " << total
                                            << " chases" << std::flush;
                                });
    if (reported) *progress << "\n";
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  {
    // The chases run on their own threads while this one starts what the picture needs (Qt and
    // its fonts take some milliseconds); with no thread to be had, one after the other here.
    std::jthread chases;
    try {
      chases = std::jthread(compute);
    } catch (const std::system_error&) {
    }
    if (startPictures) startPictures();
    LoadMapFonts();
    if (!chases.joinable()) compute();
  }
  return run;
}

void PrintMapSummary(std::ostream& out, const TTimedMap& run) {
  const TOutcomeMap& map = run.Map;
  int64_t tagged = 0;
  int64_t caught = 0;
  int64_t safe = 0;
  int64_t never = 0;
  for (const TMapCell& c : map.Cells) {
    ++(!c.Outcome               ? never
       : *c.Outcome == coTagged ? tagged
       : *c.Outcome == coCaught ? caught
                                : safe);
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "map: %zu chases, %lld steps in %.3f s: tagged=%lld caught=%lld safe=%lld "
                "never=%lld\n",
                map.Cells.size(), static_cast<long long>(map.ChaseSteps), run.Seconds,
                static_cast<long long>(tagged), static_cast<long long>(caught),
                static_cast<long long>(safe), static_cast<long long>(never));
  out << line;
}

}  // namespace corvane
