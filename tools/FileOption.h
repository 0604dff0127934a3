// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <memory>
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

class TWholeFileWriter;

// The same written piece by piece, for output too long to hold (a CSV row per step): onto out for
// "-" as the pieces come, else through a TWholeFileWriter. A file that cannot be written is said
// by Finish, once, as WriteFileOption says it.
class TFileOptionWriter {
 public:
  TFileOptionWriter(const TFileOption& file, std::ostream& out);
  ~TFileOptionWriter();
  TFileOptionWriter(const TFileOptionWriter&) = delete;
  TFileOptionWriter& operator=(const TFileOptionWriter&) = delete;

  void Write(std::string_view bytes);
  // The file can no longer be written (see TWholeFileWriter::Failed); never for "-".
  bool Failed() const;
  // Puts the file in place; false, said on err, when it could not be written.
  bool Finish(std::ostream& err);

 private:
  TFileOption file_;
  std::ostream& out_;
  std::unique_ptr<TWholeFileWriter> whole_;  // empty for "-"
};

}  // namespace corvane
