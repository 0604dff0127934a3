// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// The outcome map and how long it took to run.
struct TTimedMap {
  TOutcomeMap Map;
  double Seconds = 0;
};

// Runs the map on every core; progress goes to err when it takes longer than a second.
TTimedMap RunMap(const TChaseSettings& settings, int32_t step, int32_t maxSteps, std::ostream& err);

// One line: how many chases and steps the map ran, in how long, and how many ended each way.
void PrintMapSummary(std::ostream& out, const TTimedMap& run);

}  // namespace corvane
