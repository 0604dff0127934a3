// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's chase of several dogs and rabbits (--dogs, --rabbits): a line for each animal at
// the end, and --trace's and --csv's rows of every animal at every step (lab::PackCsvRows).
//
//   rabbit N: outcome=O step=S by=dog K rabbit=L,T     (by= only for a tagged or caught rabbit)
//   dog N: caught=C target=rabbit R dog_centre=X,Y
//   steps=S rabbits_out=K/M                            (reason=step-limit while one runs)

#include <cstdint>
#include <iosfwd>
#include <string>

#include "Pack.h"

namespace corvane {

struct TPackRunRequest {
  const lab::TPackSettings& Pack;
  int64_t MaxSteps = 0;
  bool Trace = false;
  std::string CsvFile;  // "-" is standard output
};

// Runs the chase; the exit code (done when every rabbit is out, else the step limit's).
int RunPack(const TPackRunRequest& r, std::ostream& out, std::ostream& err);

}  // namespace corvane
