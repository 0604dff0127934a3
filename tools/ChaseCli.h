// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>

#include "ExitCodes.h"

namespace corvane {

// What the runner takes from the process it runs in.
struct TRunnerHost {
  unsigned Cpus = 1;           // the CPUs it may run on: the map's threads unless --threads says
  bool ErrIsTerminal = false;  // the map's progress line is for a terminal only
  // Makes ready what drawing a picture needs (the application object), once, on the calling
  // thread; the map does it while its chases run. Empty when it is ready already.
  std::function<void()> StartPictures;
};

// Runs `corvane-chase` on the given arguments (without the program name), writing the report to
// out, or to err while a file option writes out ("-"). A bad argument is said on err in one line
// followed by the pointer to --help; a failed write in one line with its reason. Stops as soon as
// out fails. Returns the exit code. --map needs a QGuiApplication, made by host.StartPictures or
// before.
int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                const TRunnerHost& host = {});

}  // namespace corvane
