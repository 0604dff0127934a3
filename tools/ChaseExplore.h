// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <iosfwd>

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

struct TMapJob {
  TChaseSettings Settings;
  int32_t Step = 1;
  int32_t MaxSteps = 0;
  unsigned Threads = 1;
};

// The outcome map and how long its chases took.
struct TTimedMap {
  TOutcomeMap Map;
  double Seconds = 0;
};

// Runs the map's chases. A progress line goes to progress, if given, when the map takes longer
// than a second. startPictures, if given, is called on this thread while the chases run on
// others, and the picture's fonts are loaded then too, so that the picture can be drawn at once.
TTimedMap RunMap(const TMapJob& job, std::ostream* progress,
                 const std::function<void()>& startPictures = {});

// One line: how many chases and steps the map ran, in how long, and how many ended each way.
void PrintMapSummary(std::ostream& out, const TTimedMap& run);

}  // namespace corvane
