// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Results of the x87 format kept in a file for the targets without it (arm64, armhf, ppc64el,
// s390x): "KEY = VALUE" lines, # comments. A test holds every target's result to the kept line;
// on amd64 it passes the x87 format's own result, so a kept line cannot drift from it, and a
// missing or stale line fails with the line to keep.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace corvane::testing {

class TKeptResults {
 public:
  explicit TKeptResults(std::string path) : Path(std::move(path)) {
    std::ifstream in(Path);
    std::string line;
    while (std::getline(in, line)) {
      const auto eq = line.find(" = ");
      if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
      Kept[line.substr(0, eq)] = line.substr(eq + 3);
    }
  }

  // Whether the kept result for key is value.
  ::testing::AssertionResult KeptAs(const std::string& key, const std::string& value) const {
    const auto it = Kept.find(key);
    if (it != Kept.end() && it->second == value) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << (it == Kept.end() ? "no kept result" : "kept " + it->second) << " in " << Path
           << "; the result is\n"
           << key << " = " << value;
  }

 private:
  std::string Path;
  std::map<std::string, std::string> Kept;
};

// FNV-1a over whole numbers, by value (no byte order): many results kept as one line.
struct TDigest {
  uint64_t H = 0xcbf29ce484222325u;
  void Add(int64_t v) {
    for (int i = 0; i != 8; ++i) {
      H ^= (static_cast<uint64_t>(v) >> (8 * i)) & 0xFF;
      H *= 0x100000001b3u;
    }
  }
  std::string Hex() const {
    std::ostringstream out;
    out << std::hex << H;
    return out.str();
  }
};

}  // namespace corvane::testing
