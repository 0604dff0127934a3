// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileOption.h"

#include <optional>
#include <ostream>

#include "WholeFile.h"

namespace corvane {

bool WriteFileOption(const TFileOption& file, std::string_view bytes, std::ostream& out,
                     std::ostream& err) {
  if (file.ToStandardOutput()) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return true;
  }
  const std::optional<std::string> failure = WriteWholeFile(file.Name, bytes);
  if (!failure) return true;
  err << "corvane-chase: " << file.Option << ": cannot write '" << file.Name << "': " << *failure
      << "\n";
  return false;
}

}  // namespace corvane
