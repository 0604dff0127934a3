// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RuntimeDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QtGlobal>
#include <cerrno>
#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr mode_t kPrivate = S_IRWXU;

// A plain folder (not a link to one) owned by us, made private if it was not.
bool IsOurs(const std::filesystem::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) return false;
  return (status.st_mode & ALLPERMS) == kPrivate || chmod(folder.c_str(), kPrivate) == 0;
}

// The name Qt gives the user in its fallback folder: the login name, else the number.
std::string UserName() {
  const passwd* entry = getpwuid(geteuid());
  if (entry != nullptr && entry->pw_name != nullptr && *entry->pw_name != '\0') {
    return entry->pw_name;
  }
  return std::to_string(geteuid());
}

}  // namespace

std::optional<std::filesystem::path> PrivateRuntimeDir(const std::filesystem::path& temp,
                                                       const std::string& user) {
  const std::filesystem::path usual = temp / ("runtime-" + user);
  if (mkdir(usual.c_str(), kPrivate) == 0 || errno == EEXIST) {
    if (IsOurs(usual)) return usual;
  }
  std::string pattern = usual.string() + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder 0700, ours, under a name no one else holds.
  if (mkdtemp(name.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(name.data());
}

void ProvideRuntimeDir() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const std::filesystem::path temp = QDir::tempPath().toStdString();
  if (const auto folder = PrivateRuntimeDir(temp, UserName())) {
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder->string()));
  }
}

}  // namespace corvane
