// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's --setup: the chase a set-up file describes, run as Corvane Lab runs it, so that
// its steps, its end and its scenario's line are the ones the Lab's readout shows.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "SetupFile.h"

namespace corvane {

// Reads a set-up file; empty with `why` set ("cannot read: ...", or "line N: ...") when it
// cannot be read or is refused.
std::optional<lab::TSetup> ReadSetupFile(const std::string& file, std::string& why);

struct TSetupRunRequest {
  const lab::TSetup& Setup;
  int32_t MaxSteps = 0;  // lab::SetupSteps unless the runner is told otherwise
  bool Trace = false;    // a chase of the lab only
  bool Compare = false;  // a chase of the lab only
  std::string CsvFile;   // "-" is standard output
};

// Runs the set-up; returns the runner's exit code. A chase of the lab prints as the runner's lab
// chases do (the pond's line after it while the pond is as it set itself up); the fog and the
// mice as the runner's scenarios do.
int RunSetup(const TSetupRunRequest& request, std::ostream& out, std::ostream& err);

}  // namespace corvane
