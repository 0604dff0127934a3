// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>  // mkostemp
#include <cstring>
#include <filesystem>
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

std::optional<std::string> WriteInPlace(const std::string& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  const bool written = WriteAll(fd, bytes);
  const int error = errno;
  ::close(fd);
  if (!written) return Reason(error);
  return std::nullopt;
}

// The file's mode for a new file: what the process's umask leaves of rw-rw-rw-. The runner reads
// it with no other thread running.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& file, std::string_view bytes) {
  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;  // through any symbolic link
  // Renaming a new file over a device would replace the device, not write to it; a folder cannot
  // be written at all. Opening follows a link, such as /dev/stdout to the process's own output.
  if (exists && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return Reason(EISDIR);
    return WriteInPlace(file, bytes);
  }
  // A link to a regular file, or to none yet: the file it names is replaced, not the link.
  std::string target = file;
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
    if (ec) return ec.message();
    target = resolved.string();
  }
  // The part file lies beside the target, so that the rename replaces it in one step.
  std::string part = target + ".XXXXXX";
  const int fd = ::mkostemp(part.data(), O_CLOEXEC);
  // The reason names no part file: a missing or read-only folder is the target's own failure.
  if (fd < 0) return Reason(errno);
  const mode_t mode = exists ? (st.st_mode & 07777) : NewFileMode();
  bool done = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  int error = done ? 0 : errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (!done) {
    ::unlink(part.c_str());
    return Reason(error);
  }
  if (::rename(part.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(part.c_str());
    return Reason(error);
  }
  return std::nullopt;
}

}  // namespace corvane
