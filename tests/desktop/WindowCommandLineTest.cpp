// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowCommandLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "NamedCase.h"

namespace corvane {
namespace {

// A program of the test's own, so that each answer shows whose name and text it carries.
constexpr TWindowProgram kProgram{"prog", "Usage: prog\nThe help of prog.\n", "9.8"};
// Must agree with kProgram: its name, a space, its version and a line end.
constexpr std::string_view kVersionLine = "prog 9.8\n";

struct TCommandLineRow : testing::TNamedCase {
  std::vector<const char*> Arguments;  // after the program's own name
  // Empty when nothing is to be printed and the window opens. The views point at string literals,
  // so they stay valid for the whole run.
  std::optional<std::string_view> Printed;
};

class WindowCommandLineTest : public ::testing::TestWithParam<TCommandLineRow> {};

TEST_P(WindowCommandLineTest, AnswersOnlyTheTwoWordsTheFirstDeciding) {
  const TCommandLineRow& row = GetParam();
  // Unlike main's argv, this array has no null pointer at its end, so only the count passed tells
  // where the arguments stop.
  std::vector<const char*> argv{"prog"};
  argv.insert(argv.end(), row.Arguments.begin(), row.Arguments.end());
  const auto text = WindowCommandLineText(static_cast<int>(argv.size()), argv.data(), kProgram);
  // Has to be an ASSERT: once both are known to be present or absent together, Printed can be
  // dereferenced below whenever text is present.
  ASSERT_EQ(text.has_value(), row.Printed.has_value()) << (text ? *text : "nothing");
  if (text) {
    EXPECT_EQ(*text, *row.Printed);
  }
}

// Arguments count from left to right. In {"stray", "--version", "--help"} the first is passed over
// and the second decides, so the third no longer matters. A "--" ends the search, so a word after
// it prints nothing, while one before it still counts.
const TCommandLineRow kRows[] = {
    {{"no_argument_opens_the_window"}, {}, std::nullopt},
    {{"help_prints_the_programs_usage"}, {"--help"}, kProgram.Usage},
    {{"version_prints_the_programs_name_and_version"}, {"--version"}, kVersionLine},
    {{"version_before_help_decides"}, {"stray", "--version", "--help"}, kVersionLine},
    {{"help_before_version_decides"}, {"-x", "--help", "--version"}, kProgram.Usage},
    {{"near_misses_are_ignored"}, {"--help=yes", "-h", "-version", "--frobnicate"}, std::nullopt},
    {{"double_dash_ends_the_options_before_help"}, {"--", "--help"}, std::nullopt},
    {{"double_dash_ends_the_options_before_version"}, {"stray", "--", "--version"}, std::nullopt},
    {{"help_before_a_double_dash_still_counts"}, {"--help", "--"}, kProgram.Usage},
    {{"a_lone_double_dash_opens_the_window"}, {"--"}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Arguments, WindowCommandLineTest, ::testing::ValuesIn(kRows),
                         testing::ByName{});

// The program's own name is no argument, whatever it reads.
TEST(WindowCommandLineProgramName, IsNotTakenForAnArgument) {
  // The count passed is 1, so this lone entry is the program's name and no arguments follow it.
  const char* argv[] = {"--help"};
  EXPECT_EQ(WindowCommandLineText(1, argv, kProgram), std::nullopt);
}

}  // namespace
}  // namespace corvane
