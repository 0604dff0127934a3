// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "ChaseCli.h"
#include "ChaseImages.h"
#include "CliRun.h"
#include "DesignedChases.h"
#include "HeadlessChase.h"
#include "ProgramFacts.h"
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

// Runs the rows of DesignedChases through the command line, the same table WholeChaseTest feeds to
// RunChase directly. A row edited there changes what both tests expect, and a failure here alone
// points at argument parsing or printing rather than at the chase.
class ChaseCliWholeChaseTest : public ::testing::TestWithParam<testing::TWholeChase> {};

TEST_P(ChaseCliWholeChaseTest, PrintsTheEnd) {
  const testing::TWholeChase& c = GetParam();
  const std::string rabbit = std::to_string(c.RabbitSpeed);
  const std::string dog = std::to_string(c.DogSpeed);
  const std::string at = std::to_string(c.DogLeft) + "," + std::to_string(c.DogTop);
  // The arguments are views, so the numbers turned to text above need names of their own; a
  // temporary string put straight into this list would be gone before RunCli reads it.
  std::vector<std::string_view> args{"--rabbit-speed", rabbit, "--dog-speed", dog, "--dog-at", at};
  if (c.Hungry) args.push_back("--hungry");
  const TCliRun run = RunCli(args);
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_EQ(run.Err, "");
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_FALSE(lines.empty());
  // The prefix stops right after "distance=" because a row may leave the distance open; the number
  // itself is checked further down, and the suffix takes up again after it.
  const std::string prefix =
      "steps=" + std::to_string(c.Steps) + " outcome=" + c.Outcome + " distance=";
  EXPECT_TRUE(lines.back().starts_with(prefix)) << lines.back();
  const std::string suffix = " dog_centre=" + std::to_string(c.DogCx) + "," +
                             std::to_string(c.DogCy) + " rabbit=" + std::to_string(c.RabbitLeft) +
                             "," + std::to_string(c.RabbitTop);
  EXPECT_TRUE(lines.back().ends_with(suffix)) << lines.back();
  // A negative Distance in the table means the row does not pin the distance. Otherwise the blank
  // after the number is part of the search, so that an expected 30 is not found inside a printed
  // 300.
  if (c.Distance >= 0) {
    EXPECT_NE(lines.back().find(" distance=" + std::to_string(c.Distance) + " "), std::string::npos)
        << lines.back();
  }
}

INSTANTIATE_TEST_SUITE_P(DesignedField, ChaseCliWholeChaseTest,
                         ::testing::ValuesIn(testing::DesignedChases()), testing::ByName());

// The figures agree with one another: the rabbit starts at top 488 and climbs 2 pixels a step, so
// after 135 steps its top is 488 - 270 = 218. Its centre is then 564,238, and the dog at 552,266
// is 12 across and 28 down from it, which rounds to 30.
TEST(ChaseCli, DefaultChasePrintsTheMessageOnTwoLinesThenTheEnd) {
  const TCliRun run = RunCli({});
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_EQ(run.Out,
            "Dog tagged the rabbit.\n"
            " (No rabbits were harmed in this chase!)\n"
            "steps=135 outcome=coTagged distance=30 dog_centre=552,266 rabbit=552,218\n");
}

TEST(ChaseCli, TracePrintsAHeaderAndARowPerStep) {
  const TCliRun run = RunCli({"--trace"});
  const std::vector<std::string> lines = Lines(run.Out);
  // One header, 135 step rows, the two lines of the message and the end line make 139. The header
  // sits at index 0, so the row of step n is lines[n]; the assertion also keeps the indexes below
  // in range.
  ASSERT_EQ(lines.size(), 1 + 135 + 2 + 1u);
  EXPECT_EQ(lines[0], "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance");
  // In step 1 the rabbit's top goes from 488 to 486, and its centre lies 12 right of and 20 below
  // its corner, at 564,506. The dog's centre has moved from 84 to 88 on its row 508, which leaves
  // 564 - 88 = 476 across.
  EXPECT_EQ(lines[1], "1,552,486,564,506,88,508,476");
  EXPECT_EQ(lines[2], "2,552,484,564,504,92,508,472");
  EXPECT_EQ(lines[135], "135,552,218,564,238,552,266,30");
}

// A rabbit running south from a dog that stands still never comes back to where it was.
TEST(ChaseCli, StepLimitEndsWithNoOutcome) {
  // The rabbit's top ends at 488 + 3 * 1000 = 3488, its centre at 564,3508. From the dog at 84,508
  // that is 480 across and 3000 down, about 3038.16, printed as 3038. Reaching the limit has an
  // exit code of its own, so a script can tell it from a finished chase.
  const TCliRun run = RunCli({"--rabbit-speed", "-3", "--dog-speed", "0", "--max-steps", "1000"});
  EXPECT_EQ(run.Code, kExitStepLimit);
  EXPECT_EQ(run.Out, "steps=1000 outcome=none distance=3038 dog_centre=84,508 rabbit=552,3488\n");
}

TEST(ChaseCli, NegativeAndExtremeValuesAreAccepted) {
  // The value begins with a dash and still has to be taken as the value of --dog-at, not as
  // another option.
  EXPECT_EQ(RunCli({"--dog-at", "-40,12"}).Code, kExitDone);
  // 488 - (-2^31) wraps past the top of the range: the rabbit lands far above the hole.
  const TCliRun run = RunCli({"--rabbit-speed", "-2147483648", "--dog-speed", "+0"});
  EXPECT_EQ(run.Code, kExitDone);
  // The wrapped top is 488 + 2147483648 - 4294967296 = -2147483160. The centre, 20 lower, is
  // 2147483648 above the dog's 508, one more than 32 bits hold, so the expected distance is the
  // largest value, 2147483647. The leading line break in the text makes sure that "steps=1" begins
  // its line.
  EXPECT_TRUE(run.Out.ends_with(
      "\nsteps=1 outcome=coSafe distance=2147483647 dog_centre=84,508 rabbit=552,-2147483160\n"))
      << run.Out;
}

