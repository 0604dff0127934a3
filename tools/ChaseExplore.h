// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "ChasePictures.h"
#include "HeadlessChase.h"
#include "OutcomeMap.h"
#include "PursuitCurve.h"

namespace corvane {

// The runner's two ways of looking beyond one chase: the outcome map over every dog start, and
// the textbook pursuer to compare the step-by-step dog with.

// The ideal pursuit from a chase's start: centres before the first step, the rabbit running north.
TPursuitStart IdealStart(const TChaseField& f, const TChaseSettings& s);

// One line: when and where the ideal dog catches the rabbit and whether the rabbit is safe first,
// or that it never catches.
void PrintIdeal(std::ostream& out, const TPursuitStart& ideal, const TChaseSettings& s);

// The outcome map and how long it took to run.
struct TTimedMap {
  TOutcomeMap Map;
  double Seconds = 0;
};

// The map's progress on err, once it has taken longer than a second, four times a second.
class TMapProgress {
 public:
  // Writes nothing when err is null (the progress line is for a terminal only); `note` ends the
  // line (how many threads the map runs on, when fewer than asked).
  explicit TMapProgress(std::ostream* err, std::string note = {});
  void operator()(int64_t done, int64_t total);
  // Ends the progress line, if one was written; returns the seconds since construction.
  double Finish();

 private:
  std::ostream* err_;
  std::string note_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastReport_;
  bool reported_ = false;
};

// Runs the map on every core; progress goes to err when it takes longer than a second. The
// pictures, if given, start while the chases run.
TTimedMap RunMap(const TChaseSettings& settings, int32_t step, int32_t maxSteps, unsigned threads,
                 std::ostream* progress, TChasePictures* pictures = nullptr,
                 const std::string& progressNote = {});

// Runs compute on a thread of its own while this one starts the pictures (TChasePictures::Start:
// Qt and its fonts take some milliseconds). With no thread to be had, or under a limit on the
// address space, one after the other here, the pictures first. Without pictures, compute alone.
void ComputeWhilePicturesStart(const std::function<void()>& compute, TChasePictures* pictures);

// One line: how many chases and steps the map ran, in how long, and how many ended each way.
// The lab's map appends its own figures (tail) to the line.
void PrintMapSummary(std::ostream& out, const TTimedMap& run, std::string_view tail = {});

}  // namespace corvane
