// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace corvane {

// The file an option of the runner writes (--svg FILE): a file name, or "-" for standard output.
// Every option that writes a file goes through this, so each takes "-" and names its failures
// the same way.
struct TFileOption {
  std::string_view Option;  // as the user knows it, e.g. "--svg"
  std::string Name;         // empty while the option is not given

  bool Given() const { return !Name.empty(); }
  bool ToStandardOutput() const { return Name == "-"; }
};

// Writes bytes to the option's file: onto out for "-", else as the whole file (WholeFile.h). A
// file that cannot be written is said on err in one line with its reason, and false returned; a
// failure of out is left to the caller, who sees it on out as for the rest of the report.
bool WriteFileOption(const TFileOption& file, std::string_view bytes, std::ostream& out,
                     std::ostream& err);

}  // namespace corvane