// The ideal pursuer's line comes before the last line, which stays the step-by-step end.
TEST(ChaseCli, CompareAddsTheIdealPursuit) {
  const TCliRun run = RunCli({"--compare"});
  const std::vector<std::string> lines = Lines(run.Out);
  // Without two lines the index size() - 2 below would wrap round to a huge number.
  ASSERT_GE(lines.size(), 2u);
  // 5 * 480 / (5^2 - 2^2): the dog starts level with the rabbit, 480 pixels away.
  EXPECT_EQ(lines[lines.size() - 2],
            "ideal: capture after 114.29 steps at 564.00,279.43; the rabbit reaches its hole "
            "first: no");
  // The step-by-step chase takes 135 steps where the ideal one takes 114.29, so the two lines
  // cannot be mistaken for one another.
  EXPECT_TRUE(lines.back().starts_with("steps=135 outcome=coTagged")) << lines.back();
  const TCliRun slow = RunCli({"--compare", "--rabbit-speed", "5", "--dog-speed", "2"});
  EXPECT_NE(slow.Out.find("ideal: the dog never catches the rabbit (dog speed 2 <= rabbit speed "
                          "5)\n"),
            std::string::npos)
      << slow.Out;
  // A rabbit running south is as hard to catch as one running north at the same speed.
  const TCliRun south = RunCli({"--compare", "--rabbit-speed", "-5", "--dog-speed", "2"});
  // A negative speed is printed between bars, since the comparison is with its size: 2 <= 5 holds,
  // while 2 <= -5 would read as false.
  EXPECT_NE(south.Out.find("ideal: the dog never catches the rabbit (dog speed 2 <= |rabbit speed "
                           "-5|)\n"),
            std::string::npos)
      << south.Out;
  // Capture would take 5 * 480 / (5^2 - 4^2) = 266.67 steps, in which a rabbit at speed 4 would
  // run about 1067 pixels north. It starts at top 488, so it is past the top of the field long
  // before that.
  const TCliRun hole = RunCli({"--compare", "--rabbit-speed", "4", "--dog-speed", "5"});
  EXPECT_NE(hole.Out.find("the rabbit reaches its hole first: yes"), std::string::npos) << hole.Out;
}

// A row describes one chase twice: Args for the command line, Settings and MaxSteps for RunChase.
// The two must be changed together, or the test compares different chases. An option left out of
// Args stands for the runner's default, which Settings and MaxSteps have to repeat.
struct TMapCountCase : testing::TNamedCase {
  std::vector<std::string_view> Args;  // besides --map FILE and --step 40
  TChaseSettings Settings;
  int32_t MaxSteps;
};

class ChaseCliMapTest : public ::testing::TestWithParam<TMapCountCase> {};

// The map's counts are those of single chases from each start every 40 pixels (16 x 15 of them),
// a chase still running at the step limit counting as never ending.
TEST_P(ChaseCliMapTest, WritesAPngAndCountsTheOutcomes) {
  const TMapCountCase& c = GetParam();
  const std::string file = testing::ScratchFile("map-test.png");
  std::vector<std::string_view> args = {"--map", file, "--step", "40"};
  args.insert(args.end(), c.Args.begin(), c.Args.end());
  const TCliRun run = RunCli(args);
  ASSERT_EQ(run.Code, kExitDone) << run.Err;

  // The order of the four counters is the order in which the summary line prints them.
  int64_t counts[4] = {};  // tagged, caught, safe, never
  // The starts are the top left corners 0, 40, ..., 560 down and 0, 40, ..., 600 across, which
  // gives the 15 rows and 16 columns.
  for (int32_t top = 0; top < kFieldHeight; top += 40) {
    for (int32_t left = 0; left < kFieldWidth; left += 40) {
      TChaseField f = FieldAtStart({left, top});
      const TChaseEnd end = RunChase(f, c.Settings, c.MaxSteps);
      // The missing outcome has to be asked for first, because reading an empty optional is
      // undefined. What is neither tagged nor caught falls through to the safe counter.
      ++counts[!end.Outcome ? 3 : *end.Outcome == coTagged ? 0 : *end.Outcome == coCaught ? 1 : 2];
    }
  }
  const std::string expected =
      "tagged=" + std::to_string(counts[0]) + " caught=" + std::to_string(counts[1]) +
      " safe=" + std::to_string(counts[2]) + " never=" + std::to_string(counts[3]) + "\n";
  // Only the two ends of the summary are compared, as the middle holds the time the map took.
  EXPECT_TRUE(run.Out.starts_with("map: 240 chases, ")) << run.Out;
  EXPECT_TRUE(run.Out.ends_with(expected)) << run.Out << "expected " << expected;
  std::ifstream png(file, std::ios::binary);
  // The array starts as zeros, so a file that is missing or too short fails the comparison below
  // instead of leaving stray bytes to compare.
  char signature[8] = {};
  png.read(signature, 8);
  // The length is given because the 8 bytes read have no terminating zero.
  EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ChaseCliMapTest,
    ::testing::Values(
        TMapCountCase{"hungry dog", {"--hungry"}, {2, 5, true}, 100000},
        TMapCountCase{"nothing moves",
                      {"--rabbit-speed", "0", "--dog-speed", "0", "--max-steps", "50"},
                      {0, 0, false},
                      50},
        TMapCountCase{"rabbit running south from a slow dog",
                      {"--rabbit-speed", "-3", "--dog-speed", "2", "--max-steps", "400"},
                      {-3, 2, false},
                      400}),
    testing::ByName());

