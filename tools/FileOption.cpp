// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileOption.h"

#include <optional>
#include <ostream>

#include "WholeFile.h"

namespace corvane {

// Sends an option's output either straight to the given stream or through a whole-file writer,
// which exists only when the name is not "-". The pointer Whole_ decides the route in each method,
// and a named file needs Finish after the last Write.
TFileOptionWriter::TFileOptionWriter(const TFileOption& file, std::ostream& out)
    : File_(file), Out_(out) {
  if (!file.ToStandardOutput()) Whole_ = std::make_unique<TWholeFileWriter>(file.Name);
}

// Defined here because the header only declares TWholeFileWriter, and deleting it through
// unique_ptr needs the full type.
TFileOptionWriter::~TFileOptionWriter() = default;

void TFileOptionWriter::Write(std::string_view bytes) {
  if (Whole_) {
    Whole_->Write(bytes);
  } else {
    Out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

bool TFileOptionWriter::Failed() const {
  return Whole_ && Whole_->Failed();
}

bool TFileOptionWriter::Finish(std::ostream& err) {
  if (!Whole_) return true;
  // Commit gives back the reason for a failure, or nothing on success.
  const std::optional<std::string> failure = Whole_->Commit();
  if (!failure) return true;
  err << "corvane-chase: " << File_.Option << ": cannot write '" << File_.Name << "': " << *failure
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
