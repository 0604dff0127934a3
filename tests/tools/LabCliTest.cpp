// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's lab options: what they refuse, the forms they take, the lock-in, the summary's
// tags, the per-step CSV, the table of speeds, the lab's map and the scenarios.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CliRun.h"
#include "Continuous.h"
#include "HeadlessChase.h"
#include "LabMap.h"
#include "LabSettings.h"
#include "NamedCase.h"
#include "ScratchFolder.h"

namespace corvane {
namespace {

using testing::ChaseCliBadArgsTest;
using testing::ChaseCliFormsTest;
using testing::Lines;
using testing::RunCli;
using testing::TBadArgsCase;
using testing::TCliRun;
using testing::TFormsCase;

// Reads the bytes unchanged, so the result can be compared with captured output. A file that
// cannot be opened gives an empty string and no error, which the callers' later checks on the
// content have to notice.
std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits one CSV row at its commas, without any handling of quotes. Empty fields are kept, because
// the continuous chase's columns are blank after its capture and the tests address columns by
// index.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  // std::getline gives no field after a closing comma, so the last empty one is added by hand:
  // "7,,3," yields "7", "", "3" and "". An empty row yields no fields.
  if (!row.empty() && row.back() == ',') fields.emplace_back();
  return fields;
}

// The parts joined with one blank between each two.
std::string Spaced(std::initializer_list<std::string_view> parts) {
  std::string joined;
  // A flag marks the first part instead of a test for an empty result, so an empty first part
  // still gets its blank: "" and "9" give " 9", which differs from "9" alone.
  bool first = true;
  for (const std::string_view part : parts) {
    if (!first) joined += ' ';
    joined += part;
    first = false;
  }
  return joined;
}

// The value of key=VALUE in the runner's last line, up to the next blank.
std::string Field(const std::string& line, const std::string& key) {
  // The key is matched as plain text and the first match wins, so a key that ends a longer name
  // can be found inside it. A key that does not occur gives an empty string, which std::stoll and
  // std::stoul reject with an exception.
  const size_t at = line.find(key + "=");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 1;
  // For the last value on the line no blank follows and find returns npos. The count is then far
  // larger than what is left, and substr stops at the end of the string.
  return line.substr(from, line.find(' ', from) - from);
}

// The cases fall into a few kinds: values just outside a range, text that is not wholly a number,
// options whose partner is absent, and pairs that exclude each other. Both spellings, "--law pure"
// and "--law=pure", appear among them. The table's limit counts both ends: -50..51 holds 51 + 50 +
// 1 = 102 speeds, one more than the 101 allowed. 2147483648 is 2^31, one past the largest signed
// 32-bit number. The prefix has to differ from that of other instantiations of the same suite in
// one program.
INSTANTIATE_TEST_SUITE_P(
    LabOptions, ChaseCliBadArgsTest,
    ::testing::Values(
        TBadArgsCase{{"unknown law"},
                     {"--law", "fast"},
                     "--law: 'fast' is not one of pure, intercept, pronav, lead"},
        TBadArgsCase{{"law named in capitals"},
                     {"--law=Pure"},
                     "--law: 'Pure' is not one of pure, intercept, pronav, lead"},
        TBadArgsCase{{"law without its value"}, {"--law"}, "--law: missing value"},
        TBadArgsCase{{"navigation constant below its range"},
                     {"--law", "pronav", "--nav-constant", "0.5"},
                     "--nav-constant: '0.5' is outside 1 to 10"},
        TBadArgsCase{{"navigation constant above its range"},
                     {"--law", "pronav", "--nav-constant=10.01"},
                     "--nav-constant: '10.01' is outside 1 to 10"},
        TBadArgsCase{{"navigation constant not a number"},
                     {"--law", "pronav", "--nav-constant", "nan"},
                     "--nav-constant: 'nan' is not a number"},
        TBadArgsCase{{"navigation constant in hexadecimal"},
                     {"--law", "pronav", "--nav-constant", "0x3"},
                     "--nav-constant: '0x3' is not a number"},
        TBadArgsCase{{"navigation constant without proportional navigation"},
                     {"--nav-constant", "3"},
                     "--nav-constant: only goes with --law pronav"},
        TBadArgsCase{{"capture distance of nothing"},
                     {"--hungry", "--capture-distance", "0"},
                     "--capture-distance: '0' is not above 0"},
        TBadArgsCase{{"capture distance without a hungry dog"},
                     {"--capture-distance", "3"},
                     "--capture-distance: only goes with --hungry"},
        TBadArgsCase{{"capture distance for a scenario"},
                     {"--scenario", "pond", "--capture-distance", "3"},
                     "--scenario: cannot be used with --capture-distance"},
        TBadArgsCase{{"lead angle of a right angle"},
                     {"--law", "lead", "--lead-angle", "90"},
                     "--lead-angle: '90' is outside -89 to 89"},
        TBadArgsCase{{"lead angle just past its range"},
                     {"--law", "lead", "--lead-angle", "-89.5"},
                     "--lead-angle: '-89.5' is outside -89 to 89"},
        TBadArgsCase{{"lead angle with trailing junk"},
                     {"--law", "lead", "--lead-angle", "30deg"},
                     "--lead-angle: '30deg' is not a number"},
        TBadArgsCase{{"lead angle without the lead law"},
                     {"--law", "intercept", "--lead-angle", "30"},
                     "--lead-angle: only goes with --law lead"},
        TBadArgsCase{{"unknown path"},
                     {"--path", "spiral"},
                     "--path: 'spiral' is not one of north, line, circle"},
        TBadArgsCase{{"heading as a compass word"},
                     {"--path", "line", "--heading", "east"},
                     "--heading: 'east' is not a number"},
        TBadArgsCase{{"heading past the range of a double"},
                     {"--path", "line", "--heading", "1e400"},
                     "--heading: '1e400' is not a number"},
        TBadArgsCase{{"heading without a straight line"},
                     {"--heading", "90"},
                     "--heading: only goes with --path line or --scenario fog"},
        TBadArgsCase{
            {"zero radius"}, {"--path", "circle", "--radius", "0"}, "--radius: '0' is not above 0"},
        TBadArgsCase{{"negative radius"},
                     {"--path", "circle", "--radius=-5"},
                     "--radius: '-5' is not above 0"},
        TBadArgsCase{{"radius too large for a step's angle"},
                     {"--path", "circle", "--radius", "1e13"},
                     "--radius: '1e13' is too large"},
        TBadArgsCase{{"radius without a circle"},
                     {"--path", "line", "--radius", "50"},
                     "--radius: only goes with --path circle"},
        TBadArgsCase{{"centre without a comma"},
                     {"--path", "circle", "--centre", "300"},
                     "--centre: '300' is not X,Y"},
        TBadArgsCase{{"centre with junk after the comma"},
                     {"--path", "circle", "--centre", "300,y"},
                     "--centre: 'y' is not a number"},
        TBadArgsCase{{"centre without a circle"},
                     {"--centre", "300,300"},
                     "--centre: only goes with --path circle"},
        TBadArgsCase{{"unknown rounding"},
                     {"--rounding", "floor"},
                     "--rounding: 'floor' is not one of truncate, round, carry, exact"},
        TBadArgsCase{{"unknown scenario"},
                     {"--scenario", "duck"},
                     "--scenario: 'duck' is not one of designed, pond, fog, mice, lake, lion"},
        TBadArgsCase{{"ratio without a scenario"},
                     {"--ratio", "2"},
                     "--ratio: only goes with --scenario pond, fog or lake"},
        TBadArgsCase{{"ratio for the mice"},
                     {"--scenario", "mice", "--ratio", "2"},
                     "--ratio: only goes with --scenario pond, fog or lake"},
        TBadArgsCase{{"fog pursuer no faster than the boat"},
                     {"--scenario", "fog", "--ratio", "1"},
                     "--ratio: the fog needs a ratio above 1, at most 100"},
        TBadArgsCase{{"fog pursuer past a hundred times the boat"},
                     {"--scenario", "fog", "--ratio", "101"},
                     "--ratio: the fog needs a ratio above 1, at most 100"},
        TBadArgsCase{{"pond dog that does not swim"},
                     {"--scenario", "pond", "--ratio", "0"},
                     "--ratio: the pond needs a ratio from 0.025 to 50"},
        TBadArgsCase{{"pond dog too slow to swim a pixel a step"},
                     {"--scenario", "pond", "--ratio", "0.02"},
                     "--ratio: the pond needs a ratio from 0.025 to 50"},
        TBadArgsCase{{"pond dog past fifty times the duck"},
                     {"--scenario", "pond", "--ratio", "51"},
                     "--ratio: the pond needs a ratio from 0.025 to 50"},
        TBadArgsCase{{"too few mice"},
                     {"--scenario", "mice", "--mice", "2"},
                     "--mice: '2' is outside 3 to 12"},
        TBadArgsCase{
            {"too many mice"}, {"--scenario=mice", "--mice=13"}, "--mice: '13' is outside 3 to 12"},
        TBadArgsCase{{"mice counted in halves"},
                     {"--scenario", "mice", "--mice", "3.5"},
                     "--mice: '3.5' is not an integer"},
        // A range of mice was once read as its first number.
        TBadArgsCase{{"mice given as a range"},
                     {"--scenario", "mice", "--mice", "4..6"},
                     "--mice: '4..6' is not an integer"},
        TBadArgsCase{{"mice without their scenario"},
                     {"--scenario", "pond", "--mice", "4"},
                     "--mice: only goes with --scenario mice"},
        TBadArgsCase{{"heading of the pond"},
                     {"--scenario", "pond", "--heading", "4"},
                     "--heading: only goes with --path line or --scenario fog"},
        TBadArgsCase{{"scenario with a law of its own"},
                     {"--scenario", "pond", "--law", "intercept"},
                     "--scenario: cannot be used with --law"},
        TBadArgsCase{{"scenario with speeds of its own"},
                     {"--scenario", "fog", "--dog-speed", "9"},
                     "--scenario: cannot be used with --rabbit-speed or --dog-speed"},
        TBadArgsCase{{"scenario with a map"},
                     {"--scenario", "mice", "--map", "m.png"},
                     "--scenario: cannot be used with --map"},
        TBadArgsCase{{"unknown strategy"},
                     {"--strategy", "hide"},
                     "--strategy: 'hide' is not one of path, flee, escape, swerve"},
        TBadArgsCase{{"strategy without its value"}, {"--strategy"}, "--strategy: missing value"},
        TBadArgsCase{{"strategy with a path of its own"},
                     {"--strategy", "flee", "--path", "line"},
                     "--strategy: cannot be used with --path"},
        TBadArgsCase{{"strategy with a map"},
                     {"--strategy", "flee", "--map", "m.png"},
                     "--strategy: cannot be used with --map"},
        TBadArgsCase{{"strategy against proportional navigation"},
                     {"--strategy", "swerve", "--law", "pronav"},
                     "--strategy: cannot be used with --law pronav"},
        TBadArgsCase{{"escape from a dog no faster than the rabbit"},
                     {"--strategy", "escape", "--rabbit-speed", "5"},
                     "--strategy: escape needs a rabbit speed above 0, below the dog's"},
        TBadArgsCase{{"negative swerve distance"},
                     {"--strategy", "swerve", "--swerve-distance", "-1"},
                     "--swerve-distance: '-1' is outside 0 to 1000000"},
        TBadArgsCase{{"swerve distance not a number"},
                     {"--strategy", "swerve", "--swerve-distance", "near"},
                     "--swerve-distance: 'near' is not a number"},
        TBadArgsCase{{"swerve distance without swerving"},
                     {"--strategy", "flee", "--swerve-distance", "50"},
                     "--swerve-distance: only goes with --strategy swerve"},
        TBadArgsCase{{"lake pursuer no faster than the swimmer"},
                     {"--scenario", "lake", "--ratio", "1"},
                     "--ratio: the lake needs a ratio above 1, at most 50"},
        TBadArgsCase{{"lake table over a ratio"},
                     {"--scenario", "lake", "--table", "--ratio", "4"},
                     "--table: cannot be used with --ratio: it runs over the ratios"},
        TBadArgsCase{{"table of the fog"},
                     {"--scenario", "fog", "--table"},
                     "--scenario: cannot be used with --table"},
        TBadArgsCase{{"lake in whole pixels"},
                     {"--scenario", "lake", "--rounding", "truncate"},
                     "--rounding: the lake and the lion move exactly"},
        TBadArgsCase{{"three lions"},
                     {"--scenario", "lion", "--lions", "3"},
                     "--lions: '3' is outside 1 to 2"},
        TBadArgsCase{{"lions counted in halves"},
                     {"--scenario", "lion", "--lions", "1.5"},
                     "--lions: '1.5' is not an integer"},
        TBadArgsCase{{"lions without their scenario"},
                     {"--scenario", "lake", "--lions", "2"},
                     "--lions: only goes with --scenario lion"},
        TBadArgsCase{{"unknown run of the man"},
                     {"--scenario", "lion", "--man", "zigzag"},
                     "--man: 'zigzag' is not one of besicovitch, wall"},
        TBadArgsCase{
            {"man without the lion"}, {"--man", "wall"}, "--man: only goes with --scenario lion"},
        TBadArgsCase{{"empty CSV file name"}, {"--csv="}, "--csv: the file name is empty"},
        TBadArgsCase{{"CSV beside a map"},
                     {"--map", "m.png", "--csv", "m.csv"},
                     "--csv: cannot be used with --map"},
        TBadArgsCase{{"CSV and SVG both on standard output"},
                     {"--svg", "-", "--csv", "-", "--law", "pure"},
                     "--csv: standard output already takes --svg"},
        TBadArgsCase{{"SVG of another law"},
                     {"--svg", "p.svg", "--law", "intercept"},
                     "--svg: draws the designed law, path and rounding only"},
        TBadArgsCase{{"table given a value"}, {"--table=yes"}, "--table: takes no value"},
        TBadArgsCase{{"table and map at once"},
                     {"--table", "--map", "m.png"},
                     "--table: cannot be used with --map"},
        TBadArgsCase{{"table with one hunger"},
                     {"--table", "--hungry"},
                     "--table: cannot be used with --hungry: it shows both"},
        TBadArgsCase{{"table with one speed"},
                     {"--table", "--dog-speed", "3"},
                     "--table: cannot be used with --rabbit-speed or --dog-speed: use --speeds"},
        TBadArgsCase{
            {"speeds without a table"}, {"--speeds", "0..10"}, "--speeds: only goes with --table"},
        TBadArgsCase{
            {"speeds with a dash"}, {"--table", "--speeds", "1-3"}, "--speeds: '1-3' is not A..B"},
        TBadArgsCase{{"speeds running down"},
                     {"--table", "--speeds", "5..3"},
                     "--speeds: '5..3' ends below its start"},
        TBadArgsCase{{"speeds past 32 bits"},
                     {"--table", "--speeds", "0..2147483648"},
                     "--speeds: '2147483648' is outside the 32-bit range"},
        TBadArgsCase{{"more speeds than a table holds"},
                     {"--table", "--speeds=-50..51"},
                     "--speeds: '-50..51' holds more than 101 speeds"},
        TBadArgsCase{{"overlay without a map"}, {"--overlay"}, "--overlay: only goes with --map"},
        TBadArgsCase{{"overlay given a value"},
                     {"--map", "m.png", "--overlay=1"},
                     "--overlay: takes no value"}),
    testing::ByName());

// Each case holds two spellings of one run. The designed choices may be named or left out, a value
// may follow a blank or an equals sign, and a leading plus sign is accepted. In the repeated law
// the earlier "lead" leaves no trace. The last case fixes the default range of the table, 0..10,
// which is 11 speeds and so 121 pairs.
INSTANTIATE_TEST_SUITE_P(
    LabOptions, ChaseCliFormsTest,
    ::testing::Values(TFormsCase{{"designed choices named are the designed chase"},
                                 {"--law", "pure", "--path", "north", "--rounding", "truncate",
                                  "--trace", "--compare"},
                                 {"--trace", "--compare"}},
                      TFormsCase{{"designed choices after equals signs"},
                                 {"--law=pure", "--path=north", "--rounding=truncate", "--hungry"},
                                 {"--hungry"}},
                      TFormsCase{{"law after an equals sign"},
                                 {"--law=intercept", "--compare"},
                                 {"--law", "intercept", "--compare"}},
                      TFormsCase{{"negative centre after an equals sign"},
                                 {"--path=circle", "--centre=-10,20.5", "--radius=+80"},
                                 {"--path", "circle", "--centre", "-10,20.5", "--radius", "80"}},
                      // 10^20 = 277777777777777777 turns and 280 degrees.
                      TFormsCase{{"heading of many turns is its course"},
                                 {"--path", "line", "--heading", "1e20", "--compare", "--trace"},
                                 {"--path", "line", "--heading", "280", "--compare", "--trace"}},
                      TFormsCase{{"fog boat heading of many turns is its course"},
                                 {"--scenario", "fog", "--heading", "1e20"},
                                 {"--scenario", "fog", "--heading", "280"}},
                      TFormsCase{{"last of a repeated law counts"},
                                 {"--law", "lead", "--law", "pronav", "--trace"},
                                 {"--law", "pronav", "--trace"}},
                      TFormsCase{{"scenario designed is no scenario"},
                                 {"--scenario", "designed", "--compare"},
                                 {"--compare"}},
                      TFormsCase{{"table of the designed speeds"},
                                 {"--table"},
                                 {"--table", "--speeds", "0..10"}}),
    testing::ByName());

// Settings under which neither animal gets anywhere new, so that the chase comes back to a state
// it has been in.
struct TLockInCase : testing::TNamedCase {
  // The views do not own their text. The cases are written with string literals, which live as
  // long as the program.
  std::vector<std::string_view> Args;
  // The dog's top-left corner at the start, the designed one unless a case gives another.
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
};

class LabLockInTest : public ::testing::TestWithParam<TLockInCase> {};

// A chase whose state repeats stops there, far short of its step limit, and says so: the
// trace's last row shows the rabbit and the dog where they were at an earlier step or at the
// start.
TEST_P(LabLockInTest, ReportsTheCycleAtOnce) {
  const TLockInCase& c = GetParam();
  // Kept in a named string because the argument list stores a view of it and RunCli reads that
  // view later; a temporary would be gone by then.
  const std::string at = std::to_string(c.DogAt.X) + "," + std::to_string(c.DogAt.Y);
  std::vector<std::string_view> args = c.Args;
  // The limit is the largest signed 32-bit number. A chase that failed to notice its cycle would
  // run for two billion steps, so a fault here shows up as a test that does not end.
  args.insert(args.end(), {"--dog-at", at, "--max-steps", "2147483647", "--trace"});
  const TCliRun run = RunCli(args);
  // A cycle shares its exit code with a chase that uses up its steps; the reason on the last line
  // is what tells them apart.
  EXPECT_EQ(run.Code, kExitStepLimit);
  const std::vector<std::string> lines = Lines(run.Out);
  // The smallest report is the trace's header, one step and the closing line. The indexing from
  // the end below relies on it.
  ASSERT_GE(lines.size(), 3u) << run.Out;
  const std::string& end = lines.back();
  const std::string steps = Field(end, "steps");
  EXPECT_NE(end.find(" outcome=none reason=cycle after " + steps + " steps "), std::string::npos)
      << end;
  ASSERT_EQ(lines.size(), std::stoul(steps) + 2) << "a trace row per step";
  // The rabbit's top-left corner and the dog's centre: the positions the state holds.
  const auto where = [](const std::string& row) {
    // Columns 1 and 2 are the rabbit's corner and columns 5 and 6 the dog's centre. They are
    // joined as text, so two rows match when they print the same places.
    const std::vector<std::string> f = Fields(row);
    return f[1] + "," + f[2] + " " + f[5] + "," + f[6];
  };
  // DogAt is a corner while the trace prints centres, so the start has to be converted before it
  // can be compared with a traced row.
  const TPoint dog = ShapeCentre(FieldAtStart(c.DogAt).Dog);
  // The trace has no row for the start, so it is put in by hand. When nobody moves, step 1 repeats
  // the start itself and there is no earlier row to match.
  std::vector<std::string> seen = {std::to_string(kDesignedRabbit.Left) + "," +
                                   std::to_string(kDesignedRabbit.Top) + " " +
                                   std::to_string(dog.X) + "," + std::to_string(dog.Y)};
  // The bound leaves out the last step's row, which would otherwise match itself. With one step
  // there are 3 lines, 1 + 2 < 3 fails at once, and the start is the sole earlier state.
  for (size_t row = 1; row + 2 < lines.size(); ++row) seen.push_back(where(lines[row]));
  const std::string last = where(lines[lines.size() - 2]);
  EXPECT_NE(std::find(seen.begin(), seen.end(), last), seen.end())
      << "step " << steps << " at " << last << " repeats no earlier state";
}

// The rabbit's speed is 0 in each case, since a rabbit that kept running would give a new state at
// every step. A dog of speed 1 can stand still too: a step of length 1 that does not follow an
// axis has both parts below 1, and truncation turns them into 0.
INSTANTIATE_TEST_SUITE_P(Chases, LabLockInTest,
                         ::testing::Values(TLockInCase{{"dog too slow to leave its start"},
                                                       {"--dog-speed", "1", "--rabbit-speed", "0"},
                                                       {64, 0}},
                                           TLockInCase{{"nobody moves"},
                                                       {"--dog-speed", "0", "--rabbit-speed", "0"}},
                                           TLockInCase{{"lab law with a standing dog"},
                                                       {"--law", "intercept", "--dog-speed", "0",
                                                        "--rabbit-speed", "0"}},
                                           TLockInCase{{"rounded steps of a dog too slow to move"},
                                                       {"--rounding", "round", "--dog-speed", "0",
                                                        "--rabbit-speed", "0"},
                                                       {300, 0}}),
                         testing::ByName());

// One set of options and the exact tail expected on the closing line. An empty Tags means that
// nothing may follow the rabbit's place.
struct TTagsCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
  std::string Tags;  // what the last line ends with after rabbit=L,T
};