// Reads the bytes as they are, with no line ending translated. A file that cannot be opened gives
// an empty string rather than an error, so a caller has to check the content it gets.
std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A point in fractions of a pixel, which the ideal pursuer's curve needs: its capture at
// 564.00,279.43 would lose its decimals in whole pixels.
struct TPlanePointPair {
  double X, Y;
};

// The points of the SVG polyline titled `title`.
std::vector<TPlanePointPair> PolylinePoints(const std::string& svg, const std::string& title) {
  // The search goes by the title, then backwards to the nearest points attribute. That works
  // because the title stands inside its polyline element, after the attribute; a title written
  // before its curve would pick up the points of the curve ahead of it.
  const size_t titled = svg.find("<title>" + title + "</title>");
  if (titled == std::string::npos) return {};
  const size_t open = svg.rfind("points=\"", titled);
  // The 8 skipped characters are the attribute's name, equals sign and opening quote. What is cut
  // out runs up to the closing quote, for instance "84,508 88,508", which the loop splits at
  // blanks into pairs and then at the comma into numbers.
  std::istringstream in(svg.substr(open + 8, svg.find('"', open + 8) - open - 8));
  std::vector<TPlanePointPair> points;
  for (std::string pair; in >> pair;) {
    const size_t comma = pair.find(',');
    points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  return points;
}

// The field of a trace row: 0 step, 1 rabbit_left, 2 rabbit_top, ..., 5 dog_cx, 6 dog_cy.
std::vector<int64_t> TraceRow(const std::string& trace, int64_t step) {
  for (const std::string& line : Lines(trace)) {
    // The comma belongs to the prefix, so that step 1 does not match the row of step 13. The
    // header begins with "step," and the end line with "steps=", so neither is taken for a row.
    if (!line.starts_with(std::to_string(step) + ",")) continue;
    std::vector<int64_t> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(std::stoll(field));
    return fields;
  }
  // No such row gives an empty list, which the caller catches by asserting eight fields before it
  // indexes them.
  return {};
}

// DogAt is the dog's top left corner, as --dog-at takes it, not the centre the curves are drawn
// through: the corner 64,488 has its centre at 84,508. A row without IdealEnd has its end read
// from the --compare line, so its pursuer has to catch the rabbit.
struct TSvgCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
  TPoint DogAt;
  // Where the ideal pursuer is when the picture stops, when it never catches the rabbit.
  std::optional<TPlanePointPair> IdealEnd;
};

class ChaseCliSvgTest : public ::testing::TestWithParam<TSvgCase> {};

// The picture's curves end where the runner's own reports put them: the trail at the dog of the
// last step drawn (the trace's row), the ideal pursuer at its capture (--compare's line) or, when
// it never catches, where the pursuit's theory puts it at the end of the steps drawn.
TEST_P(ChaseCliSvgTest, CurvesEndWhereTheChaseDoes) {
  const TSvgCase& c = GetParam();
  // The row's name is part of the file name, so the pictures of different rows do not overwrite
  // one another.
  const std::string file = testing::ScratchFile("pursuit-" + c.Name + ".svg");
  const std::string at = std::to_string(c.DogAt.X) + "," + std::to_string(c.DogAt.Y);
  std::vector<std::string_view> args = c.Args;
  args.insert(args.end(), {"--dog-at", at, "--svg", file, "--compare"});
  const TCliRun run = RunCli(args);
  // The exit code is not required to be kExitDone, since a row may stop at its step limit and
  // still draw its picture; only refused arguments make the rest pointless.
  ASSERT_NE(run.Code, kExitBadArgs) << run.Err;
  // A second run with the same settings and start gives the trace, from which the expected end of
  // the dog's curve is taken. The picture is thus checked against the runner's printed steps and
  // not against itself.
  std::vector<std::string_view> traced = c.Args;
  traced.insert(traced.end(), {"--dog-at", at, "--trace"});
  const TCliRun trace = RunCli(traced);
  const std::string svg = ReadFile(file);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));

  const std::string last = Lines(run.Out).back();
  const int64_t steps = std::stoll(last.substr(last.find("steps=") + 6));
  // The picture draws at most kSvgMostSteps steps, while the end line counts the whole chase. The
  // comparisons below use the step where the drawing stops.
  const int64_t drawn = std::min(steps, kSvgMostSteps);
  const std::vector<int64_t> row = TraceRow(trace.Out, drawn);
  // Guards row[2], row[5] and row[6] below; an empty row means the trace has no such step.
  ASSERT_EQ(row.size(), 8u);
  const TPoint start = ShapeCentre(FieldAtStart(c.DogAt).Dog);

  const std::vector<TPlanePointPair> dog = PolylinePoints(svg, "the dog, step by step");
  // One point for the start and one after each step drawn, so the default chase of 135 steps has
  // 136 points.
  ASSERT_EQ(dog.size(), static_cast<size_t>(drawn + 1));
  EXPECT_EQ(dog.front().X, start.X);
  EXPECT_EQ(dog.front().Y, start.Y);
  EXPECT_EQ(dog.back().X, row[5]);
  EXPECT_EQ(dog.back().Y, row[6]);
  // The rabbit's line ends at its lower edge: its top in the last row drawn plus its height.
  const std::string rabbitLine = "y2=\"" + std::to_string(row[2] + kDesignedRabbit.Height) + "\"";
  EXPECT_NE(svg.find(rabbitLine), std::string::npos) << "no rabbit line ending with " << rabbitLine;

  const std::vector<TPlanePointPair> ideal = PolylinePoints(svg, "the ideal pursuer");
  // With a single point the front and the back would be the same, and the checks of the two ends
  // would say nothing about a curve.
  ASSERT_GE(ideal.size(), 2u);
  EXPECT_EQ(ideal.front().X, start.X);
  EXPECT_EQ(ideal.front().Y, start.Y);
  TPlanePointPair idealEnd{};
  if (c.IdealEnd) {
    idealEnd = *c.IdealEnd;
  } else {
    const size_t at = run.Out.find(" steps at ");
    ASSERT_NE(at, std::string::npos) << run.Out;
    // The 10 characters skipped are " steps at " itself. From "564.00,279.43;" the stream then
    // reads a number, the comma and a second number, and stops at the semicolon.
    std::istringstream in(run.Out.substr(at + 10));
    char comma = 0;
    in >> idealEnd.X >> comma >> idealEnd.Y;
  }
  // The capture point is printed with two decimals, so it may be off by 0.005 through rounding
  // alone, and exact equality would fail.
  EXPECT_NEAR(ideal.back().X, idealEnd.X, 0.02);
  EXPECT_NEAR(ideal.back().Y, idealEnd.Y, 0.02);

  const std::string cut =
      "trail cut: the first " + std::to_string(drawn) + " of " + std::to_string(steps) + " steps";
  // Both directions are checked: a picture with fewer steps than the chase must say so in these
  // words, and one that draws the whole chase must not carry the notice.
  EXPECT_EQ(svg.find(cut) != std::string::npos, drawn < steps) << cut;
}

