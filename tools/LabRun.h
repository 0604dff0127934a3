// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's chases of the lab: one chase under another law, path or rounding (with its trace,
// its per-step CSV and its continuous references), the table of speeds, the classic problems by
// name and the outcome map of any lab settings.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "ChasePictures.h"
#include "FileOption.h"
#include "HeadlessChase.h"
#include "LabOptions.h"

namespace corvane {

struct TLabRunRequest {
  const TLabOptions& Lab;
  TChaseSettings Settings;  // the speeds and the hunger
  TPoint DogAt;
  int32_t MaxSteps = 100000;
  bool Trace = false;
  bool Compare = false;
  TFileOption Map;                     // not given: no map
  int32_t Step = 1;                    // the map's
  unsigned Threads = 1;                // the map's and the table's
  std::ostream* Progress = nullptr;    // the map's progress line, on a terminal only
  TChasePictures* Pictures = nullptr;  // draws the map; none in a build without pictures
  std::string ProgressNote;            // ends the map's progress line (TMapProgress)
  // The whole start of a single chase, as a set-up file places every piece; empty: the
  // designed field with the dog at DogAt.
  std::optional<TChaseField> Start = {};
  // A single chase whose CSV is a scenario's table (a pond that follows its own set-up), written
  // as that scenario writes it; empty: the lab chase's own columns.
  std::optional<lab::TScenario> CsvAs = {};
};

// Whether the lab runs the request: a law, path or rounding not the designed one, a scenario, a
// table, a CSV or the map's overlay. The designed chase's own outputs stay the runner's.
bool NeedsLab(const TLabOptions& lab);

// The lab's settings for the runner's speeds and hunger.
lab::TLabSettings LabSettingsFor(const TLabOptions& lab, const TChaseSettings& settings);

// Runs the request; returns the runner's exit code. The report goes to out unless a file does
// ("-"), then to err. Throws TOutputLost once out fails.
int RunLab(const TLabRunRequest& request, std::ostream& out, std::ostream& err);

}  // namespace corvane