class LabTagsTest : public ::testing::TestWithParam<TTagsCase> {};

// The last line keeps its form, and names the law, path and rounding only when one of them is
// not the designed one.
TEST_P(LabTagsTest, NamesTheChoicesOnlyWhenNotDesigned) {
  const TCliRun run = RunCli(GetParam().Args);
  // Just a refusal of the options is ruled out. The chases end in different ways, with different
  // exit codes, and none of that matters for the tags.
  ASSERT_NE(run.Code, kExitBadArgs) << run.Err;
  const std::string end = Lines(run.Out).back();
  EXPECT_TRUE(end.starts_with("steps=")) << end;
  const size_t rabbit = end.find(" rabbit=");
  // Needed before the next step: npos + 1 wraps round to 0, so the search for the tail would start
  // at the beginning of the line and pick out the wrong text.
  ASSERT_NE(rabbit, std::string::npos) << end;
  // The tail starts at the first blank after the rabbit's value and keeps that blank, which is why
  // the expected tags begin with one. Without a further blank the tail is the empty string, so a
  // stray tag or a trailing blank fails the designed cases.
  EXPECT_EQ(end.substr(end.find(' ', rabbit + 1) == std::string::npos ? end.size()
                                                                      : end.find(' ', rabbit + 1)),
            GetParam().Tags);
}