// The third row's end is 508 + 60000 - 240 = 60268 down. Its 20000 is the number of steps drawn
// out of a limit of 30000, so a change of kSvgMostSteps needs a new IdealEnd here.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ChaseCliSvgTest,
    ::testing::Values(
        TSvgCase{{"default chase drawn whole"}, {}, {64, 488}, std::nullopt},
        TSvgCase{{"hungry chase from above drawn whole"}, {"--hungry"}, {300, 100}, std::nullopt},
        // A pursuer as fast as its quarry, starting square to its course, trails it by half the
        // distance they started apart: 240 behind the rabbit after 20000 steps of 3 southward.
        TSvgCase{{"long chase cut after its first steps"},
                 {"--rabbit-speed", "-3", "--dog-speed", "3", "--hungry", "--max-steps", "30000"},
                 {64, 488},
                 TPlanePointPair{564, 508 + 3 * 20000 - 240}}),
    testing::ByName());

TEST(ChaseCli, HelpPrintsUsage) {
  const TCliRun run = RunCli({"--help"});
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_TRUE(run.Out.starts_with("usage: corvane-chase")) << run.Out;
}

// Every option the usage names is one the runner takes.
TEST(ChaseCli, HelpNamesOnlyOptionsItTakes) {
  // Kept in a variable because the regex iterators and their matches point into this string while
  // the loop runs.
  const std::string usage = RunCli({"--help"}).Out;
  // An option counts only at the start of the text or after a blank, "[", "|" or "(", so the
  // hyphen inside "corvane-chase" does not start one. The name stops at the first character that
  // is neither a small letter nor a hyphen, such as an equals sign.
  const std::regex option(R"((^|[\s\[|(])(--?[a-z][a-z-]*))");
  std::set<std::string> named;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
       it != std::sregex_iterator(); ++it) {
    // Group 2 is the option; group 1 holds the character before it. The set keeps an option named
    // several times in the usage from being run several times.
    named.insert((*it)[2]);
  }
  // A pattern that no longer matches the usage would leave the set empty and let the loop below
  // pass without testing anything.
  ASSERT_GE(named.size(), 10u) << "the usage names too few options: " << usage;
  for (const std::string& name : named) {
    // An option given alone may well be refused for its missing value. That is fine here, as the
    // only complaint looked for is that the option is unknown.
    EXPECT_EQ(RunCli({name}).Err.find("unknown option"), std::string::npos) << name;
  }
}

