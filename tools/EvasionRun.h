// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's evasion: a rabbit that reacts to the dog beside its continuous chase, and the
// tables of the lady in the lake over k and of the lion and the man over the arena's size.

#include <cstdint>
#include <iosfwd>

#include "HeadlessChase.h"
#include "LabOptions.h"

namespace corvane {

// One chase of a reacting rabbit from the field with the dog at dogAt; the exit code. With
// lab.CsvFile its table (lab::EvasionCsv) goes there first; err takes the report when the table
// goes to standard output.
int RunStrategy(const TLabOptions& lab, const lab::TLabSettings& settings, TPoint dogAt,
                int64_t maxSteps, std::ostream& out, std::ostream& err);
// The same from any field: a set-up's, its rabbit and hole where the file puts them.
int RunStrategy(const TLabOptions& lab, const lab::TLabSettings& settings, const TChaseField& field,
                int64_t maxSteps, std::ostream& out, std::ostream& err);

// The lake's or the lion's table (lab.Scenario is Lake or Lion), in text and, with --csv, as
// CSV rows; the exit code. err takes the report when the CSV goes to standard output.
int RunScenarioTable(const TLabOptions& lab, int64_t maxSteps, std::ostream& out,
                     std::ostream& err);

}  // namespace corvane