// Changing any one of the three choices brings out all three tags, and the unchanged ones show
// their designed names. The last two cases check the other direction: naming a designed choice, or
// asking for a CSV, is not a change.
INSTANTIATE_TEST_SUITE_P(
    Choices, LabTagsTest,
    ::testing::Values(
        TTagsCase{{"another law names all three"},
                  {"--law", "lead", "--lead-angle", "30"},
                  " law=lead path=north rounding=truncate"},
        TTagsCase{{"another path"},
                  {"--path", "line", "--heading", "-45"},
                  " law=pure path=line rounding=truncate"},
        TTagsCase{
            {"another rounding"}, {"--rounding", "carry"}, " law=pure path=north rounding=carry"},
        TTagsCase{{"everything changed"},
                  {"--law", "pronav", "--path", "circle", "--rounding", "exact"},
                  " law=pronav path=circle rounding=exact"},
        TTagsCase{{"designed choices named add nothing"},
                  {"--law", "pure", "--path", "north", "--rounding", "truncate"},
                  ""},
        TTagsCase{{"a CSV of the designed chase adds nothing"}, {"--csv", "/dev/null"}, ""}),
    testing::ByName());

// Options of one chase. The test adds the trace, the comparison and the CSV itself, so a case
// should not contain them.
struct TCsvCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
};

