// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "ChaseImages.h"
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

// The map's progress on err, once it has taken longer than a second, four times a second.
class TMapProgress {
 public:
  explicit TMapProgress(std::ostream& err);
  void operator()(int64_t done, int64_t total);
  // Ends the progress line, if one was written; returns the seconds since construction.
  double Finish();

 private:
  std::ostream& Err;
  std::chrono::steady_clock::time_point Started;
  std::chrono::steady_clock::time_point LastReport;
  bool Reported = false;
};

// Writes the map as PNG (with the decoration, when given) and prints its summary line, the tail
// appended to it. Returns the runner's exit code.
int WriteMapAndSummary(const TOutcomeMap& map, const TChaseSettings& settings, double seconds,
                       const std::string& file, const TMapDecoration* decoration,
                       std::string_view summaryTail, std::ostream& out, std::ostream& err);

// Runs the map, writes it to file as PNG and prints a summary line; progress goes to err when it
// takes longer than a second. Returns the runner's exit code.
int RunMap(const TChaseSettings& settings, int32_t step, int32_t maxSteps, const std::string& file,
           std::ostream& out, std::ostream& err);

}  // namespace corvane
