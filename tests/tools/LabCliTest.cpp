// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's lab options: what they refuse, the forms they take, the lock-in, the summary's
// tags, the per-step CSV, the table of speeds, the lab's map and the scenarios.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "HeadlessChase.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::Lines;
using testing::RunCli;
using testing::TCliRun;

[[maybe_unused]] std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!row.empty() && row.back() == ',') fields.emplace_back();
  return fields;
}

// The value of key=VALUE in the runner's last line, up to the next blank.
std::string Field(const std::string& line, const std::string& key) {
  const size_t at = line.find(key + "=");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 1;
  return line.substr(from, line.find(' ', from) - from);
}

struct TBadLabArgsCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
  std::string Complaint;
};

class LabBadArgsTest : public ::testing::TestWithParam<TBadLabArgsCase> {};

TEST_P(LabBadArgsTest, ComplainsInOneLineAndRunsNothing) {
  const TBadLabArgsCase& c = GetParam();
  const TCliRun run = RunCli(c.Args);
  EXPECT_EQ(run.Code, kExitBadArgs);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "corvane-chase: " + c.Complaint + "\nTry 'corvane-chase --help'.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Values, LabBadArgsTest,
    ::testing::Values(
        TBadLabArgsCase{{"unknown law"},
                        {"--law", "fast"},
                        "--law: 'fast' is not one of pure, intercept, pronav, lead"},
        TBadLabArgsCase{{"law named in capitals"},
                        {"--law=Pure"},
                        "--law: 'Pure' is not one of pure, intercept, pronav, lead"},
        TBadLabArgsCase{{"law without its value"}, {"--law"}, "--law: missing value"},
        TBadLabArgsCase{{"navigation constant below its range"},
                        {"--law", "pronav", "--nav-constant", "0.5"},
                        "--nav-constant: '0.5' is outside 1 to 10"},
        TBadLabArgsCase{{"navigation constant above its range"},
                        {"--law", "pronav", "--nav-constant=10.01"},
                        "--nav-constant: '10.01' is outside 1 to 10"},
        TBadLabArgsCase{{"navigation constant not a number"},
                        {"--law", "pronav", "--nav-constant", "nan"},
                        "--nav-constant: 'nan' is not a number"},
        TBadLabArgsCase{{"navigation constant in hexadecimal"},
                        {"--law", "pronav", "--nav-constant", "0x3"},
                        "--nav-constant: '0x3' is not a number"},
        TBadLabArgsCase{{"navigation constant without proportional navigation"},
                        {"--nav-constant", "3"},
                        "--nav-constant: only goes with --law pronav"},
        TBadLabArgsCase{{"lead angle of a right angle"},
                        {"--law", "lead", "--lead-angle", "90"},
                        "--lead-angle: '90' is outside -89 to 89"},
        TBadLabArgsCase{{"lead angle just past its range"},
                        {"--law", "lead", "--lead-angle", "-89.5"},
                        "--lead-angle: '-89.5' is outside -89 to 89"},
        TBadLabArgsCase{{"lead angle with trailing junk"},
                        {"--law", "lead", "--lead-angle", "30deg"},
                        "--lead-angle: '30deg' is not a number"},
        TBadLabArgsCase{{"lead angle without the lead law"},
                        {"--law", "intercept", "--lead-angle", "30"},
                        "--lead-angle: only goes with --law lead"},
        TBadLabArgsCase{{"unknown path"},
                        {"--path", "spiral"},
                        "--path: 'spiral' is not one of north, line, circle"},
        TBadLabArgsCase{{"heading as a compass word"},
                        {"--path", "line", "--heading", "east"},
                        "--heading: 'east' is not a number"},
        TBadLabArgsCase{{"heading past the range of a double"},
                        {"--path", "line", "--heading", "1e400"},
                        "--heading: '1e400' is not a number"},
        TBadLabArgsCase{{"heading without a straight line"},
                        {"--heading", "90"},
                        "--heading: only goes with --path line or --scenario fog"},
        TBadLabArgsCase{
            {"zero radius"}, {"--path", "circle", "--radius", "0"}, "--radius: '0' is not above 0"},
        TBadLabArgsCase{{"negative radius"},
                        {"--path", "circle", "--radius=-5"},
                        "--radius: '-5' is not above 0"},
        TBadLabArgsCase{{"radius too large for a step's angle"},
                        {"--path", "circle", "--radius", "1e13"},
                        "--radius: '1e13' is too large"},
        TBadLabArgsCase{{"radius without a circle"},
                        {"--path", "line", "--radius", "50"},
                        "--radius: only goes with --path circle"},
        TBadLabArgsCase{{"centre without a comma"},
                        {"--path", "circle", "--centre", "300"},
                        "--centre: '300' is not X,Y"},
        TBadLabArgsCase{{"centre with junk after the comma"},
                        {"--path", "circle", "--centre", "300,y"},
                        "--centre: 'y' is not a number"},
        TBadLabArgsCase{{"centre without a circle"},
                        {"--centre", "300,300"},
                        "--centre: only goes with --path circle"},
        TBadLabArgsCase{{"unknown rounding"},
                        {"--rounding", "floor"},
                        "--rounding: 'floor' is not one of truncate, round, carry, exact"},
        TBadLabArgsCase{{"unknown scenario"},
                        {"--scenario", "duck"},
                        "--scenario: 'duck' is not one of designed, pond, fog, mice"},
        TBadLabArgsCase{{"ratio without a scenario"},
                        {"--ratio", "2"},
                        "--ratio: only goes with --scenario pond or fog"},
        TBadLabArgsCase{{"ratio for the mice"},
                        {"--scenario", "mice", "--ratio", "2"},
                        "--ratio: only goes with --scenario pond or fog"},
        TBadLabArgsCase{{"fog pursuer no faster than the boat"},
                        {"--scenario", "fog", "--ratio", "1"},
                        "--ratio: the fog needs a ratio above 1"},
        TBadLabArgsCase{{"pond dog that does not swim"},
                        {"--scenario", "pond", "--ratio", "0"},
                        "--ratio: the pond needs a ratio above 0"},
        TBadLabArgsCase{{"too few mice"},
                        {"--scenario", "mice", "--mice", "2"},
                        "--mice: '2' is outside 3 to 12"},
        TBadLabArgsCase{
            {"too many mice"}, {"--scenario=mice", "--mice=13"}, "--mice: '13' is outside 3 to 12"},
        TBadLabArgsCase{{"mice counted in halves"},
                        {"--scenario", "mice", "--mice", "3.5"},
                        "--mice: '3.5' is not an integer"},
        TBadLabArgsCase{{"mice without their scenario"},
                        {"--scenario", "pond", "--mice", "4"},
                        "--mice: only goes with --scenario mice"},
        TBadLabArgsCase{{"heading of the pond"},
                        {"--scenario", "pond", "--heading", "4"},
                        "--heading: only goes with --path line or --scenario fog"},
        TBadLabArgsCase{{"scenario with a law of its own"},
                        {"--scenario", "pond", "--law", "intercept"},
                        "--scenario: cannot be used with --law"},
        TBadLabArgsCase{{"scenario with speeds of its own"},
                        {"--scenario", "fog", "--dog-speed", "9"},
                        "--scenario: cannot be used with --rabbit-speed or --dog-speed"},
        TBadLabArgsCase{{"scenario with a map"},
                        {"--scenario", "mice", "--map", "m.png"},
                        "--scenario: cannot be used with --map"},
        TBadLabArgsCase{{"empty CSV file name"}, {"--csv="}, "--csv: the file name is empty"},
        TBadLabArgsCase{{"CSV beside a map"},
                        {"--map", "m.png", "--csv", "m.csv"},
                        "--csv: cannot be used with --map"},
        TBadLabArgsCase{{"CSV and SVG both on standard output"},
                        {"--svg", "-", "--csv", "-", "--law", "pure"},
                        "--csv: standard output already takes --svg"},
        TBadLabArgsCase{{"SVG of another law"},
                        {"--svg", "p.svg", "--law", "intercept"},
                        "--svg: draws the designed law, path and rounding only"},
        TBadLabArgsCase{{"table given a value"}, {"--table=yes"}, "--table: takes no value"},
        TBadLabArgsCase{{"table and map at once"},
                        {"--table", "--map", "m.png"},
                        "--table: cannot be used with --map"},
        TBadLabArgsCase{{"table with one hunger"},
                        {"--table", "--hungry"},
                        "--table: cannot be used with --hungry: it shows both"},
        TBadLabArgsCase{{"table with one speed"},
                        {"--table", "--dog-speed", "3"},
                        "--table: cannot be used with --rabbit-speed or --dog-speed: use --speeds"},
        TBadLabArgsCase{
            {"speeds without a table"}, {"--speeds", "0..10"}, "--speeds: only goes with --table"},
        TBadLabArgsCase{
            {"speeds with a dash"}, {"--table", "--speeds", "1-3"}, "--speeds: '1-3' is not A..B"},
        TBadLabArgsCase{{"speeds running down"},
                        {"--table", "--speeds", "5..3"},
                        "--speeds: '5..3' ends below its start"},
        TBadLabArgsCase{{"speeds past 32 bits"},
                        {"--table", "--speeds", "0..2147483648"},
                        "--speeds: '2147483648' is outside the 32-bit range"},
        TBadLabArgsCase{{"more speeds than a table holds"},
                        {"--table", "--speeds=-50..51"},
                        "--speeds: '-50..51' holds more than 101 speeds"},
        TBadLabArgsCase{
            {"overlay without a map"}, {"--overlay"}, "--overlay: only goes with --map"},
        TBadLabArgsCase{{"overlay given a value"},
                        {"--map", "m.png", "--overlay=1"},
                        "--overlay: takes no value"}),
    testing::ByName());

