// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A file's whole content written piece by piece, for output too long to hold in memory. A regular
// file, or a new one, is replaced only once Commit has every byte on disk, so a failed write, or a
// writer dropped before its Commit, leaves whatever was there before and no part file: the content
// is written into an unnamed file (O_TMPFILE) linked into place when complete, so that even a
// process killed mid-write (SIGKILL) leaves nothing beside the target. A device or a pipe is
// written in place, a block of pieces at a time as they come. A symbolic link is
// followed: the file it names is replaced, not the link. Reasons are the system's words ("No such
// file or directory").
class TWholeFileWriter {
 public:
  explicit TWholeFileWriter(const std::string& file);
  ~TWholeFileWriter();
  TWholeFileWriter(const TWholeFileWriter&) = delete;
  TWholeFileWriter& operator=(const TWholeFileWriter&) = delete;

  // Appends bytes. After the first failure the rest is dropped: Commit gives its reason.
  void Write(std::string_view bytes);
  // A write has failed, or the file could not be opened: nothing more will reach it, so a caller
  // with more to write may stop and Commit for the reason.
  bool Failed() const { return failure_.has_value(); }
  // Writes what is held and puts the file in place; the reason it could not be, else nothing.
  // Nothing is written after it.
  std::optional<std::string> Commit();

 private:
  bool Flush();
  void Fail(std::string reason);
  void Abandon();
  // Names the complete unnamed file: the target itself when new, else a part name to rename.
  bool LinkIntoPlace();

  int fd_ = -1;
  std::string target_;    // the file that is replaced, through any link
  std::string part_;      // a named part file beside it, while there is one
  bool unnamed_ = false;  // fd_ is an unnamed file in the target's folder, linked at Commit
  unsigned mode_ = 0;     // the mode the replaced or new file gets
  std::string held_;      // written to the descriptor a block at a time
  std::optional<std::string> failure_;
  bool done_ = false;
};

// Writes bytes as the whole content of file, as a TWholeFileWriter does. Returns nothing once all
// of it is written, or the reason it could not be.
std::optional<std::string> WriteWholeFile(const std::string& file, std::string_view bytes);

// A run stopped by a signal whose default ends the process (Ctrl-C, a hang-up, kill, a closed
// pipe) never reaches a writer's destructor: from this call on, such a signal first removes the
// part file of every writer not yet committed, then ends the process as it would have. A signal
// the process was started ignoring stays ignored. Called once, before any writer is made.
void RemovePartFilesOnSignal();

}  // namespace corvane
