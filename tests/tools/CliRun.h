// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner in process: its exit code and what it wrote on each stream.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ChaseCli.h"
#include "NamedCase.h"

namespace corvane::testing {

struct TCliRun {
  int Code;
  std::string Out;
  std::string Err;
};

// The pictures the test program hands the runner: Qt's where it links them (GuiTestMain.cpp),
// none in the text core's tests (TextTestHost.cpp).
TChasePictures* TestPictures();

// The host the runner is run with: one CPU, no terminal, the program's pictures.
inline TRunnerHost TestHost() {
  return {1, false, TestPictures()};
}

inline TCliRun RunCli(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunChaseCli(args, out, err, TestHost());
  return {code, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A command line the runner must refuse before it runs anything, and the complaint it must
// make. Tables of these, for the runner's own options and for the lab's, instantiate the one
// test of the refusal, ChaseCliBadArgsTest, in ChaseCliTest.cpp.
struct TBadArgsCase : TNamedCase {
  std::vector<std::string_view> Args;
  std::string Complaint;
};

class ChaseCliBadArgsTest : public ::testing::TestWithParam<TBadArgsCase> {};

// Two command lines that ask for the same run, one of them in the long-standing, plainer form.
// Tables of these, for the runner's own options and for the lab's, instantiate the one test that
// the two runs are alike, ChaseCliFormsTest, in ChaseCliTest.cpp.
struct TFormsCase : TNamedCase {
  std::vector<std::string_view> Given;
  std::vector<std::string_view> Same;
};

class ChaseCliFormsTest : public ::testing::TestWithParam<TFormsCase> {};

}  // namespace corvane::testing