struct TLabFormsCase : testing::TNamedCase {
  std::vector<std::string_view> Given;
  std::vector<std::string_view> Same;
};

class LabFormsTest : public ::testing::TestWithParam<TLabFormsCase> {};

TEST_P(LabFormsTest, RunsAsTheOtherForm) {
  const TCliRun given = RunCli(GetParam().Given);
  const TCliRun same = RunCli(GetParam().Same);
  EXPECT_NE(given.Code, kExitBadArgs) << given.Err;
  EXPECT_EQ(given.Code, same.Code);
  EXPECT_EQ(given.Out, same.Out);
  EXPECT_EQ(given.Err, same.Err);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LabFormsTest,
    ::testing::Values(
        TLabFormsCase{
            {"designed choices named are the designed chase"},
            {"--law", "pure", "--path", "north", "--rounding", "truncate", "--trace", "--compare"},
            {"--trace", "--compare"}},
        TLabFormsCase{{"designed choices after equals signs"},
                      {"--law=pure", "--path=north", "--rounding=truncate", "--hungry"},
                      {"--hungry"}},
        TLabFormsCase{{"law after an equals sign"},
                      {"--law=intercept", "--compare"},
                      {"--law", "intercept", "--compare"}},
        TLabFormsCase{{"negative centre after an equals sign"},
                      {"--path=circle", "--centre=-10,20.5", "--radius=+80"},
                      {"--path", "circle", "--centre", "-10,20.5", "--radius", "80"}},
        TLabFormsCase{{"last of a repeated law counts"},
                      {"--law", "lead", "--law", "pronav", "--trace"},
                      {"--law", "pronav", "--trace"}},
        TLabFormsCase{{"scenario designed is no scenario"},
                      {"--scenario", "designed", "--compare"},
                      {"--compare"}},
        TLabFormsCase{
            {"table of the designed speeds"}, {"--table"}, {"--table", "--speeds", "0..10"}}),
    testing::ByName());