// Each line of the usage fits a terminal 80 columns wide.
TEST(ChaseCli, HelpFitsEightyColumns) {
  const std::vector<std::string> lines = Lines(RunCli({"--help"}).Out);
  // Keeps an empty or shortened usage from passing the width check with hardly a line to measure.
  ASSERT_GT(lines.size(), 10u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

TEST(ChaseCli, VersionIsTheProjectVersion) {
  const TCliRun run = RunCli({"--version"});
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_EQ(run.Out, "corvane-chase " + std::string(kVersion) + "\n");
  EXPECT_EQ(run.Err, "");
}

// Runs the two spellings one after the other and wants the same exit code, output and error text.
// The check on the first code is needed because two spellings refused with the same complaint
// would otherwise count as equal.
TEST_P(ChaseCliFormsTest, RunsAsTheLongStandingForm) {
  const TCliRun given = RunCli(GetParam().Given);
  const TCliRun same = RunCli(GetParam().Same);
  EXPECT_NE(given.Code, kExitBadArgs) << given.Err;
  EXPECT_EQ(given.Code, same.Code);
  EXPECT_EQ(given.Out, same.Out);
  EXPECT_EQ(given.Err, same.Err);
}

// The equals sign in the name is the point of the case: the attached form has to be split at its
// first equals sign, leaving the later one in the file name. The second string is built from the
// first and has to stay below it, since globals of one file are initialised in the order they are
// written.
const std::string kFormsSvg = testing::ScratchFile("forms=1.svg");
const std::string kFormsSvgAttached = "--svg=" + kFormsSvg;

// Rows may end at a step limit as well as with an outcome: 7 steps are too few for the default
// chase of 135, and both spellings must then give the same limit code. In the repeated option row
// the speed 9 is dropped for the later 4, even though the two are written in different forms.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ChaseCliFormsTest,
    ::testing::Values(
        TFormsCase{{"speeds after equals signs"},
                   {"--rabbit-speed=3", "--dog-speed=4"},
                   {"--rabbit-speed", "3", "--dog-speed", "4"}},
        TFormsCase{{"negative dog start after an equals sign"},
                   {"--dog-at=-40,12", "--hungry"},
                   {"--dog-at", "-40,12", "--hungry"}},
        TFormsCase{{"negative speed as the next argument"},
                   {"--rabbit-speed", "-3", "--dog-speed", "-1", "--max-steps", "50"},
                   {"--rabbit-speed=-3", "--dog-speed=-1", "--max-steps=50"}},
        TFormsCase{{"step limit after an equals sign"}, {"--max-steps=7"}, {"--max-steps", "7"}},
        TFormsCase{{"equals sign in a file name belongs to it"},
                   {kFormsSvgAttached, "--compare"},
                   {"--svg", kFormsSvg, "--compare"}},
        TFormsCase{{"last of a repeated option counts"},
                   {"--dog-speed=9", "--dog-speed", "4"},
                   {"--dog-speed", "4"}},
        TFormsCase{{"short help"}, {"-h"}, {"--help"}},
        TFormsCase{{"double dash ends the options"}, {"--hungry", "--"}, {"--hungry"}},
        TFormsCase{{"double dash alone"}, {"--"}, {}}),
    testing::ByName());

// Accepts `room` bytes, then fails every write as a full disk or a closed pipe does.
class TFailingBuffer : public std::streambuf {
 public:
  explicit TFailingBuffer(size_t room) : Room(room) {}

 protected:
  // The class sets up no buffer of its own, so a single character written comes here directly. An
  // end-of-file argument carries no character and is answered with success. Returning end-of-file
  // for a real character is how the stream learns of the failure and marks itself bad.
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (Room == 0) return traits_type::eof();
    --Room;
    return c;
  }
  // Takes as much as still fits and returns that count. With 10 bytes of room and 71 to write it
  // returns 10, and the short count makes the stream fail. The bytes are dropped, as the test
  // looks only at how the runner reacts.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto taken = std::min<std::streamsize>(n, static_cast<std::streamsize>(Room));
    Room -= static_cast<size_t>(taken);
    return taken;
  }

 private:
  // The bytes still accepted, counted down by both ways of writing; once it is 0 it stays 0, so a
  // failed output does not recover.
  size_t Room;
};

// Room has to be smaller than what Args prints, or nothing fails. The trace header is 71 bytes
// with its line break, so 10 cuts inside it, while 1000 cuts some thirty rows further on. With 0
// the very first byte is refused.
struct TLostOutputCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
  size_t Room;
};

class ChaseCliLostOutputTest : public ::testing::TestWithParam<TLostOutputCase> {};

TEST_P(ChaseCliLostOutputTest, SaysSoInOneLineWithItsOwnExitCode) {
  // The runner is called directly here, with a stream over the failing buffer as its output. The
  // error stream is a healthy one, so the complaint can be read back whole.
  TFailingBuffer buffer(GetParam().Room);
  std::ostream out(&buffer);
  std::ostringstream err;
  // A lost output outranks the result of the chase: the row with a limit of 3 steps must return
  // this code and not the one for the step limit.
  EXPECT_EQ(RunChaseCli(GetParam().Args, out, err, testing::TestHost()), kExitWriteFailed);
  EXPECT_EQ(err.str(), "corvane-chase: cannot write the output\n");
}

// Args holds views, so the path needs an object that outlives the rows. In the row that uses it
// the picture goes to this file and only the summary meets the failing buffer.
const std::string kLostMap = testing::ScratchFile("lost-output.png");

INSTANTIATE_TEST_SUITE_P(
    Reports, ChaseCliLostOutputTest,
    ::testing::Values(TLostOutputCase{{"trace cut off in its rows"}, {"--trace"}, 1000},
                      TLostOutputCase{{"trace cut off in its header"}, {"--trace"}, 10},
                      TLostOutputCase{{"end line of a plain run"}, {}, 50},
                      TLostOutputCase{{"usage"}, {"--help"}, 0},
                      TLostOutputCase{{"version"}, {"--version"}, 0},
                      TLostOutputCase{{"ideal pursuer's line"}, {"--compare"}, 60},
                      TLostOutputCase{{"step limit's end"}, {"--max-steps", "3"}, 0},
                      TLostOutputCase{{"map summary"}, {"--map", kLostMap, "--step", "80"}, 0},
                      TLostOutputCase{{"svg on standard output"}, {"--svg", "-"}, 100},
                      TLostOutputCase{
                          {"map on standard output"}, {"--map", "-", "--step", "80"}, 100}),
    testing::ByName());

// Step is kept as the text given to --step. Chases is the number of starts written down by hand,
// which checks the test's own loops as well: 574 is below both 575 and 639, so starts at 0 and 574
// exist in both directions, 4 in all, while 575 leaves a single row with two columns.
struct TMapStepCase : testing::TNamedCase {
  std::string Step;
  int64_t Chases;
};

class ChaseCliMapStepTest : public ::testing::TestWithParam<TMapStepCase> {};

