// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A window program as its command line answers for it.
struct TWindowProgram {
  std::string_view Name;     // as it is run and as its messages begin: "corvane-lab"
  std::string_view Usage;    // the whole help, lines of at most 79 columns, each ending in \n
  std::string_view Version;  // the release's version
};

// What a window program prints instead of opening its window: its usage for --help, its name
// and version for --version, the first of the two on the command line deciding. "--" ends the
// options, as for every command: a --help or --version after it is an ignored argument. Every
// other argument is ignored, so nothing (open the window) is the answer to any other command
// line. Decided before anything touches the display.
std::optional<std::string> WindowCommandLineText(int argc, const char* const* argv,
                                                 const TWindowProgram& program);

}  // namespace corvane
