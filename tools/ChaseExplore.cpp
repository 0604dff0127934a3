// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseExplore.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <system_error>
#include <thread>
#include <utility>

#include "JoiningThread.h"

namespace corvane {

// Sets a chase beside its continuous counterpart, and runs the outcome map with a timer and a
// progress line. IdealStart turns the field's shape centres and whole-number speeds into the
// pursuit that PrintIdeal solves. RunMap passes the computation to ComputeWhilePicturesStart,
// which tries to run it on a worker while the calling thread readies fonts and pictures; the
// TTimedMap it fills is what PrintMapSummary prints. One TMapProgress lives as long as the
// computation and gives both the progress line and the seconds.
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
  // The sign test comes first: it keeps a zero speed out of the division and a southbound rabbit
  // from a negative time. At speed 4 the 424 pixels take 106 steps, so a capture at 110 gives yes,
  // and one at exactly 106 gives no.
  const bool holeFirst = s.RabbitSpeed > 0 && rise / s.RabbitSpeed < *t;
  std::snprintf(line, sizeof line,
                "ideal: capture after %.2f steps at %.2f,%.2f; the rabbit reaches its hole first: "
                "%s\n",
                *t, at.X, at.Y, holeFirst ? "yes" : "no");
  out << line;
}

TMapProgress::TMapProgress(std::ostream* err, std::string note)
    : err_(err),
      note_(std::move(note)),
      started_(std::chrono::steady_clock::now()),
      lastReport_(started_) {}

void TMapProgress::operator()(int64_t done, int64_t total) {
  const auto now = std::chrono::steady_clock::now();
  if (now - started_ < std::chrono::seconds(1) ||
      now - lastReport_ < std::chrono::milliseconds(250)) {
    return;
  }
  if (err_ == nullptr) return;
  lastReport_ = now;
  reported_ = true;
  *err_ << "\rmap: " << done * 100 / total << "% of " << total << " chases" << note_ << std::flush;
}

double TMapProgress::Finish() {
  if (reported_) *err_ << "\n";
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

namespace {

// Whether the process runs under a limit on its address space (ulimit -v).
bool AddressSpaceLimited() {
  rlimit limit{};
  return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

}  // namespace

void ComputeWhilePicturesStart(const std::function<void()>& compute, TChasePictures* pictures) {
  if (pictures == nullptr) {
    compute();
    return;
  }
  // The font library Qt loads its fonts with does not survive an allocation that fails. Under a
  // limit on the address space the fonts are loaded first, before the map's threads take their
  // stacks and its cells, so that what runs short is what the runner checks for.
  if (AddressSpaceLimited()) {
    pictures->Start();
    compute();
    return;
  }
  TJoiningThread worker;
  try {
    worker = TJoiningThread(compute);
  } catch (const std::system_error&) {
  }
  pictures->Start();
  if (!worker.joinable()) compute();
}

TTimedMap RunMap(const TChaseSettings& settings, int32_t step, int32_t maxSteps, unsigned threads,
                 std::ostream* progress, TChasePictures* pictures,
                 const std::string& progressNote) {
  TTimedMap run;
  ComputeWhilePicturesStart(
      [&] {
        TMapProgress shown(progress, progressNote);
        run.Map = ComputeOutcomeMap(settings, kFieldWidth, kFieldHeight, step, maxSteps, threads,
                                    std::ref(shown));
        run.Seconds = shown.Finish();
      },
      pictures);
  return run;
}

void PrintMapSummary(std::ostream& out, const TTimedMap& run, std::string_view tail) {
  const TOutcomeMap& map = run.Map;
  int64_t counts[4] = {};  // tagged, caught, safe, never
  for (const TMapCell& c : map.Cells) {
    // The empty outcome is tested before it is dereferenced; whatever is neither tagged nor caught
    // counts as safe.
    ++counts[!c.Outcome ? 3 : *c.Outcome == coTagged ? 0 : *c.Outcome == coCaught ? 1 : 2];
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "map: %zu chases, %lld steps in %.3f s: tagged=%lld caught=%lld safe=%lld "
                "never=%lld",
                map.Cells.size(), static_cast<long long>(map.ChaseSteps), run.Seconds,
                static_cast<long long>(counts[0]), static_cast<long long>(counts[1]),
                static_cast<long long>(counts[2]), static_cast<long long>(counts[3]));
  out << line << tail << '\n';
}

}  // namespace corvane
