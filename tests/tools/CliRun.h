// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner in process: its exit code and what it wrote on each stream.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ChaseCli.h"

namespace corvane::testing {

struct TCliRun {
  int Code;
  std::string Out;
  std::string Err;
};

inline TCliRun RunCli(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunChaseCli(args, out, err);
  return {code, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace corvane::testing
