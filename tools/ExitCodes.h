// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exit codes of the headless runner. At the bottom of tools/: every part of the runner that ends
// a run returns one of these, and includes nothing of the runner to say so.

namespace corvane {

constexpr int kExitDone = 0;       // the chase ended with an outcome (or --help, --version)
constexpr int kExitBadArgs = 2;    // an argument was wrong, and nothing was run
constexpr int kExitStepLimit = 3;  // the chase was still running after --max-steps, or cycles
// An output failed: the report (a full disk; a closed pipe where SIGPIPE is ignored, which
// otherwise ends the process), or a file an option names; or the memory to make it could not be
// had.
constexpr int kExitWriteFailed = 4;

}  // namespace corvane
