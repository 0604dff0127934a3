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
#include "LabChase.h"
#include "LabSettings.h"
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

}  // namespace corvane::lab