// However large the step, the map holds exactly the starts (i, j) * step inside the field, each
// ending as the single chase from there ends.
TEST_P(ChaseCliMapStepTest, RunsTheChasesOfTheStartsItNames) {
  const TMapStepCase& c = GetParam();
  const std::string file = testing::ScratchFile("map-step.png");
  const TCliRun run = RunCli({"--map", file, "--step", c.Step});
  ASSERT_EQ(run.Code, kExitDone) << run.Err;
  int64_t chases = 0;
  int64_t steps = 0;
  std::map<std::string, int64_t> outcomes;
  const int64_t step = std::stoll(c.Step);
  for (int64_t top = 0; top < kFieldHeight; top += step) {
    for (int64_t left = 0; left < kFieldWidth; left += step) {
      const std::string at = std::to_string(left) + "," + std::to_string(top);
      // A separate run of the command for each start, with the default settings the map also uses;
      // its last line is the end line.
      const std::string end = Lines(RunCli({"--dog-at", at}).Out).back();
      ++chases;
      // Skips the 6 characters of "steps="; the conversion stops at the blank after the number.
      steps += std::stoll(end.substr(6));
      // The 11 characters of " outcome=co" are skipped, so "coTagged" leaves "Tagged", which in
      // small letters is the name the map's summary uses.
      const size_t outcome = end.find(" outcome=co") + 11;
      std::string name = end.substr(outcome, end.find(' ', outcome) - outcome);
      std::transform(name.begin(), name.end(), name.begin(), ::tolower);
      ++outcomes[name];
    }
  }
  // Must hold before the totals are compared, or a wrong set of starts would show up as a puzzling
  // difference in steps.
  ASSERT_EQ(chases, c.Chases);
  EXPECT_TRUE(run.Out.starts_with("map: " + std::to_string(chases) + " chases, " +
                                  std::to_string(steps) + " steps in "))
      << run.Out;
  // An outcome that did not occur is created by the lookup with a count of 0, which is what the
  // summary prints for it. The count of chases without an end is fixed at 0, so a row must not
  // name a start whose chase outlasts the default limit.
  const std::string counts = "tagged=" + std::to_string(outcomes["tagged"]) +
                             " caught=" + std::to_string(outcomes["caught"]) +
                             " safe=" + std::to_string(outcomes["safe"]) + " never=0\n";
  EXPECT_TRUE(run.Out.ends_with(counts)) << run.Out << "wanted " << counts;
}

// The field is 639 x 575: a cell count is rounded up as (extent + step - 1) / step, whose sum
// first passes 2^31 - 1 at a step of 2^31 - 638 across and 2^31 - 574 down.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChaseCliMapStepTest,
    ::testing::Values(TMapStepCase{{"two starts down and two across"}, "574", 4},
                      TMapStepCase{{"one row of two"}, "575", 2},
                      TMapStepCase{{"the last column alone"}, "638", 2},
                      TMapStepCase{{"the field's width"}, "639", 1},
                      TMapStepCase{{"last step whose column sum fits"}, "2147483009", 1},
                      TMapStepCase{{"first step whose column sum overflows"}, "2147483010", 1},
                      TMapStepCase{{"last step whose row sum fits"}, "2147483073", 1},
                      TMapStepCase{{"first step whose row sum overflows"}, "2147483074", 1},
                      TMapStepCase{{"largest step"}, "2147483647", 1}),
    testing::ByName());

// Step and Longest go into a map built by hand, not into a run, so they can be as large as 32 bits
// allow without a long chase behind them.
struct TCaptionCase : testing::TNamedCase {
  TChaseSettings Settings;
  int32_t Step;
  int32_t Longest;
};

class OutcomeMapCaptionTest : public ::testing::TestWithParam<TCaptionCase> {};

// Tells ink from paper by grey value, 0 being black and 255 white. The pale pixels that smoothing
// leaves around letters are at 160 or above and do not count.
bool Inked(QRgb pixel) {
  return qGray(pixel) < 160;
}

// The caption's ink lies inside the image, clear of its right and bottom edges, for the longest
// figures the runner accepts.
TEST_P(OutcomeMapCaptionTest, FitsTheImage) {
  const TCaptionCase& c = GetParam();
  // A map of one cell is enough, as only the caption is looked at, and the caption takes its
  // figures from the map and the settings.
  const TOutcomeMap map{{kFieldWidth, kFieldHeight, c.Step, 1, 1, {{coTagged, c.Longest}}}, 0, 1};
  const QImage image = OutcomeMapImage(map, c.Settings);
  int inked = 0;
  // The scan begins 20 rows below the field's height, at row 595, so that the drawn field is not
  // taken for caption ink.
  for (int y = kFieldHeight + 20; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Inked(image.pixel(x, y))) continue;
      ++inked;
      // A caption too wide for the image would be cut off and leave ink in the last column. The
      // last column and the last two rows therefore have to stay clear, and the first pixel found
      // there ends the test.
      ASSERT_LT(x, image.width() - 1) << "ink at the right edge, row " << y;
      ASSERT_LT(y, image.height() - 2) << "ink at the bottom edge, column " << x;
    }
  }
  // An image without a caption would pass the edge checks, having no ink at all.
  EXPECT_GT(inked, 200) << "no caption drawn";
}

// The smallest 32-bit value is written as -2147483647 - 1 because 2147483648 by itself does not
// fit an int. Its 11 characters are the longest a 32-bit speed can take.
INSTANTIATE_TEST_SUITE_P(
    Settings, OutcomeMapCaptionTest,
    ::testing::Values(
        TCaptionCase{{"designed settings"}, {2, 5, false}, 1, 2000},
        TCaptionCase{
            {"longest figures"}, {-2147483647 - 1, -2147483647 - 1, false}, 2147483647, 2147483647},
        TCaptionCase{{"hungry with long speeds"}, {-2147483647, 2147483647, true}, 1000000, -1}),
    testing::ByName());

// The empty output shows that the arguments are checked as a whole before a chase starts: a valid
// --trace ahead of a bad value must not get as far as printing its header. The error text is
// compared whole, with the hint line after the complaint.
TEST_P(ChaseCliBadArgsTest, ComplainsInOneLineAndRunsNothing) {
  const TBadArgsCase& c = GetParam();
  const TCliRun run = RunCli(c.Args);
  EXPECT_EQ(run.Code, kExitBadArgs);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "corvane-chase: " + c.Complaint + "\nTry 'corvane-chase --help'.\n");
}