struct TLockInCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
};

class LabLockInTest : public ::testing::TestWithParam<TLockInCase> {};

// A chase whose state repeats stops there, far short of its step limit, and says so: the
// trace's last row shows the rabbit and the dog where they were at an earlier step or at the
// start.
TEST_P(LabLockInTest, ReportsTheCycleAtOnce) {
  const TLockInCase& c = GetParam();
  const std::string at = std::to_string(c.DogAt.X) + "," + std::to_string(c.DogAt.Y);
  std::vector<std::string_view> args = c.Args;
  args.insert(args.end(), {"--dog-at", at, "--max-steps", "2147483647", "--trace"});
  const TCliRun run = RunCli(args);
  EXPECT_EQ(run.Code, kExitStepLimit);
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_GE(lines.size(), 3u) << run.Out;
  const std::string& end = lines.back();
  const std::string steps = Field(end, "steps");
  EXPECT_NE(end.find(" outcome=none reason=cycle after " + steps + " steps "), std::string::npos)
      << end;
  ASSERT_EQ(lines.size(), std::stoul(steps) + 2) << "a trace row per step";
  // The rabbit's top-left corner and the dog's centre: the positions the state holds.
  const auto where = [](const std::string& row) {
    const std::vector<std::string> f = Fields(row);
    return f[1] + "," + f[2] + " " + f[5] + "," + f[6];
  };
  const TPoint dog = ShapeCentre(DesignedField(c.DogAt).Dog);
  std::vector<std::string> seen = {std::to_string(kDesignedRabbit.Left) + "," +
                                   std::to_string(kDesignedRabbit.Top) + " " +
                                   std::to_string(dog.X) + "," + std::to_string(dog.Y)};
  for (size_t row = 1; row + 2 < lines.size(); ++row) seen.push_back(where(lines[row]));
  const std::string last = where(lines[lines.size() - 2]);
  EXPECT_NE(std::find(seen.begin(), seen.end(), last), seen.end())
      << "step " << steps << " at " << last << " repeats no earlier state";
}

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

}  // namespace
}  // namespace corvane
