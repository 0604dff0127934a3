// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>  // mkostemp
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace corvane {
namespace {

// Written by hand on the descriptors, not with QSaveFile: its error string after a short write
// does not say why (a file size limit reads "Unknown error"), and the reason is what the user is
// told.
std::string Reason(int error) {
  return std::strerror(error);
}

// Every byte, through short writes and interrupted ones; false with errno set when one fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The file's mode for a new file: what the process's umask leaves of rw-rw-rw-. The runner reads
// it with no other thread running.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Pieces are held until there is a block of them, so that a table of short rows costs a write a
// block, not one a row.
constexpr size_t kBlockBytes = size_t{1} << 16;

// The part files a signal must remove: a slot per writer alive at once (the runner has one or
// two), read by the handler, so lock-free atomics only.
std::array<std::atomic<const char*>, 8> gParts{};
static_assert(std::atomic<const char*>::is_always_lock_free);

void KeepPart(const char* name) {
  for (std::atomic<const char*>& slot : gParts) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, name)) return;
  }
  // More writers than slots: this one's part file is left to its destructor alone.
}

void ForgetPart(const char* name) {
  for (std::atomic<const char*>& slot : gParts) {
    const char* kept = name;
    if (slot.compare_exchange_strong(kept, nullptr)) return;
  }
}

extern "C" void RemovePartsAndDie(int signal) {
  for (const std::atomic<const char*>& slot : gParts) {
    if (const char* name = slot.load()) ::unlink(name);
  }
  // SA_RESETHAND has put the default back: the signal, held until the handler returns, then
  // ends the process with the status a parent expects of it.
  ::raise(signal);
}

}  // namespace

void RemovePartFilesOnSignal() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction remove {};
    remove.sa_handler = RemovePartsAndDie;
    remove.sa_flags = SA_RESETHAND;
    sigemptyset(&remove.sa_mask);
    ::sigaction(signal, &remove, nullptr);
  }
}

TWholeFileWriter::TWholeFileWriter(const std::string& file) : target_(file) {
  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;  // through any symbolic link
  // Renaming a new file over a device would replace the device, not write to it; a folder cannot
  // be written at all. Opening follows a link, such as /dev/stdout to the process's own output.
  if (exists && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      Fail(Reason(EISDIR));
      return;
    }
    fd_ = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) Fail(Reason(errno));
    return;
  }
  // A link to a regular file, or to none yet: the file it names is replaced, not the link.
  struct stat link {};
  if (::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path resolved;
    if (exists) {
      resolved = fs::canonical(file, ec);
    } else {
      // A dangling link: the file it names is made (weakly_canonical stops at the link itself).
      fs::path named = fs::read_symlink(file, ec);
      if (!ec && named.is_relative()) named = fs::path(file).parent_path() / named;
      if (!ec) resolved = fs::weakly_canonical(named, ec);
    }
    if (ec) {
      Fail(ec.message());
      return;
    }
    target_ = resolved.string();
  }
  mode_ = exists ? (st.st_mode & 07777) : NewFileMode();
  // The content is written into an unnamed file in the target's folder, which no kill can leave
  // behind, and linked into place once complete (Commit). Where the file system has no unnamed
  // files, a named part file beside the target instead, which a signal the process can catch
  // removes.
  const std::filesystem::path folder = std::filesystem::path(target_).parent_path();
  const std::string dir = folder.empty() ? std::string(".") : folder.string();
  fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ >= 0) {
    unnamed_ = true;
    return;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    // The reason names no part file: a missing or read-only folder is the target's own failure.
    Fail(Reason(errno));
    return;
  }
  // The part file lies beside the target, so that the rename replaces it in one step.
  std::string part = target_ + ".XXXXXX";
  fd_ = ::mkostemp(part.data(), O_CLOEXEC);
  if (fd_ < 0) {
    Fail(Reason(errno));
    return;
  }
  part_ = std::move(part);
  KeepPart(part_.c_str());
}

TWholeFileWriter::~TWholeFileWriter() {
  if (!done_) Abandon();
}

void TWholeFileWriter::Write(std::string_view bytes) {
  if (failure_ || done_) return;
  held_ += bytes;
  if (held_.size() >= kBlockBytes) Flush();
}

bool TWholeFileWriter::Flush() {
  if (failure_) return false;
  if (!WriteAll(fd_, held_)) {
    Fail(Reason(errno));
    return false;
  }
  held_.clear();
  return true;
}

void TWholeFileWriter::Fail(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
  held_.clear();
}

void TWholeFileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!part_.empty()) {
    ::unlink(part_.c_str());
    ForgetPart(part_.c_str());
  }
  part_.clear();
}

namespace {

// Gives the unnamed file open on fd the name `name`: through its /proc link, or, without /proc,
// by the descriptor itself (which needs a privilege). Fails with EEXIST where the name is taken.
bool LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

bool TWholeFileWriter::LinkIntoPlace() {
  // A new file is linked under its own name in one step.
  if (LinkUnnamed(fd_, target_)) return true;
  if (errno != EEXIST) return false;
  // A file is there to be replaced: the complete content gets a part name beside it for the
  // moment the rename takes (a catchable signal then removes it), then takes the file's place.
  for (unsigned attempt = 0;; ++attempt) {
    std::string part = target_ + "." + std::to_string(::getpid()) + "." + std::to_string(attempt);
    if (LinkUnnamed(fd_, part)) {
      part_ = std::move(part);
      KeepPart(part_.c_str());
      return true;
    }
    if (errno != EEXIST || attempt == 100) return false;
  }
}

std::optional<std::string> TWholeFileWriter::Commit() {
  if (done_) return failure_;
  done_ = true;
  bool done = Flush();
  if (done && (unnamed_ || !part_.empty())) {
    done = ::fchmod(fd_, static_cast<mode_t>(mode_)) == 0 && ::fsync(fd_) == 0;
    if (!done) Fail(Reason(errno));
  }
  if (done && unnamed_) {
    done = LinkIntoPlace();
    if (!done) Fail(Reason(errno));
  }
  if (fd_ >= 0) {
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && done) {
      done = false;
      Fail(Reason(errno));
    }
  }
  if (done && !part_.empty() && ::rename(part_.c_str(), target_.c_str()) != 0) {
    done = false;
    Fail(Reason(errno));
  }
  if (!done) Abandon();
  // Forgotten only once renamed: a signal before that removes the part, one after finds no file
  // of that name to remove.
  if (!part_.empty()) ForgetPart(part_.c_str());
  part_.clear();
  return failure_;
}

std::optional<std::string> WriteWholeFile(const std::string& file, std::string_view bytes) {
  TWholeFileWriter writer(file);
  writer.Write(bytes);
  return writer.Commit();
}

}  // namespace corvane
