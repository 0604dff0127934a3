// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// What the window program prints instead of opening its window: its usage for --help, its name
// and version for --version, the first of the two on the command line deciding. "--" ends the
// options, as for every command: a --help or --version after it is an ignored argument. Every
// other argument is ignored, so nothing (open the window) is the answer to any other command
// line. Decided before anything touches the display.
std::optional<std::string> WindowCommandLineText(int argc, const char* const* argv,
                                                 std::string_view version);

}  // namespace corvane
