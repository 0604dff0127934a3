// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::testing {

// Where XDG_RUNTIME_DIR is unset (root with no login session, a build machine), Qt warns about
// it at every start of an application object, and so would every Qt test program, during the
// build too, where gtest_discover_tests runs it to list its tests. Made before the application
// object and kept until after it, this gives such a program a runtime folder of its own (mode
// 0700, as Qt requires) for the run, and removes it at the end. An inherited XDG_RUNTIME_DIR is
// left as it is.
class TPrivateRuntimeDir {
 public:
  TPrivateRuntimeDir() {
    const char* inherited = ::getenv("XDG_RUNTIME_DIR");
    if (inherited != nullptr && *inherited != '\0') return;
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) return;
    std::string folder = (temp / "corvane-runtime-XXXXXX").string();
    // Without a folder Qt only warns, as it would have done anyway.
    if (::mkdtemp(folder.data()) == nullptr) return;
    folder_ = folder;
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  ~TPrivateRuntimeDir() {
    if (folder_.empty()) return;
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  TPrivateRuntimeDir(const TPrivateRuntimeDir&) = delete;
  TPrivateRuntimeDir& operator=(const TPrivateRuntimeDir&) = delete;

 private:
  std::string folder_;
};

}  // namespace corvane::testing
