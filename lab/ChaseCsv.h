// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chase as a table, one row per step from the start: the discrete centres (exact where the
// rounding keeps them), the distance its end tests read, and the continuous chase's centres and
// distance at the same time, empty past the continuous chase's end. The one form of the table for
// every front end that writes it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Continuous.h"
#include "Evasion.h"
#include "LabChase.h"
#include "LabSettings.h"
#include "Pack.h"
#include "Scenarios.h"

namespace corvane::lab {

// The header line, without its newline.
std::string_view ChaseCsvHeader();

// The shortest text that reads back as the same double (whole pixels as integers).
std::string CsvNumber(double v);

// Step `step` of a lab chase; `ideal` is the continuous chase of the same settings and start.
std::string ChaseCsvRow(int64_t step, const TLabStep& at, const TLabSettings& s,
                        const TContinuousChase& ideal);

// A scenario's table: a row per step of every animal's centre, in the order of the scenario's
// tracks (TScenarioResult::Tracks), each animal named as its scenario calls it: the pond's dog and
// duck, the fog's pursuer and boat, the mice as mouse1 to mouseN.
std::string ScenarioTrackName(TScenario scenario, size_t track);
// The header for `tracks` animals, and the row of step `step`; neither has its newline.
std::string ScenarioCsvHeader(TScenario scenario, size_t tracks);
std::string ScenarioCsvRow(int64_t step, std::span<const TPlanePoint> centres);

// A chase of several dogs and rabbits as a table: a row an animal a step, the rabbits before the
// dogs, each with its box's top-left corner, its drawn centre, its exact centre to six decimals,
// a dog's target and a rabbit's outcome ("running" until it is out). The header has no newline;
// PackCsvRows gives the rows of the chase's present step, each ending in one.
std::string_view PackCsvHeader();
std::string PackCsvRows(const TPackChase& chase);
// The whole table, header first, of the chase of `pack` followed to its end or maxSteps.
std::string PackCsv(const TPackSettings& pack, int64_t maxSteps);

// A rabbit that reacts (TEvasionChase) as a table in ChaseCsvHeader's columns: a row per step of
// the discrete chase, its centres and their distance, beside the continuous chase at the same
// whole step, empty once the continuous chase has ended before it. The whole table, header first,
// each line ending in a newline; the settings must pass EvasionFault.
std::string EvasionCsv(const TEvasionSettings& s, const TChaseField& start, int64_t maxSteps);

}  // namespace corvane::lab
