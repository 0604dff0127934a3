// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowCommandLine.h"

namespace corvane {
namespace {

// Both this text and the version line end in a newline, so the caller gets complete lines.
constexpr std::string_view kUsage =
    "Usage: corvane\n"
    "Opens a window where a dog chases a rabbit that runs due north to its hole.\n"
    "The program takes no options; any argument but these two is ignored:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "After -- every argument is ignored, these two as well.\n"
    "The manual: man corvane (and man corvane-chase for the headless runner).\n";

}  // namespace

std::optional<std::string> WindowCommandLineText(int argc, const char* const* argv,
                                                 std::string_view version) {
  // Starts past argv[0], so an argc of 0 or 1 gives nullopt. The first match returns: "--version
  // --help" yields the version.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Comparisons are of the whole argument, so "--help=x" matches nothing and the scan goes on.
    if (argument == "--") break;
    if (argument == "--help") return std::string(kUsage);
    // Copying the view lets + join it, and the result owns its text.
    if (argument == "--version") return "corvane " + std::string(version) + "\n";
  }
  return std::nullopt;
}

}  // namespace corvane
