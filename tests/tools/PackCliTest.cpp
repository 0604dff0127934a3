// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --dogs and --rabbits: refused in one line when wrong, a pack of one dog and one
// rabbit ending where the runner's own chase ends, and a row for every animal at every step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChaseCsv.h"
#include "CliRun.h"
#include "ExitCodes.h"
#include "LabMap.h"
#include "PackMap.h"
#include "PackRun.h"

namespace corvane {
namespace {

using testing::ByName;
using testing::ChaseCliBadArgsTest;
using testing::Lines;
using testing::RunCli;
using testing::TBadArgsCase;
using testing::TCliRun;
using testing::TNamedCase;

// Runs the chase program through RunCli and holds its output against something independent: a
// fixed error text, the same chase asked for in the runner's own options, the same rows by another
// option, or a pack map computed directly. The rows just below feed a suite of refused command
// lines. The later tests first require kExitDone, then cut the printed text into lines and read
// values out of them with Field. Those checks are fatal because the steps after them index lines
// or parse numbers that a failed run would not supply.
INSTANTIATE_TEST_SUITE_P(
    PackOptions, ChaseCliBadArgsTest,
    ::testing::Values(
        TBadArgsCase{{"dogs without their value"}, {"--dogs"}, "--dogs: missing value"},
        TBadArgsCase{{"a start that is not a point"},
                     {"--dogs", "100 speed 5"},
                     "--dogs: dog 1: '100' is not X,Y"},
        TBadArgsCase{{"an empty animal between semicolons"},
                     {"--rabbits", "552,488;;300,488"},
                     "--rabbits: rabbit 2: empty; write LEFT,TOP and its words"},
        TBadArgsCase{{"an unknown word"},
                     {"--dogs=100,400 sped 5"},
                     "--dogs: dog 1: 'sped' is not one of speed, law, nav, lead, target"},
        TBadArgsCase{{"a dog's word given to a rabbit"},
                     {"--rabbits", "552,488 law pure"},
                     "--rabbits: rabbit 1: 'law' is not one of speed, path, heading, radius, "
                     "centre"},
        TBadArgsCase{{"a rabbit's centre that is not a point"},
                     {"--rabbits", "552,488 path circle centre 5"},
                     "--rabbits: rabbit 1: '5' is not X,Y"},
        TBadArgsCase{{"a word without its value"},
                     {"--dogs", "100,400; 500,400 speed"},
                     "--dogs: dog 2: 'speed' needs a value"},
        TBadArgsCase{{"a speed that is not whole"},
                     {"--dogs", "100,400 speed 4.5"},
                     "--dogs: dog 1: '4.5' is not an integer"},
        TBadArgsCase{{"an unknown law"},
                     {"--dogs", "100,400 law fast"},
                     "--dogs: dog 1: 'fast' is not a law"},
        TBadArgsCase{{"an unknown path"},
                     {"--rabbits", "552,488 path zigzag"},
                     "--rabbits: rabbit 1: 'zigzag' is not a path"},
        TBadArgsCase{
            {"seven dogs"}, {"--dogs", "0,0;1,1;2,2;3,3;4,4;5,5;6,6"}, "--dogs: more than 6 dogs"},
        TBadArgsCase{{"a target past the rabbits listed"},
                     {"--dogs", "100,400 target 2", "--rabbits", "552,488"},
                     "--dogs: dog 1: no rabbit 2"},
        TBadArgsCase{{"a target of no rabbit"},
                     {"--dogs", "100,400 target 0"},
                     "--dogs: dog 1: target '0' is not nearest or a rabbit's number"},
        TBadArgsCase{{"a lead angle out of range"},
                     {"--dogs", "100,400 law lead lead 90"},
                     "--dogs: dog 1: lead-angle"},
        TBadArgsCase{{"a circle of no radius"},
                     {"--dogs", "100,400", "--rabbits", "552,488 path circle radius 0"},
                     "--rabbits: rabbit 1: radius"},
        TBadArgsCase{{"dogs with a picture of one chase"},
                     {"--dogs", "100,400", "--svg", "p.svg"},
                     "--dogs: cannot be used with --svg"},
        TBadArgsCase{{"a map of dogs with a trace"},
                     {"--dogs", "100,400", "--map", "m.png", "--trace"},
                     "--map: cannot be used with --trace"},
        TBadArgsCase{{"dogs with the runner's dog"},
                     {"--dogs", "100,400", "--dog-at", "1,1"},
                     "--dogs: cannot be used with --dog-at"},
        TBadArgsCase{{"rabbits with a law for every dog"},
                     {"--rabbits", "552,488", "--law", "lead"},
                     "--rabbits: cannot be used with --law"}),
    ByName());

// A value of key=VALUE in a line, up to the next blank.
std::string Field(const std::string& line, const std::string& key) {
  // The "=" is part of the search, so asking for "step" does not match "steps=41". The match is
  // not tied to the start of a word, so a key must not be the ending of an earlier key on the same
  // line.
  const size_t at = line.find(key + "=");
  // The returned text names the absent key, so a failed comparison shows which one the line
  // lacked.
  if (at == std::string::npos) return "(no " + key + ")";
  const size_t from = at + key.size() + 1;
  // In "steps=41 rabbits_out=1/1", "steps" starts its value at 6 and the blank is at 8, giving
  // "41". For "rabbits_out" no blank follows, so find returns npos; the length is then huge and
  // substr cuts it to the end of the line, giving "1/1".
  return line.substr(from, line.find(' ', from) - from);
}

// One chase written twice, in the pack's syntax and in the runner's single-dog options. Both lists
// must describe the same settings, since the test compares the two endings. An empty list runs on
// the defaults. The views own no text, so the arguments have to outlive the case, as string
// literals do.
struct TOneOfEachCase : TNamedCase {
  std::vector<std::string_view> Pack;
  std::vector<std::string_view> Runner;
};

class PackOfOneCliTest : public ::testing::TestWithParam<TOneOfEachCase> {};

// The pack's rabbit ends at the runner's step, by the runner's outcome, where the runner leaves
// the dog and the rabbit.
TEST_P(PackOfOneCliTest, EndsAsTheRunnersChase) {
  const TCliRun pack = RunCli(GetParam().Pack);
  const TCliRun runner = RunCli(GetParam().Runner);
  ASSERT_EQ(runner.Code, kExitDone) << runner.Err;
  ASSERT_EQ(pack.Code, kExitDone) << pack.Err;
  const std::vector<std::string> lines = Lines(pack.Out);
  // Fatal, because indexes 0 to 2 are read below: the rabbit's line, the dog's line, then the
  // totals.
  ASSERT_EQ(lines.size(), 3U) << pack.Out;
  const std::string end = Lines(runner.Out).back();
  // The pack's rabbit line calls it "step" where the runner's last line says "steps".
  EXPECT_EQ(Field(lines[0], "step"), Field(end, "steps"));
  EXPECT_EQ(Field(lines[0], "outcome"), Field(end, "outcome"));
  EXPECT_EQ(Field(lines[0], "rabbit"), Field(end, "rabbit"));
  EXPECT_EQ(Field(lines[1], "dog_centre"), Field(end, "dog_centre"));
  // The whole line is compared, so an extra word or another order fails too. The fixed 1/1 means a
  // new case must be a chase that ends with its rabbit counted as out.
  EXPECT_EQ(lines[2], "steps=" + Field(end, "steps") + " rabbits_out=1/1");
}

// The first case passes only if the defaults of both forms agree. The second keeps 9 out of the
// dog's own words, so the pack has to take it from --dog-speed. In "law lead lead 20" the first
// lead is the law's value and the second is the word for the angle, matching --law lead
// --lead-angle 20.
INSTANTIATE_TEST_SUITE_P(
    PackOptions, PackOfOneCliTest,
    ::testing::Values(
        TOneOfEachCase{{"the designed chase"}, {"--dogs", "64,488"}, {}},
        TOneOfEachCase{
            {"the runner's speeds and hunger fill in"},
            {"--dogs", "300,100", "--rabbits", "552,488", "--dog-speed", "9", "--hungry"},
            {"--dog-at", "300,100", "--dog-speed", "9", "--hungry"}},
        TOneOfEachCase{{"a leading dog after a slanted rabbit, carried"},
                       {"--dogs", "64,300 law lead lead 20 speed 6", "--rabbits",
                        "552,488 path line heading 300", "--rounding", "carry"},
                       {"--dog-at", "64,300", "--law", "lead", "--lead-angle", "20", "--dog-speed",
                        "6", "--path", "line", "--heading", "300", "--rounding", "carry"}},
        TOneOfEachCase{{"a pronav dog after a circling rabbit, exact"},
                       {"--dogs", "64,488 law pronav nav 4 speed 6", "--rabbits",
                        "552,488 path circle radius 120", "--rounding", "exact"},
                       {"--law", "pronav", "--nav-constant", "4", "--dog-speed", "6", "--path",
                        "circle", "--radius", "120", "--rounding", "exact"}}),
    ByName());

// --trace and --csv: the header, then every animal once a step from the start to the end, the
// same rows on both.
TEST(PackRowsTest, EveryAnimalEveryStep) {
  // --trace must stay last, because the CSV run is built by dropping the final argument.
  const std::vector<std::string_view> args = {"--dogs", "100,400; 500,400 speed 4 target 2",
                                              "--rabbits", "552,488; 300,488 speed 3", "--trace"};
  const TCliRun trace = RunCli(args);
  ASSERT_EQ(trace.Code, kExitDone) << trace.Err;
  std::vector<std::string_view> csvArgs(args.begin(), args.end() - 1);
  csvArgs.insert(csvArgs.end(), {"--csv", "-"});
  const TCliRun csv = RunCli(csvArgs);
  ASSERT_EQ(csv.Code, kExitDone) << csv.Err;
  const std::vector<std::string> lines = Lines(csv.Out);
  // With "-" the rows take standard output, so the summary is read from the error stream.
  const std::string steps = Field(Lines(csv.Err).back(), "steps");
  const size_t animals = 4;
  // Steps run from 0 to the last one inclusive, hence the + 1; the leading 1 is the header. With
  // steps=50 that is 1 + 51 * 4 = 205 lines.
  ASSERT_EQ(lines.size(), 1 + (std::stoul(steps) + 1) * animals) << csv.Err;
  EXPECT_EQ(lines[0], lab::PackCsvHeader());
  // Within a step the rabbits come before the dogs. The length of this list must equal animals,
  // which is the modulus used to index it.
  const char* const names[] = {",rabbit 1,", ",rabbit 2,", ",dog 1,", ",dog 2,"};
  for (size_t k = 1; k < lines.size(); ++k) {
    // Row k = 1 gives 0 / 4 and 0 % 4, so "0,rabbit 1,"; k = 6 gives 5 / 4 = 1 and 5 % 4 = 1, so
    // "1,rabbit 2,".
    const std::string prefix = std::to_string((k - 1) / animals) + names[(k - 1) % animals];
    // Searching backwards from position 0 can match only there, which makes this a starts-with
    // test.
    ASSERT_EQ(lines[k].rfind(prefix, 0), 0U) << "row " << k << ": " << lines[k];
  }
  // Only the leading part is compared, so the trace may print more after the rows. A trace shorter
  // than the CSV still fails.
  EXPECT_EQ(trace.Out.substr(0, csv.Out.size()), csv.Out);
}

// --map: a PNG of the first dog's starts, and a summary whose counts are the pack map's.
TEST(PackMapCliTest, CountsThePackMap) {
  const TCliRun run = RunCli({"--dogs", "64,488; 100,100 law intercept; 20,560 speed 4",
                              "--rabbits", "552,488 speed 3", "--dog-speed", "3", "--map", "-",
                              "--step", "40", "--threads", "2"});
  ASSERT_EQ(run.Code, kExitDone) << run.Err;
  // A PNG's signature has one non-text byte before these three letters, so the comparison starts
  // at index 1.
  ASSERT_EQ(run.Out.substr(1, 3), "PNG");
  lab::TPackSettings p;
  // These settings must mirror the command line by hand. Dogs 1 and 2 carry no speed word and so
  // get 3 from --dog-speed, while dog 3 keeps its own 4. The first dog's start is left alone
  // because the map varies it, and the rabbit's start is left to its default, which has to agree
  // with 552,488.
  p.Dogs.resize(3);
  p.Dogs[0].Speed = 3;
  p.Dogs[1].At = {100, 100};
  p.Dogs[1].Law = lab::TPursuitLaw::Intercept;
  p.Dogs[1].Speed = 3;
  p.Dogs[2].At = {20, 560};
  p.Dogs[2].Speed = 4;
  p.Rabbits.resize(1);
  p.Rabbits[0].Speed = 3;
  const lab::TPackMap map =
      lab::ComputePackMap(p, kFieldWidth, kFieldHeight, 40, lab::kLabMapDefaultSteps, 1);
  int64_t counts[3] = {0, 0, 0};
  // The outcome's numeric value is the index, so the enum's order must stay tagged, safe, never to
  // match the fields read below. A further outcome would need a larger array.
  for (const lab::TPackMapCell& c : map.Cells) ++counts[static_cast<int>(c.Outcome)];
  const std::string summary = Lines(run.Err).back();
  EXPECT_EQ(Field(summary, "tagged"), std::to_string(counts[0])) << summary;
  EXPECT_EQ(Field(summary, "safe"), std::to_string(counts[1])) << summary;
  EXPECT_EQ(Field(summary, "never"), std::to_string(counts[2])) << summary;
  // Without these two checks, a map on which every start ended alike could still pass the
  // comparisons above.
  EXPECT_GT(counts[0], 0);
  EXPECT_GT(counts[1], 0);
  EXPECT_EQ(Field(summary, "dogs"), "3");
}

}  // namespace
}  // namespace corvane
