#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ChaseCli.h"
#include "DesignedChases.h"
#include "HeadlessChase.h"

namespace corvane {
namespace {

struct TCliRun {
  int Code;
  std::string Out;
  std::string Err;
};

TCliRun RunCli(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunChaseCli(args, out, err);
  return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ChaseCliWholeChaseTest : public ::testing::TestWithParam<testing::TWholeChase> {};

TEST_P(ChaseCliWholeChaseTest, PrintsTheEnd) {
  const testing::TWholeChase& c = GetParam();
  const std::string rabbit = std::to_string(c.RabbitSpeed);
  const std::string dog = std::to_string(c.DogSpeed);
  const std::string at = std::to_string(c.DogLeft) + "," + std::to_string(c.DogTop);
  std::vector<std::string_view> args{"--rabbit-speed", rabbit, "--dog-speed", dog, "--dog-at", at};
  if (c.Hungry) args.push_back("--hungry");
  const TCliRun run = RunCli(args);
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_EQ(run.Err, "");
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_FALSE(lines.empty());
  const std::string prefix =
      "steps=" + std::to_string(c.Steps) + " outcome=" + c.Outcome + " distance=";
  EXPECT_TRUE(lines.back().starts_with(prefix)) << lines.back();
  const std::string suffix = " dog_centre=" + std::to_string(c.DogCx) + "," +
                             std::to_string(c.DogCy) + " rabbit=" + std::to_string(c.RabbitLeft) +
                             "," + std::to_string(c.RabbitTop);
  EXPECT_TRUE(lines.back().ends_with(suffix)) << lines.back();
  if (c.Distance >= 0) {
    EXPECT_NE(lines.back().find(" distance=" + std::to_string(c.Distance) + " "), std::string::npos)
        << lines.back();
  }
}

INSTANTIATE_TEST_SUITE_P(DesignedField, ChaseCliWholeChaseTest,
                         ::testing::ValuesIn(testing::DesignedChases()), testing::ByName());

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
  ASSERT_EQ(lines.size(), 1 + 135 + 2 + 1u);
  EXPECT_EQ(lines[0], "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance");
  EXPECT_EQ(lines[1], "1,552,486,564,506,88,508,476");
  EXPECT_EQ(lines[2], "2,552,484,564,504,92,508,472");
  EXPECT_EQ(lines[135], "135,552,218,564,238,552,266,30");
}

TEST(ChaseCli, StepLimitEndsWithNoOutcome) {
  const TCliRun run = RunCli({"--rabbit-speed", "0", "--dog-speed", "0", "--max-steps", "1000"});
  EXPECT_EQ(run.Code, kExitStepLimit);
  EXPECT_EQ(run.Out, "steps=1000 outcome=none distance=480 dog_centre=84,508 rabbit=552,488\n");
}

TEST(ChaseCli, NegativeAndExtremeValuesAreAccepted) {
  EXPECT_EQ(RunCli({"--dog-at", "-40,12"}).Code, kExitDone);
  // 488 - (-2^31) wraps past the top of the range: the rabbit lands far above the hole.
  const TCliRun run = RunCli({"--rabbit-speed", "-2147483648", "--dog-speed", "+0"});
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_TRUE(run.Out.ends_with(
      "\nsteps=1 outcome=coSafe distance=2147483647 dog_centre=84,508 rabbit=552,-2147483160\n"))
      << run.Out;
}

// The ideal pursuer's line comes before the last line, which stays the step-by-step end.
TEST(ChaseCli, CompareAddsTheIdealPursuit) {
  const TCliRun run = RunCli({"--compare"});
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_GE(lines.size(), 2u);
  // 5 * 480 / (5^2 - 2^2): the dog starts level with the rabbit, 480 pixels away.
  EXPECT_EQ(lines[lines.size() - 2],
            "ideal: capture after 114.29 steps at 564.00,279.43; the rabbit reaches its hole "
            "first: no");
  EXPECT_TRUE(lines.back().starts_with("steps=135 outcome=coTagged")) << lines.back();
  const TCliRun slow = RunCli({"--compare", "--rabbit-speed", "5", "--dog-speed", "2"});
  EXPECT_NE(slow.Out.find("ideal: the dog never catches the rabbit (dog speed 2 <= rabbit speed "
                          "5)\n"),
            std::string::npos)
      << slow.Out;
  const TCliRun hole = RunCli({"--compare", "--rabbit-speed", "4", "--dog-speed", "5"});
  EXPECT_NE(hole.Out.find("the rabbit reaches its hole first: yes"), std::string::npos) << hole.Out;
}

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
  const std::string file = ::testing::TempDir() + "corvane-map-test.png";
  std::vector<std::string_view> args = {"--map", file, "--step", "40"};
  args.insert(args.end(), c.Args.begin(), c.Args.end());
  const TCliRun run = RunCli(args);
  ASSERT_EQ(run.Code, kExitDone) << run.Err;

  int64_t counts[4] = {};  // tagged, caught, safe, never
  for (int32_t top = 0; top < kFieldHeight; top += 40) {
    for (int32_t left = 0; left < kFieldWidth; left += 40) {
      TChaseField f = DesignedField({left, top});
      const TChaseEnd end = RunChase(f, c.Settings, c.MaxSteps);
      ++counts[!end.Outcome ? 3 : *end.Outcome == coTagged ? 0 : *end.Outcome == coCaught ? 1 : 2];
    }
  }
  const std::string expected =
      "tagged=" + std::to_string(counts[0]) + " caught=" + std::to_string(counts[1]) +
      " safe=" + std::to_string(counts[2]) + " never=" + std::to_string(counts[3]) + "\n";
  EXPECT_TRUE(run.Out.starts_with("map: 240 chases, ")) << run.Out;
  EXPECT_TRUE(run.Out.ends_with(expected)) << run.Out << "expected " << expected;
  std::ifstream png(file, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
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

TEST(ChaseCli, SvgDrawsBothCurves) {
  const std::string file = ::testing::TempDir() + "corvane-pursuit-test.svg";
  const TCliRun run = RunCli({"--svg", file, "--hungry"});
  ASSERT_EQ(run.Code, kExitDone) << run.Err;
  std::ifstream svg(file);
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("the dog, step by step"), std::string::npos);
  EXPECT_NE(text.find("the ideal pursuer"), std::string::npos);
  EXPECT_TRUE(text.ends_with("</svg>\n"));
}

TEST(ChaseCli, HelpPrintsUsage) {
  const TCliRun run = RunCli({"--help"});
  EXPECT_EQ(run.Code, kExitDone);
  EXPECT_TRUE(run.Out.starts_with("usage: corvane-chase")) << run.Out;
}

struct TBadArgsCase : testing::TNamedCase {
  std::vector<std::string_view> Args;
  std::string Complaint;
};

class ChaseCliBadArgsTest : public ::testing::TestWithParam<TBadArgsCase> {};

TEST_P(ChaseCliBadArgsTest, ComplainsInOneLineAndRunsNothing) {
  const TBadArgsCase& c = GetParam();
  const TCliRun run = RunCli(c.Args);
  EXPECT_EQ(run.Code, kExitBadArgs);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "corvane-chase: " + c.Complaint + "\n");
}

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
                     "--max-steps: 'x' is not an integer"}),
    testing::ByName());

}  // namespace
}  // namespace corvane
