// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NamedCase.h"
#include "WindowCommandLine.h"

namespace corvane {
namespace {

// Checks which answer WindowCommandLineText gives for a command line: no text when the window is
// to open, otherwise the usage or version text. Each row of the table pairs the arguments after
// the program's name with the expected answer. The one parameterized test puts a program name in
// front, passes the list as argc and argv with the version "9.8", and compares the result.
enum class TAnswer { Window, Usage, Version };

// A command line after the program's name, and what the program does with it.
struct TCommandLineCase : testing::TNamedCase {
  std::vector<std::string> Arguments;
  TAnswer Answer;
};

class WindowCommandLineTest : public ::testing::TestWithParam<TCommandLineCase> {};

TEST_P(WindowCommandLineTest, AnswersOrOpensTheWindow) {
  const TCommandLineCase& c = GetParam();
  // These pointers borrow the characters of the case's own strings, so the case must outlive the
  // call. No null pointer ends the list; only the count bounds it.
  std::vector<const char*> argv{"corvane"};
  for (const std::string& argument : c.Arguments) argv.push_back(argument.c_str());
  const auto text = WindowCommandLineText(static_cast<int>(argv.size()), argv.data(), "9.8");
  switch (c.Answer) {
    case TAnswer::Window:
      // The streamed *text is evaluated only when the expectation fails, which is when text holds
      // a value.
      EXPECT_FALSE(text.has_value()) << *text;
      break;
    case TAnswer::Usage:
      ASSERT_TRUE(text.has_value());
      // Searching backwards from position 0 can match only at the very start, so the rest of the
      // usage may change freely.
      EXPECT_EQ(text->rfind("Usage: corvane\n", 0), 0U) << *text;
      break;
    case TAnswer::Version:
      // An empty optional compares unequal to the string, so no separate check is needed.
      EXPECT_EQ(text, "corvane 9.8\n");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowCommandLineTest,
    ::testing::Values(
        TCommandLineCase{{"no argument opens the window"}, {}, TAnswer::Window},
        TCommandLineCase{{"help"}, {"--help"}, TAnswer::Usage},
        TCommandLineCase{{"version"}, {"--version"}, TAnswer::Version},
        TCommandLineCase{
            {"the first of the two decides"}, {"--version", "--help"}, TAnswer::Version},
        TCommandLineCase{
            {"stray arguments are ignored"}, {"stray", "-x", "--help"}, TAnswer::Usage},
        TCommandLineCase{{"a look-alike is no option"}, {"--help=yes", "-h"}, TAnswer::Window},
        TCommandLineCase{
            {"double dash ends the options before help"}, {"--", "--help"}, TAnswer::Window},
        TCommandLineCase{{"double dash ends the options before version"},
                         {"stray", "--", "--version"},
                         TAnswer::Window},
        TCommandLineCase{
            {"help before a double dash still counts"}, {"--help", "--"}, TAnswer::Usage},
        TCommandLineCase{{"a lone double dash opens the window"}, {"--"}, TAnswer::Window}),
    testing::ByName());

}  // namespace
}  // namespace corvane
