// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "WindowCommandLine.h"

namespace corvane {

// What both window programs do first in their main blocks, before any Qt object exists:
// - --help and --version are answered on standard output (exit 0, or 1 when it cannot be
//   written), with no display needed;
// - without a display that answers, or with one whose Qt plugin is missing, one line on standard
//   error says why ("corvane-lab: cannot open a window: no display (...)") and the exit status is
//   1, where Qt would abort;
// - Qt is told which platform to try (DisplayCheck.h, PlatformToTry) and, where the environment
//   names none, given a private runtime folder (RuntimeDir.h), so it starts without a warning.
// Returns the status to exit with at once, or nothing when the program goes on to its window.
std::optional<int> PrepareForWindow(int argc, const char* const* argv,
                                    const TWindowProgram& program);

}  // namespace corvane
