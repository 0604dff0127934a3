// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "ChasePictures.h"
#include "ExitCodes.h"

namespace corvane {

// What the runner takes from the process it runs in.
struct TRunnerHost {
  unsigned Cpus = 1;           // the CPUs it may run on: the map's threads unless --threads says
  bool ErrIsTerminal = false;  // the map's progress line is for a terminal only
  // Draws the pictures (--map, --svg); none in a build without pictures, which refuses them.
  TChasePictures* Pictures = nullptr;
};

// Runs `corvane-chase` on the given arguments (without the program name), writing the report to
// out, or to err while a file option writes out ("-"). A bad argument is said on err in one line
// followed by the pointer to --help; a failed write in one line with its reason. Stops as soon as
// out fails. Returns the exit code. Without host.Pictures, --map and --svg say in one line that
// this build has no pictures and return kExitBadArgs.
int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                const TRunnerHost& host = {});

}  // namespace corvane
