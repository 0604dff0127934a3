// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's --map of several dogs and rabbits: the outcome over every start of the first dog,
// the others where the lists put them (drawn over the map, numbered), and the map's summary line
// with the pack's counts.

#include <iosfwd>

#include "FileOption.h"
#include "LabMapRun.h"
#include "Pack.h"

namespace corvane {

// Returns the runner's exit code; throws TOutputLost once out fails. A start where every rabbit
// went out caught counts as tagged (caught for a hungry pack), one where any rabbit was safe as
// safe, and one still running at job.MaxSteps as never ending.
int RunPackMap(const lab::TPackSettings& p, const TLabMapJob& job, const TFileOption& file,
               std::ostream& out, std::ostream& err);

}  // namespace corvane
