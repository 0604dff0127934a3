// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowCommandLine.h"

namespace corvane {

// Scans the arguments left to right and returns the text to print, leaving output and exit status
// to PrepareForWindow.
std::optional<std::string> WindowCommandLineText(int argc, const char* const* argv,
                                                 const TWindowProgram& program) {
  // Starting past argv[0] means an argc of 0 or 1 yields nothing.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help") return std::string(program.Usage);
    if (argument == "--version") {
      // Usage brings its own line ends; this line needs one added.
      return std::string(program.Name) + " " + std::string(program.Version) + "\n";
    }
  }
  return std::nullopt;
}

}  // namespace corvane