class LabCsvTest : public ::testing::TestWithParam<TCsvCase> {};

// The CSV holds the start and every step of the chase the trace shows, at the whole pixels the
// trace prints (or the exact places the trace draws there, for the roundings that keep them), and
// the continuous chase beside it up to the capture --compare names.
TEST_P(LabCsvTest, HoldsEveryStepBesideTheContinuousChase) {
  // The case's name is part of the file name, so that no case reads the rows another one left
  // behind.
  const std::string file = testing::ScratchFile("lab-" + GetParam().Name + ".csv");
  std::vector<std::string_view> args = GetParam().Args;
  // The list holds a view of the file's name, so the string above has to outlive the run.
  args.insert(args.end(), {"--trace", "--compare", "--csv", file});
  const TCliRun run = RunCli(args);
  ASSERT_NE(run.Code, kExitBadArgs) << run.Err;
  const std::vector<std::string> csv = Lines(ReadFile(file));
  const std::vector<std::string> report = Lines(run.Out);
  const std::string& end = report.back();
  // The closing line's step count sets the length expected of the CSV and the range of the loop
  // below.
  const int64_t steps = std::stoll(Field(end, "steps"));
  // Row 0 is the header and step k is row k + 1. The loop indexes by that rule, so a wrong length
  // must end the test here.
  ASSERT_EQ(csv.size(), static_cast<size_t>(steps) + 2) << "a header, the start, then every step";
  EXPECT_EQ(csv[0],
            "step,rabbit_x,rabbit_y,dog_x,dog_y,distance,ideal_rabbit_x,ideal_rabbit_y,"
            "ideal_dog_x,ideal_dog_y,ideal_distance");
  // Stays empty when the report names no continuous capture. The continuous columns are then
  // expected on every row.
  std::optional<double> capture;
  for (const std::string& line : report) {
    const size_t at = line.find("capture after ");
    if (line.starts_with("ideal") && at != std::string::npos) {
      // "capture after " has 14 characters, so the number starts there, and std::stod stops by
      // itself at the text that follows it.
      capture = std::stod(line.substr(at + 14));
    }
  }
  // The tag is left out when law, path and rounding are all the designed ones. The empty string it
  // gives then counts as a whole-pixel rounding, which is right for truncation.
  const std::string rounding = Field(end, "rounding");
  const bool exact = rounding == "carry" || rounding == "exact";
  for (int64_t step = 0; step <= steps; ++step) {
    const std::vector<std::string> row = Fields(csv[step + 1]);
    ASSERT_EQ(row.size(), 11u) << csv[step + 1];
    EXPECT_EQ(row[0], std::to_string(step));
    // The trace starts with step 1, and report[0] is its header, so the start has no traced row to
    // be compared with.
    if (step > 0) {
      const std::vector<std::string> traced = Fields(report[step]);
      // Carry draws the exact place less the fraction its steps' truncation carries (under a
      // pixel), exact at the nearest pixel.
      for (const int axis : {0, 1}) {
        // The dog is in columns 3 and 4 of the CSV and in columns 5 and 6 of the trace, so one
        // axis number serves both.
        const double real = std::stod(row[3 + axis]);
        const double drawn = std::stod(traced[5 + axis]);
        if (rounding == "carry") {
          EXPECT_LT(std::fabs(real - drawn), 1) << "dog axis " << axis << " at " << step;
        } else {
          // A tolerance of 0 demands equal numbers for the whole-pixel roundings. For exact steps
          // the trace shows the nearest pixel, which lies at most half a pixel away on each axis:
          // 10.4 is drawn as 10 and 10.6 as 11.
          EXPECT_NEAR(real, drawn, exact ? 0.5 : 0) << "dog axis " << axis << " at " << step;
        }
      }
      // Compared as text, so the two outputs must also print the distance in the same form. The
      // roundings that keep fractions are left out, because there the CSV holds the exact places
      // and the trace the drawn ones.
      if (!exact) {
        EXPECT_EQ(row[5], traced[7]) << "distance at " << step;
      }
    }
    // The continuous chase is there while it runs, and gone once it has caught the rabbit.
    if (!capture || step <= std::floor(*capture)) {
      EXPECT_FALSE(row[10].empty()) << "no continuous chase at step " << step;
    } else if (step > std::ceil(*capture)) {
      EXPECT_TRUE(row[10].empty()) << "a continuous chase after its capture at step " << step;
    }
  }
  // The row of step 0, where the discrete dog in columns 3 and 4 and the continuous dog in columns
  // 8 and 9 must print the same place.
  const std::vector<std::string> start = Fields(csv[1]);
  EXPECT_EQ(start[3], start[8]) << "the two dogs start together";
  EXPECT_EQ(start[4], start[9]);
}