// The complaints show how arguments are read. A value option takes the next argument whatever it
// looks like, so "--hungry" is refused as a number. A start is split at its first comma, which
// makes "2,3" the top of "1,2,3". A repeated --svg replaces the earlier one, so the "-" it gave up
// is free again and the complaint is about the combination with --map, unlike in the row where
// both still ask for standard output.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ChaseCliBadArgsTest,
    ::testing::Values(
        TBadArgsCase{"unknown option", {"--fast"}, "--fast: unknown option"},
        TBadArgsCase{"missing value", {"--hungry", "--dog-speed"}, "--dog-speed: missing value"},
        TBadArgsCase{"non integer speed",
                     {"--rabbit-speed", "3.5"},
                     "--rabbit-speed: '3.5' is not an integer"},
        TBadArgsCase{"empty speed", {"--dog-speed", ""}, "--dog-speed: '' is not an integer"},
        TBadArgsCase{"two signs", {"--dog-speed", "+-4"}, "--dog-speed: '+-4' is not an integer"},
        TBadArgsCase{"speed past 32 bits",
                     {"--dog-speed", "2147483648"},
                     "--dog-speed: '2147483648' is outside the 32-bit range"},
        TBadArgsCase{"speed below 32 bits",
                     {"--rabbit-speed", "-2147483649"},
                     "--rabbit-speed: '-2147483649' is outside the 32-bit range"},
        TBadArgsCase{"dog at without comma", {"--dog-at", "64"}, "--dog-at: '64' is not LEFT,TOP"},
        TBadArgsCase{
            "dog at with junk top", {"--dog-at", "64,4x"}, "--dog-at: '4x' is not an integer"},
        TBadArgsCase{
            "dog at with three parts", {"--dog-at", "1,2,3"}, "--dog-at: '2,3' is not an integer"},
        TBadArgsCase{"max steps zero", {"--max-steps", "0"}, "--max-steps: '0' is below 1"},
        TBadArgsCase{"bad value after a good run of options",
                     {"--trace", "--max-steps", "x"},
                     "--max-steps: 'x' is not an integer"},
        TBadArgsCase{"first bad argument is the one named",
                     {"--dog-speed", "x", "--fast"},
                     "--dog-speed: 'x' is not an integer"},
        TBadArgsCase{"value that looks like an option",
                     {"--dog-speed", "--hungry"},
                     "--dog-speed: '--hungry' is not an integer"},
        TBadArgsCase{"bad value after an equals sign named by its option",
                     {"--max-steps=0"},
                     "--max-steps: '0' is below 1"},
        TBadArgsCase{"empty value after an equals sign",
                     {"--dog-speed="},
                     "--dog-speed: '' is not an integer"},
        TBadArgsCase{
            "empty file name after an equals sign", {"--map="}, "--map: the file name is empty"},
        TBadArgsCase{"switch given a value", {"--hungry=yes"}, "--hungry: takes no value"},
        TBadArgsCase{"help given a value", {"--help=me"}, "--help: takes no value"},
        TBadArgsCase{"unknown option with a value", {"--fast=3"}, "--fast=3: unknown option"},
        TBadArgsCase{"equals sign with no name", {"--=3"}, "--=3: unknown option"},
        TBadArgsCase{"option after the double dash is a stray word",
                     {"--", "--hungry"},
                     "--hungry: unexpected argument"},
        TBadArgsCase{"second double dash is a stray word", {"--", "--"}, "--: unexpected argument"},
        TBadArgsCase{"lone dash is a stray word", {"-"}, "-: unexpected argument"},
        TBadArgsCase{"long option with one dash", {"-help"}, "-help: unknown option"},
        TBadArgsCase{"stray word", {"--hungry", "fast"}, "fast: unexpected argument"},
        TBadArgsCase{"map under another picture's name",
                     {"--map", "map.jpg"},
                     "--map: 'map.jpg' does not end in .png"},
        TBadArgsCase{"map whose name only holds .png",
                     {"--map=map.png.txt"},
                     "--map: 'map.png.txt' does not end in .png"},
        TBadArgsCase{"file after a dash gives standard output back",
                     {"--svg", "-", "--svg", "x.svg", "--map", "-"},
                     "--map: cannot be used with --compare or --svg"},
        TBadArgsCase{"two files on standard output",
                     {"--map", "-", "--svg", "-"},
                     "--svg: standard output already takes --map"},
        TBadArgsCase{"help still checks the rest", {"-h", "--fast"}, "--fast: unknown option"},
        TBadArgsCase{"step after an equals sign without a map",
                     {"--step=4"},
                     "--step: only goes with --map"},
        TBadArgsCase{
            "threads without a map", {"--threads", "4"}, "--threads: only goes with --map"},
        TBadArgsCase{
            "no threads", {"--map", "m.png", "--threads", "0"}, "--threads: '0' is below 1"}),
    testing::ByName());

struct TStandardOutputCase : testing::TNamedCase {
  std::vector<std::string_view> Args;  // besides the file option and its value
  std::string_view Option;             // the option that writes a file
};

class ChaseCliStandardOutputTest : public ::testing::TestWithParam<TStandardOutputCase> {};

