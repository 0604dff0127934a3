// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>

namespace corvane {

// Exit codes of the headless runner.
constexpr int kExitDone = 0;       // the chase ended with an outcome (or --help, --version)
constexpr int kExitBadArgs = 2;    // an argument was wrong, and nothing was run
constexpr int kExitStepLimit = 3;  // the chase was still running after --max-steps
// An output failed: the report (a full disk; a closed pipe where SIGPIPE is ignored, which
// otherwise ends the process), or a file an option names; or the memory to make it could not be
// had.
constexpr int kExitWriteFailed = 4;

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
