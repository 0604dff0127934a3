// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileOption.h"

#include <optional>
#include <ostream>

#include "WholeFile.h"

namespace corvane {

TFileOptionWriter::TFileOptionWriter(const TFileOption& file, std::ostream& out)
    : file_(file), out_(out) {
  // Only a named file gets a whole-file writer. For "-" whole_ stays null, and Write, Failed and
  // Finish each take that null to mean standard output.
  if (!file.ToStandardOutput()) whole_ = std::make_unique<TWholeFileWriter>(file.Name);
}

// Defined here because the header only forward-declares TWholeFileWriter, and unique_ptr needs the
// complete type to delete it.
TFileOptionWriter::~TFileOptionWriter() = default;

void TFileOptionWriter::Write(std::string_view bytes) {
  if (whole_) {
    whole_->Write(bytes);
  } else {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

bool TFileOptionWriter::Failed() const {
  return whole_ && whole_->Failed();
}

bool TFileOptionWriter::Finish(std::ostream& err) {
  if (!whole_) return true;
  // Commit gives the reason when the file could not be put in place, and an empty optional when it
  // was.
  const std::optional<std::string> failure = whole_->Commit();
  if (!failure) return true;
  err << "corvane-chase: " << file_.Option << ": cannot write '" << file_.Name << "': " << *failure
      << "\n";
  return false;
}

bool WriteFileOption(const TFileOption& file, std::string_view bytes, std::ostream& out,
                     std::ostream& err) {
  TFileOptionWriter writer(file, out);
  writer.Write(bytes);
  return writer.Finish(err);
}

}  // namespace corvane