// Together the cases cover whole pixels, carried fractions and exact places, and so each branch of
// the comparison with the trace. The fast rabbit gets a limit of 300 steps, which keeps a chase
// without a catch short.
INSTANTIATE_TEST_SUITE_P(
    Chases, LabCsvTest,
    ::testing::Values(TCsvCase{{"designed chase"}, {}},
                      TCsvCase{{"hungry intercepting dog"}, {"--law", "intercept", "--hungry"}},
                      TCsvCase{{"carried steps"}, {"--rounding", "carry", "--hungry"}},
                      TCsvCase{{"exact lead pursuit"},
                               {"--law", "lead", "--lead-angle", "15", "--rounding", "exact"}},
                      TCsvCase{{"rabbit on a circle"},
                               {"--path", "circle", "--radius", "100", "--dog-speed", "4"}},
                      TCsvCase{{"rabbit too fast to catch"},
                               {"--path", "line", "--heading", "90", "--rabbit-speed", "6",
                                "--max-steps", "300"}}),
    testing::ByName());

// Standard output carries the CSV alone, as any file option's "-" does: the report goes to
// standard error.
TEST(LabCsv, OnStandardOutputIsTheFileAndTheReportMovesToStandardError) {
  const std::string file = testing::ScratchFile("lab-stdout.csv");
  // The same chase is run twice with nothing but the target of the CSV changed, so the outputs can
  // be compared whole.
  const TCliRun toFile = RunCli({"--law", "intercept", "--csv", file});
  const TCliRun toOut = RunCli({"--law", "intercept", "--csv", "-"});
  EXPECT_EQ(toOut.Code, toFile.Code);
  // Byte for byte, which also shows that no line of the report has slipped in among the rows.
  EXPECT_EQ(toOut.Out, ReadFile(file));
  EXPECT_EQ(toOut.Err, toFile.Out);
}

// A CSV file that stops taking rows stops the chase there, in one line and exit 4, instead of
// running the rest of its steps (up to two billion) to say so at the end. The chase never ends:
// its trace on standard output shows how far it ran.
struct TCsvLostCase : testing::TNamedCase {
  // The name is handed to --csv and is also expected, quoted, in the error message.
  std::string File;
  // The system's own text for the failure, which the runner puts at the end of its line.
  std::string Reason;
};

class LabCsvLostTest : public ::testing::TestWithParam<TCsvLostCase> {};

TEST_P(LabCsvLostTest, StopsTheChaseWithOneLine) {
  // Large enough that stopping early is plain to see, yet small enough for the test to end if the
  // chase should run on to its limit.
  constexpr int kMaxSteps = 100000;
  const std::string maxSteps = std::to_string(kMaxSteps);
  // The rabbit runs straight at 5 against the dog's 3, so it gets away, and with exact steps the
  // places keep changing. Neither a catch nor a repeated state can end the chase before the file
  // does. The trace stays on standard output because the CSV goes to a named file.
  const TCliRun run =
      RunCli({"--path", "line", "--heading", "180", "--rabbit-speed", "5", "--dog-speed", "3",
              "--rounding", "exact", "--trace", "--max-steps", maxSteps, "--csv", GetParam().File});
  EXPECT_EQ(run.Code, 4);
  // The whole error stream is compared, so a second line, such as one for each lost row, would
  // fail the test.
  EXPECT_EQ(run.Err, "corvane-chase: --csv: cannot write '" + GetParam().File +
                         "': " + GetParam().Reason + "\n");
  // A block of CSV rows is at most a few hundred steps.
  EXPECT_LT(Lines(run.Out).size(), static_cast<size_t>(kMaxSteps / 10)) << "trace rows";
}

// The two files fail at different moments. A path through a folder that is not there fails when it
// is opened. /dev/full can be opened but refuses what is written to it, so with buffered rows the
// loss shows up when a block is written out.
INSTANTIATE_TEST_SUITE_P(
    Files, LabCsvLostTest,
    ::testing::Values(TCsvLostCase{{"folder that does not exist"},
                                   testing::ScratchFile("no-such-folder/run.csv"),
                                   "No such file or directory"},
                      TCsvLostCase{
                          {"device that is full"}, "/dev/full", "No space left on device"}),
    testing::ByName());

// The steps and outcome of a single chase, and the continuous capture time --compare gives, or
// "-" when it says there is none.
struct TSingle {
  // The figures stay as printed text, so they can be compared with a table's columns without any
  // rounding.
  std::string Steps;
  // In lower case, as the tables write it. A chase without an outcome becomes "cycle" or "limit",
  // according to its reason.
  std::string Outcome;
  std::string Ideal;
};

// Runs one chase and reduces its report to the three figures the table and map tests need. The
// arguments are taken by value because --compare is added to them. The report must have at least
// two lines, the comparison and then the closing line, since both are read from the end.
TSingle SingleChase(std::vector<std::string_view> args) {
  args.push_back("--compare");
  const TCliRun run = RunCli(args);
  const std::vector<std::string> lines = Lines(run.Out);
  const std::string& end = lines.back();
  std::string outcome = Field(end, "outcome");
  if (outcome == "none") {
    // Both endings print outcome=none, so the reason has to be looked at to tell a repeated state
    // from a chase that used up its steps.
    outcome = end.find("reason=cycle") != std::string::npos ? "cycle" : "limit";
  } else {
    // The printed name has two leading characters before a capital letter. Dropping them and
    // lowering the capital gives the table's form, such as "caught". A line without an outcome
    // would make substr throw, as the value would be shorter than two characters.
    outcome = outcome.substr(2);
    outcome[0] = static_cast<char>(std::tolower(outcome[0]));
  }
  // --compare puts its line just before the closing one. Another line printed between the two
  // would break this lookup.
  const std::string& ideal = lines[lines.size() - 2];
  const size_t at = ideal.find("capture after ");
  std::string time = "-";
  // Takes the text from behind the 14 characters of "capture after " up to the next blank, and so
  // keeps the digits just as they were printed.
  if (at != std::string::npos) time = ideal.substr(at + 14, ideal.find(' ', at + 14) - at - 14);
  return {Field(end, "steps"), outcome, time};
}

struct TTableCase : testing::TNamedCase {
  std::vector<std::string_view> Lab;  // the law, path and rounding
  // The range in the form A..B. It holds for the rabbit and the dog alike, so a range of n speeds
  // gives n x n pairs.
  std::string_view Speeds;
};

class LabTableTest : public ::testing::TestWithParam<TTableCase> {};