// "-" puts on standard output the very bytes the file would hold, and the report moves to standard
// error unchanged, so that the output can be piped whole into another program.
TEST_P(ChaseCliStandardOutputTest, CarriesTheFileAloneAndTheReportOnStandardError) {
  const TStandardOutputCase& c = GetParam();
  // The ending follows the option, since --map refuses a file name that does not end in .png.
  const std::string file =
      testing::ScratchFile("standard-output-" + c.Name + (c.Option == "--map" ? ".png" : ".svg"));
  // The two argument lists differ only in the value of the file option, so a difference between
  // the runs comes from where the file goes.
  std::vector<std::string_view> toFile = c.Args;
  toFile.insert(toFile.end(), {c.Option, file});
  std::vector<std::string_view> toOut = c.Args;
  toOut.insert(toOut.end(), {c.Option, "-"});
  const TCliRun written = RunCli(toFile);
  const TCliRun piped = RunCli(toOut);
  // The row with a limit of 40 steps stops before the default chase's 135 and has the step limit's
  // code, so the codes are compared with each other and not with kExitDone.
  ASSERT_NE(written.Code, kExitBadArgs) << written.Err;
  EXPECT_EQ(piped.Code, written.Code);
  const std::string bytes = ReadFile(file);
  // An unreadable file also comes back empty, and two empty results would compare as equal.
  ASSERT_FALSE(bytes.empty());
  // Compared inside EXPECT_TRUE so that a failure does not print a whole binary picture.
  EXPECT_TRUE(piped.Out == bytes) << "standard output is not the file's bytes";
  // The map's summary names its time, which differs between the two runs.
  const auto untimed = [](const std::string& report) {
    // Turns " in 0.12 s:" into " in T s:". A report without such a time passes through unchanged,
    // so the same comparison serves the SVG rows.
    return std::regex_replace(report, std::regex(R"( in [0-9.]+ s:)"), " in T s:");
  };
  // Compared crosswise: what the first run printed on standard output has to appear on standard
  // error in the second, the trace rows included.
  EXPECT_EQ(untimed(piped.Err), untimed(written.Out));
  EXPECT_EQ(written.Err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChaseCliStandardOutputTest,
    ::testing::Values(TStandardOutputCase{{"svg with the trace and the ideal line"},
                                          {"--trace", "--compare"},
                                          "--svg"},
                      TStandardOutputCase{
                          {"svg of a chase cut at its step limit"}, {"--max-steps", "40"}, "--svg"},
                      TStandardOutputCase{{"map"}, {"--step", "80", "--hungry"}, "--map"}),
    testing::ByName());

// A name ending in .png in any case is a PNG's name.
TEST(ChaseCli, MapTakesAnUpperCasePngName) {
  const std::string file = testing::ScratchFile("CORVANE-MAP.PNG");
  const TCliRun run = RunCli({"--map", file, "--step", "80"});
  EXPECT_EQ(run.Code, kExitDone) << run.Err;
  EXPECT_TRUE(ReadFile(file).starts_with("\x89PNG"));
}

// File and Reason own their text because a path may be made by ScratchFile while the rows are
// built. Reason is the system's own wording for the error, so the expected line depends on the
// messages being in English.
struct TFailedFileCase : testing::TNamedCase {
  std::vector<std::string_view> Args;  // besides the file option and its value
  std::string_view Option;
  std::string File;
  std::string Reason;
  bool FolderThere = false;  // File is made a folder first
};

class ChaseCliFailedFileTest : public ::testing::TestWithParam<TFailedFileCase> {};

// A file that cannot be written is the output failing: its own exit code, and one line naming the
// file and the reason; the report, which would claim a picture, is not printed.
TEST_P(ChaseCliFailedFileTest, SaysWhyWithTheOutputsExitCode) {
  const TFailedFileCase& c = GetParam();
  // Creating a folder that is already there is not an error, so a folder left by an earlier run
  // does no harm.
  if (c.FolderThere) std::filesystem::create_directories(c.File);
  std::vector<std::string_view> args = c.Args;
  args.insert(args.end(), {c.Option, c.File});
  const TCliRun run = RunCli(args);
  EXPECT_EQ(run.Code, kExitWriteFailed);
  EXPECT_EQ(run.Err, "corvane-chase: " + std::string(c.Option) + ": cannot write '" + c.File +
                         "': " + c.Reason + "\n");
  // Nothing on standard output means the file has to be written, and its success known, before the
  // report is printed.
  EXPECT_EQ(run.Out, "");
}

// Three kinds of failure are covered. A missing folder and a folder in the file's place fail when
// the file is opened; /dev/full opens normally and refuses the data, so it fails only if the
// result of writing is checked too. The folder for --map needs a name ending in .png, or the name
// check would refuse it with the code for bad arguments before a write is tried.
INSTANTIATE_TEST_SUITE_P(
    Files, ChaseCliFailedFileTest,
    ::testing::Values(
        TFailedFileCase{{"svg in a missing folder"},
                        {},
                        "--svg",
                        "/nonexistent/dir/x.svg",
                        "No such file or directory"},
        TFailedFileCase{
            {"svg onto a full device"}, {}, "--svg", "/dev/full", "No space left on device"},
        TFailedFileCase{{"svg onto a folder"}, {}, "--svg", "/", "Is a directory"},
        TFailedFileCase{{"map in a missing folder"},
                        {"--step", "80"},
                        "--map",
                        "/nonexistent/dir/map.png",
                        "No such file or directory"},
        TFailedFileCase{{"map onto a folder"},
                        {"--step", "80"},
                        "--map",
                        testing::ScratchFile("folder.png"),
                        "Is a directory",
                        true},
        TFailedFileCase{{"csv of a lab chase in a missing folder"},
                        {"--law", "intercept"},
                        "--csv",
                        "/nonexistent/dir/steps.csv",
                        "No such file or directory"},
        TFailedFileCase{{"csv of the table onto a full device"},
                        {"--table", "--speeds", "1..2"},
                        "--csv",
                        "/dev/full",
                        "No space left on device"},
        TFailedFileCase{{"lab map in a missing folder"},
                        {"--step", "80", "--law", "pronav"},
                        "--map",
                        "/nonexistent/dir/map.png",
                        "No such file or directory"}),
    testing::ByName());

}  // namespace
}  // namespace corvane
