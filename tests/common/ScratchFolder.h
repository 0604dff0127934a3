// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a test program writes its files: a folder of its own under the temporary folder ($TMPDIR,
// else /tmp), made on first use with a name no other process has, and removed with all it holds
// when the program ends. Suites run at once never meet in it, and none leaves a file behind; a
// name fixed under /tmp would do both. Safe to use while tables of cases are built, before main.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace corvane::testing {

namespace scratch_detail {

class TFolder {
 public:
  TFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/corvane-test.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      // Nothing the tests write could land anywhere: no test of this program can run.
      std::perror(("cannot make a scratch folder " + pattern).c_str());
      std::abort();
    }
    Path_ = pattern;
  }
  ~TFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
  }
  TFolder(const TFolder&) = delete;
  TFolder& operator=(const TFolder&) = delete;

  const std::filesystem::path& Path() const { return Path_; }

 private:
  std::filesystem::path Path_;
};

}  // namespace scratch_detail

// The program's scratch folder, made on the first call.
inline const std::filesystem::path& ScratchFolder() {
  static const scratch_detail::TFolder folder;
  return folder.Path();
}

// The path of NAME in the scratch folder.
inline std::string ScratchFile(std::string_view name) {
  return (ScratchFolder() / name).string();
}

}  // namespace corvane::testing