// Every row is the single chase of its speeds, not hungry and hungry, beside the continuous time
// --compare gives for them; the CSV holds the same figures.
TEST_P(LabTableTest, RowsAreTheSingleChases) {
  const TTableCase& c = GetParam();
  std::vector<std::string_view> args = c.Lab;
  args.insert(args.end(), {"--table", "--speeds", c.Speeds});
  // The text run has to come before "--csv -" is added to the same list, because the CSV then
  // takes standard output and moves the text to the error stream.
  const TCliRun text = RunCli(args);
  ASSERT_EQ(text.Code, kExitDone) << text.Err;
  args.insert(args.end(), {"--csv", "-"});
  const TCliRun csv = RunCli(args);
  const std::vector<std::string> rows = Lines(text.Out);
  const std::vector<std::string> csvRows = Lines(csv.Out);
  const size_t dots = c.Speeds.find("..");
  // The view is copied into a string first, since std::stoi does not take a string_view.
  const int first = std::stoi(std::string(c.Speeds.substr(0, dots)));
  const int last = std::stoi(std::string(c.Speeds.substr(dots + 2)));
  // Both ends belong to the range: 0..3 is 3 - 0 + 1 = 4 speeds, so 16 pairs and, with the header,
  // 17 lines in each output.
  const int count = last - first + 1;
  const auto speeds = static_cast<size_t>(count);
  const size_t pairs = speeds * speeds;
  ASSERT_EQ(rows.size(), pairs + 1) << text.Out;
  ASSERT_EQ(csvRows.size(), pairs + 1) << csv.Out;
  EXPECT_EQ(csv.Err, text.Out) << "the text goes to standard error beside a CSV on standard output";
  // Starts at 1 to pass over the header. Row k of the text and row k of the CSV must show the same
  // pair, so the two outputs have to keep the same order.
  for (size_t k = 1; k <= pairs; ++k) {
    // The columns are padded with blanks, which the extraction skips. This works because each of
    // the seven columns holds one word, with "-" standing where there is no continuous time.
    std::istringstream in(rows[k]);
    std::string rabbit, dog, steps, outcome, hungrySteps, hungryOutcome, ideal;
    in >> rabbit >> dog >> steps >> outcome >> hungrySteps >> hungryOutcome >> ideal;
    std::vector<std::string_view> single = c.Lab;
    // The speeds come from the row itself, so the check follows whatever order the table uses. The
    // list keeps views of both strings, which live until the end of this turn of the loop.
    single.insert(single.end(), {"--rabbit-speed", rabbit, "--dog-speed", dog});
    const TSingle plain = SingleChase(single);
    // The same list is used again with one option more, so the two chases differ in the dog's
    // hunger and nothing else.
    single.push_back("--hungry");
    const TSingle hungry = SingleChase(single);
    std::string pair = "rabbit ";
    pair.append(rabbit).append(", dog ").append(dog);
    // Steps and outcome are joined so that a failure shows both at once, together with the pair it
    // belongs to.
    EXPECT_EQ(Spaced({steps, outcome}), Spaced({plain.Steps, plain.Outcome})) << pair;
    EXPECT_EQ(Spaced({hungrySteps, hungryOutcome}), Spaced({hungry.Steps, hungry.Outcome})) << pair;
    // The table has one continuous column for both dogs, and it is checked against the chase that
    // is not hungry.
    EXPECT_EQ(ideal, plain.Ideal) << pair;
    const std::vector<std::string> f = Fields(csvRows[k]);
    ASSERT_EQ(f.size(), 8u) << csvRows[k];
    EXPECT_EQ(Spaced({f[0], f[1], f[2], f[3], f[4], f[5]}),
              Spaced({rabbit, dog, steps, outcome, hungrySteps, hungryOutcome}))
        << pair;
    // The CSV leaves the field empty where the text table prints "-", so the empty field is
    // translated before the two are compared.
    EXPECT_EQ(f[6].empty() ? "-" : f[6], ideal) << pair;
  }
}

// The ranges are kept short because each pair costs two more runs: 0..3 and 1..4 need 32 single
// chases each, and 2..4 needs 18.
INSTANTIATE_TEST_SUITE_P(
    Laws, LabTableTest,
    ::testing::Values(TTableCase{{"designed chase"}, {}, "0..3"},
                      TTableCase{{"intercepting dog, exact steps"},
                                 {"--law", "intercept", "--rounding", "exact"},
                                 "1..4"},
                      TTableCase{{"proportional navigation after a rabbit on a line"},
                                 {"--law", "pronav", "--path", "line", "--heading", "60"},
                                 "2..4"}),
    testing::ByName());

// The settings are used twice, once for the map and once for the single chases it is checked
// against, so they must be valid for both.
struct TLabMapCase : testing::TNamedCase {
  std::vector<std::string_view> Lab;
};

class LabMapTest : public ::testing::TestWithParam<TLabMapCase> {};

// The map under lab settings holds the single chases of those settings from each start every
// 80 pixels, and its summary ends with the count of starts that differ from the continuous
// chase and the settings' tags.
TEST_P(LabMapTest, CountsTheSingleChasesOfItsSettings) {
  const std::string file = testing::ScratchFile("lab-map.png");
  std::vector<std::string_view> args = GetParam().Lab;
  args.insert(args.end(), {"--map", file, "--step", "80"});
  const TCliRun run = RunCli(args);
  ASSERT_EQ(run.Code, kExitDone) << run.Err;
  // Looking up an outcome that did not occur adds it with the count 0, so the summary expected
  // below prints "safe=0" where no chase ended that way.
  std::map<std::string, int64_t> outcomes;
  // The starts are the dog's top-left corners at multiples of 80, beginning at 0,0. The spacing
  // has to equal the --step given to the map, or the two count different chases.
  for (int32_t top = 0; top < kFieldHeight; top += 80) {
    for (int32_t left = 0; left < kFieldWidth; left += 80) {
      const std::string at = std::to_string(left) + "," + std::to_string(top);
      std::vector<std::string_view> single = GetParam().Lab;
      single.insert(single.end(), {"--dog-at", at});
      ++outcomes[SingleChase(single).Outcome];
    }
  }
  // The map has one count for chases without an outcome, so repeated states and used-up steps are
  // added together.
  const std::string counts = "tagged=" + std::to_string(outcomes["tagged"]) +
                             " caught=" + std::to_string(outcomes["caught"]) +
                             " safe=" + std::to_string(outcomes["safe"]) +
                             " never=" + std::to_string(outcomes["cycle"] + outcomes["limit"]);
  // The following " differ=" closes the last number. Without it an expected never=1 would also be
  // found in never=12.
  EXPECT_NE(run.Out.find(counts + " differ="), std::string::npos) << run.Out << counts;
  // A single chase under the same settings supplies the tags, so the test does not spell them out
  // a second time. Its start does not matter, as the tags depend on the settings alone.
  const std::string single = Lines(RunCli(GetParam().Lab).Out).back();
  // " rabbit=" has 8 characters, so the text begins with the rabbit's place and the first blank
  // after it begins the tags.
  const std::string tags = single.substr(single.find(" rabbit=") + 8);
  // The summary must end in those tags and a line break. If a case had no tags, this would ask for
  // the line break alone.
  EXPECT_TRUE(run.Out.ends_with(
      tags.substr(tags.find(' ') == std::string::npos ? tags.size() : tags.find(' ')) + "\n"))
      << run.Out;
  // The counts come from the text, so loading the picture is the check that a readable image was
  // written as well.
  EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
}

// Each case changes at least one of law, path and rounding, so each summary has tags to compare.
// Among them they also cover a hungry dog and a rabbit that turns.
INSTANTIATE_TEST_SUITE_P(
    Settings, LabMapTest,
    ::testing::Values(TLabMapCase{{"intercepting dog, rounded steps"},
                                  {"--law", "intercept", "--rounding", "round"}},
                      TLabMapCase{{"hungry dog with carried steps"},
                                  {"--rounding", "carry", "--hungry"}},
                      TLabMapCase{{"lead pursuit of a rabbit on a circle"},
                                  {"--law", "lead", "--lead-angle", "30", "--path", "circle"}}),
    testing::ByName());

// A lab map follows each chase to the field's scale unless --max-steps asks otherwise, and its
// summary says how far. The hungry lead dog of these settings swings about its rabbit for ever
// from nearly every start, so the steps run come to nearly the chases times the limit.
struct TLabMapLimitCase : testing::TNamedCase {
  // Options put after the common ones; empty to get the map's default limit.
  std::vector<std::string_view> Extra;
  // The most steps one chase may take, which both the total and the max_steps figure are checked
  // against.
  int64_t Limit;
};

class LabMapLimitTest : public ::testing::TestWithParam<TLabMapLimitCase> {};

TEST_P(LabMapLimitTest, FollowsEachChaseToItsLimit) {
  const std::string file = ::testing::TempDir() + "corvane-lab-map-limit.png";
  // The list holds a view of the file's name, so the string above has to stay alive until the run
  // is over.
  std::vector<std::string_view> args = {
      "--law",      "lead",  "--lead-angle", "30",    "--path", "line",   "--heading", "300",
      "--rounding", "carry", "--hungry",     "--map", file,     "--step", "80"};
  args.insert(args.end(), GetParam().Extra.begin(), GetParam().Extra.end());
  const TCliRun run = RunCli(args);
  ASSERT_EQ(run.Code, kExitDone) << run.Err;
  // long long matches %lld on every platform, while int64_t may be a plain long and would then not
  // fit the format.
  long long chases = 0;
  long long steps = 0;
  // sscanf returns how many numbers it stored. Anything but 2 means that the summary's opening has
  // changed and the figures below cannot be used.
  ASSERT_EQ(std::sscanf(run.Out.c_str(), "map: %lld chases, %lld steps", &chases, &steps), 2)
      << run.Out;
  ASSERT_GT(chases, 0);
  // No chase may go past the limit, so the total is at most chases x limit. The next line asks for
  // more than nine tenths of that: 100 chases with a limit of 200 must take over 18000 steps and
  // at most 20000. The gap leaves room for the few starts from which the chase ends early.
  EXPECT_LE(steps, chases * GetParam().Limit) << run.Out;
  EXPECT_GT(steps, chases * GetParam().Limit * 9 / 10) << run.Out;
  // The blanks on both sides make it the whole figure, so a limit of 200 is not found in
  // max_steps=2000.
  EXPECT_NE(run.Out.find(" max_steps=" + std::to_string(GetParam().Limit) + " "), std::string::npos)
      << run.Out;
}

// The default is read from its constant, so the case follows a change of that value. The other two
// show that --max-steps is obeyed for a longer as well as for a shorter chase.
INSTANTIATE_TEST_SUITE_P(Limits, LabMapLimitTest,
                         ::testing::Values(
                             TLabMapLimitCase{
                                 {"the default, the field s scale"}, {}, lab::kLabMapDefaultSteps},
                             TLabMapLimitCase{{"more asked for"}, {"--max-steps", "3000"}, 3000},
                             TLabMapLimitCase{{"fewer asked for"}, {"--max-steps", "200"}, 200}),
                         testing::ByName());

// The overlay's magenta over a start: redder and bluer than the start's own colour, no greener.
bool Magenta(QRgb marked, QRgb plain) {
  // The two pictures are compared pixel by pixel instead of looking for one fixed colour, since
  // the mark's result depends on the colour under it. Red and blue must both rise, so a start
  // already at 255 in either of them would not count as marked.
  return qRed(marked) > qRed(plain) && qBlue(marked) > qBlue(plain) &&
         qGreen(marked) <= qGreen(plain);
}

// The overlay marks exactly as many starts as the summary says differ, and draws the capture
// region's boundary, in dog centres, at the dog's top-left corner on the map.
TEST(LabMapOverlay, MarksTheDifferingStartsAndTheRegion) {
  const std::string plainFile = testing::ScratchFile("lab-plain.png");
  const std::string overlaidFile = testing::ScratchFile("lab-overlay.png");
  // A dog half as fast again as the rabbit: the edge of the continuous region runs through the
  // field, and the whole-pixel dog misses some of the starts inside it.
  const std::vector<std::string_view> lab = {"--step",         "4", "--rounding",  "exact",
                                             "--rabbit-speed", "2", "--dog-speed", "3"};
  std::vector<std::string_view> args = lab;
  args.insert(args.end(), {"--map", plainFile});
  const TCliRun plain = RunCli(args);
  args = lab;
  args.insert(args.end(), {"--map", overlaidFile, "--overlay"});
  const TCliRun overlaid = RunCli(args);
  ASSERT_EQ(overlaid.Code, kExitDone) << overlaid.Err;
  const int64_t differ = std::stoll(Field(overlaid.Out, "differ"));
  // The count belongs to the chases, not to the drawing, so asking for the overlay must not change
  // it.
  EXPECT_EQ(Field(plain.Out, "differ"), Field(overlaid.Out, "differ"));
  // With nothing to mark, the bounds on the counted cells would hold at 0 and the test would show
  // nothing.
  ASSERT_GT(differ, 0) << "no start to mark: " << overlaid.Out;
  const QImage marked(QString::fromStdString(overlaidFile));
  const QImage unmarked(QString::fromStdString(plainFile));
  int64_t cells = 0;
  // Steps of 4 as in --step, so one pixel is read for each start, at the corner of its cell.
  // Changing one of the two means changing the other.
  for (int y = 0; y < kFieldHeight; y += 4) {
    for (int x = 0; x < kFieldWidth; x += 4) {
      cells += Magenta(marked.pixel(x, y), unmarked.pixel(x, y)) ? 1 : 0;
    }
  }
  // The region's line and the animals cover a few marked starts.
  EXPECT_LE(cells, differ);
  // At least nine tenths of the marks must be seen: with 200 differing starts, between 180 and 200
  // cells have to be magenta.
  EXPECT_GE(cells, differ * 9 / 10);
  // The settings of the command line built again for the library. The rabbit's speed is left at
  // its default, which has to agree with the --rabbit-speed 2 given above for the boundary to be
  // the same.
  lab::TLabSettings settings;
  settings.Rounding = lab::TStepRounding::Exact;
  settings.DogSpeed = 3;
  const auto region = lab::ContinuousCaptureRegion(settings, FieldAtStart());
  ASSERT_TRUE(region.has_value());
  // The region's westernmost point lies SemiAcross to the left of its centre, at the same height.
  // The region is given in dog centres and the map in top-left corners, so half the dog's width
  // and height are taken off. For a dog 20 wide, a centre at 150 would be drawn at 140.
  const QPoint west(
      static_cast<int>(std::lround(region->Centre.X - region->SemiAcross)) - kDesignedDog.Width / 2,
      static_cast<int>(std::lround(region->Centre.Y)) - kDesignedDog.Height / 2);
  // Reading a pixel outside the image gives no usable colour, so the point must lie on the map
  // before it is looked at.
  ASSERT_TRUE(marked.rect().contains(west));
  // A bound below 255 accepts a line whose edge is blended with the colours beside it.
  const auto white = [](QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230; };
  bool line = false;
  // One pixel to either side is accepted, because the boundary is rounded here and again when it
  // is drawn.
  for (int dx = -1; dx <= 1; ++dx) line |= white(marked.pixel(west + QPoint(dx, 0)));
  EXPECT_TRUE(line) << "no boundary at " << west.x() << "," << west.y();
  // The plain map must not be white at that place, which shows that the white found above comes
  // from the overlay.
  EXPECT_FALSE(white(unmarked.pixel(west)));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

struct TEvasionRun : testing::TNamedCase {
  std::vector<std::string_view> Args;
  // Each text may stand anywhere in the report, in any order, so wording around them can change
  // freely.
  std::vector<std::string> Holds;  // what the report must say
  size_t Lines = 1;                // on the report's stream
};

class EvasionRunTest : public ::testing::TestWithParam<TEvasionRun> {};

// Each evasion run prints its discrete result beside the continuous or published one.
TEST_P(EvasionRunTest, PrintsTheDiscreteBesideTheContinuous) {
  const TCliRun run = RunCli(GetParam().Args);
  EXPECT_EQ(run.Code, 0) << run.Err;
  // The exact number of lines catches output that was added or lost, which the search for single
  // texts would not notice.
  EXPECT_EQ(Lines(run.Out).size(), GetParam().Lines) << run.Out;
  for (const std::string& holds : GetParam().Holds) {
    EXPECT_NE(run.Out.find(holds), std::string::npos) << holds << " in " << run.Out;
  }
}

// The lake's figures fit together: for a dash along the tangent the threshold k has cos(landing
// angle) = 1/k, and 1/4.6033388 = 0.21723 = cos(1.3518168). The dash straight out has the lower
// threshold pi + 1. A ratio of 4.7 lies above both, and the table's rows 4.40 and 4.65 lie on
// either side of the first. For the man on the wall of an arena of radius 800 the continuous time
// is 800 x pi/2 = 1256.64, and the whole-step chase ends at the next step, 1257.
INSTANTIATE_TEST_SUITE_P(
    Evasion, EvasionRunTest,
    ::testing::Values(
        TEvasionRun{{"lake beside its thresholds"},
                    {"--scenario", "lake"},
                    {"tangent dash: discrete escapes", "radial dash: discrete escapes",
                     "k < 4.6033388 (landing angle 1.3518168)", "pi + 1 = 4.1415927"}},
        TEvasionRun{{"lake past the threshold"},
                    {"--scenario", "lake", "--ratio", "4.7"},
                    {"tangent dash: discrete caught", "continuous caught"}},
        TEvasionRun{{"lake table over k"},
                    {"--scenario", "lake", "--table"},
                    {"iff k < 4.6033388", "  4.40 escapes", "caught", "  4.65 caught"},
                    25},
        TEvasionRun{{"lion and Besicovitch's man"},
                    {"--scenario", "lion"},
                    {"discrete caught after", "continuous never caught"}},
        TEvasionRun{{"two lions and the man on the wall"},
                    {"--scenario", "lion", "--lions", "2", "--man", "wall"},
                    {"lions=2", "continuous caught after 392.70 steps"}},
        TEvasionRun{{"lion table over the arena"},
                    {"--scenario", "lion", "--table", "--man", "wall"},
                    {"   800 caught        1257", "caught after 1256.64"},
                    8},
        TEvasionRun{{"rabbit fleeing"},
                    {"--strategy", "flee"},
                    {"strategy flee, law pure: discrete caught", "closed form: caught"}},
        TEvasionRun{{"best straight escape"},
                    {"--strategy", "escape", "--law", "intercept"},
                    {"Apollonius circle centre", "closed form"}},
        TEvasionRun{{"swerving rabbit"},
                    {"--strategy", "swerve", "--swerve-distance", "60"},
                    {"strategy swerve", "continuous"}}),
    testing::ByName());

// The tables go to a CSV as rows, the report to the error stream when the CSV takes the output.
TEST(EvasionCsv, LionTableAsCsv) {
  const TCliRun run = RunCli({"--scenario", "lion", "--table", "--csv", "-"});
  EXPECT_EQ(run.Code, 0);
  const std::vector<std::string> rows = Lines(run.Out);
  // A header and six arenas. The text form of the lion's table in the cases above has one line
  // more than that.
  ASSERT_EQ(rows.size(), 7u) << run.Out;
  EXPECT_EQ(rows[0], "radius,discrete,steps,steps_per_radius,continuous,continuous_time");
  EXPECT_EQ(Fields(rows[1]).size(), 6u);
  // No --man is given, so this also fixes the default run of the man, while showing that the
  // report has moved to the error stream.
  EXPECT_NE(run.Err.find("lion: man=besicovitch"), std::string::npos);
}

// A rabbit that reacts writes its chase as a table in the chase's columns, a row per step to the
// step the report ends at; the report moves to the error stream when the table takes standard
// output, and a file that cannot be written is one line and exit 4.
TEST(EvasionCsv, StrategyChaseAsCsv) {
  const std::vector<std::string_view> args = {"--strategy", "swerve", "--law", "intercept"};
  // The run without a CSV gives the reference: its report must come back unchanged on the error
  // stream once the table takes standard output.
  const TCliRun plain = RunCli(args);
  ASSERT_EQ(plain.Code, 0) << plain.Err;
  std::vector<std::string_view> csvArgs = args;
  csvArgs.insert(csvArgs.end(), {"--csv", "-"});
  const TCliRun csv = RunCli(csvArgs);
  ASSERT_EQ(csv.Code, 0) << csv.Err;
  EXPECT_EQ(csv.Err, plain.Out);
  const std::vector<std::string> rows = Lines(csv.Out);
  // Asks for the header, the start and at least one step, so an empty chase cannot pass.
  ASSERT_GT(rows.size(), 2U);
  EXPECT_EQ(rows[0],
            "step,rabbit_x,rabbit_y,dog_x,dog_y,distance,ideal_rabbit_x,ideal_rabbit_y,"
            "ideal_dog_x,ideal_dog_y,ideal_distance");
  // "after " has 6 characters, so the text begins with the step count. std::stoul reads the digits
  // and ignores the rest of the report.
  const std::string steps = plain.Out.substr(plain.Out.find("after ") + 6);
  EXPECT_EQ(rows.size(), std::stoul(steps) + 2) << "a header, the start, then every step";
  // The header and the start take two rows, so the last row's step number is the row count less 2:
  // 50 rows end at step 48.
  EXPECT_EQ(Fields(rows.back())[0], std::to_string(rows.size() - 2));

  const std::string lost = testing::ScratchFile("no-such-folder/flee.csv");
  // "--csv" and its value were added last, so replacing the final element changes just the target.
  // Options added after them would break this.
  csvArgs.back() = lost;
  const TCliRun failed = RunCli(csvArgs);
  EXPECT_EQ(failed.Code, 4);
  // The whole error stream is this one line: the report of the chase must not be printed beside
  // the failure.
  EXPECT_EQ(failed.Err,
            "corvane-chase: --csv: cannot write '" + lost + "': No such file or directory\n");
}

}  // namespace
}  // namespace corvane
