// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chase locked in a cycle gets one cycle step wherever it is asked for: the runner's end line,
// the Lab's recorded chase (what its readout shows) and the lab map's cell all name the first
// step whose state repeats an earlier one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CliRun.h"
#include "HeadlessChase.h"
#include "LabChase.h"
#include "LabMap.h"
#include "NamedCase.h"
#include "OutcomeMap.h"

namespace corvane {
namespace {

using lab::TLabSettings;
using lab::TPursuitLaw;
using lab::TRabbitPath;
using lab::TStepRounding;

struct TCyclingCase : testing::TNamedCase {
  TLabSettings Settings;
  TPoint DogAt;
};

TLabSettings Standing(TPursuitLaw law, TStepRounding rounding, int32_t dog, bool hungry = false,
                      TRabbitPath path = TRabbitPath::North) {
  TLabSettings s;
  s.Law = law;
  s.Path = path;
  s.Rounding = rounding;
  s.RabbitSpeed = 0;
  s.DogSpeed = dog;
  s.Hungry = hungry;
  return s;
}

TLabSettings NavConstant(TLabSettings s, double n) {
  s.NavConstant = n;
  return s;
}

// The runner's command line for a row's chase.
std::vector<std::string> ArgsOf(const TCyclingCase& c) {
  const TLabSettings& s = c.Settings;
  std::vector<std::string> args = {
      "--law",          std::string(lab::LawName(s.Law)),
      "--path",         std::string(lab::PathName(s.Path)),
      "--rounding",     std::string(lab::RoundingName(s.Rounding)),
      "--rabbit-speed", std::to_string(s.RabbitSpeed),
      "--dog-speed",    std::to_string(s.DogSpeed),
      "--dog-at",       std::to_string(c.DogAt.X) + "," + std::to_string(c.DogAt.Y)};
  if (s.Hungry) args.emplace_back("--hungry");
  if (s.Law == TPursuitLaw::ProNav) {
    args.emplace_back("--nav-constant");
    args.push_back(std::to_string(s.NavConstant));
  }
  return args;
}

// The step count in "reason=cycle after N steps", or -1 when the line has none.
int64_t RunnerCycleStep(const std::string& end) {
  const std::string key = " reason=cycle after ";
  const size_t at = end.find(key);
  if (at == std::string::npos) return -1;
  return std::stoll(end.substr(at + key.size()));
}

class CycleAgreementTest : public ::testing::TestWithParam<TCyclingCase> {};

TEST_P(CycleAgreementTest, RunnerLabAndMapNameTheSameCycleStep) {
  const TCyclingCase& c = GetParam();
  const TChaseField field = FieldAtStart(c.DogAt);
  constexpr int32_t kLimit = 100000;

  lab::TLabChase recorded(c.Settings, field, kLimit);
  recorded.RunToEnd();
  ASSERT_EQ(recorded.EndReason(), lab::TLabEnd::Cycle) << "the row's chase must cycle";
  const int64_t repeat = *recorded.CycleStart();
  const int64_t first = *recorded.CycleRepeats();
  // It is the first repeat: the state at `repeat` is the one at `first`, and no state before it
  // repeats an earlier one.
  ASSERT_TRUE(lab::SameMotion(recorded.At(repeat).State, recorded.At(first).State));
  for (int64_t j = 1; j < repeat; ++j) {
    for (int64_t i = 0; i < j; ++i) {
      ASSERT_FALSE(lab::SameMotion(recorded.At(i).State, recorded.At(j).State))
          << "steps " << i << " and " << j << " are alike before the cycle step " << repeat;
    }
  }

  const lab::TLabMapCell cell = lab::LabChaseFromStart(c.Settings, field, c.DogAt, kLimit);
  EXPECT_EQ(cell.Outcome, lab::TMapOutcome::NeverEnds);
  EXPECT_EQ(cell.Steps, repeat) << "the map's cell";
  if (lab::IsDesigned(c.Settings)) {
    // The designed rules' map and its oracle, the chase run whole, name it too.
    const TChaseSettings designed{c.Settings.RabbitSpeed, c.Settings.DogSpeed, c.Settings.Hungry};
    const TOutcomeMap map = ComputeOutcomeMap(designed, c.DogAt.X + 1, c.DogAt.Y + 1, 1, kLimit, 4);
    const TMapCell& designedCell = map.At(c.DogAt.X, c.DogAt.Y);
    EXPECT_EQ(designedCell, (TChaseVerdict{std::nullopt, static_cast<int32_t>(repeat)}))
        << "the designed map's cell";
    EXPECT_EQ(ChaseFromStart(designed, c.DogAt, kLimit).Steps, repeat) << "the whole run";
  }

  const std::vector<std::string> args = ArgsOf(c);
  const testing::TCliRun run = testing::RunCli({args.begin(), args.end()});
  EXPECT_EQ(run.Code, kExitStepLimit) << run.Err;
  const std::string end = testing::Lines(run.Out).back();
  EXPECT_EQ(RunnerCycleStep(end), repeat) << end;
  EXPECT_TRUE(end.starts_with("steps=" + std::to_string(repeat) + " ")) << end;
  // The end line's places are the cycle step's.
  const TChaseField& at = recorded.At(repeat).State.Field;
  const std::string dog = std::to_string(at.DogCentre.X) + "," + std::to_string(at.DogCentre.Y);
  EXPECT_NE(end.find(" dog_centre=" + dog + " "), std::string::npos) << end;
}

INSTANTIATE_TEST_SUITE_P(
    Chases, CycleAgreementTest,
    ::testing::Values(
        // A watch that saw the repeat late reported step 8 here; a map that counted its own way, 7.
        TCyclingCase{{"fast exact dog swings about a standing rabbit"},
                     Standing(TPursuitLaw::Pure, TStepRounding::Exact, 300),
                     {58, 0}},
        TCyclingCase{{"designed one pixel dog never moves"},
                     Standing(TPursuitLaw::Pure, TStepRounding::Truncate, 1),
                     {64, 0}},
        TCyclingCase{{"designed dog and rabbit both standing"},
                     Standing(TPursuitLaw::Pure, TStepRounding::Truncate, 0),
                     {64, 488}},
        // A cycle of seven steps after a run: seen only at a later power of two.
        TCyclingCase{{"pronav dog circles a standing rabbit"},
                     NavConstant(Standing(TPursuitLaw::ProNav, TStepRounding::Round, 4, true), 8),
                     {476, 514}},
        TCyclingCase{{"pronav dog circles a rabbit standing on its circle"},
                     NavConstant(Standing(TPursuitLaw::ProNav, TStepRounding::Round, 4, true,
                                          TRabbitPath::Circle),
                                 8),
                     {476, 514}},
        TCyclingCase{
            {"truncated one pixel dog beside a rabbit standing on a line"},
            Standing(TPursuitLaw::Pure, TStepRounding::Truncate, 1, false, TRabbitPath::Line),
            {64, 0}},
        TCyclingCase{{"rounded intercepting dog stalls beside a standing rabbit"},
                     Standing(TPursuitLaw::Intercept, TStepRounding::Round, 300),
                     {58, 0}},
        // The designed rules' map left these unended at its step limit, where the runner names
        // the cycle step: the dog flees round the far side of the 32-bit range in rounds the
        // fast chase skips, then bounces there for ever in a cycle of 4, 8 or 16 steps.
        TCyclingCase{{"designed dog fleeing a standing rabbit settles into four steps"},
                     Standing(TPursuitLaw::Pure, TStepRounding::Truncate, -1000000),
                     {0, 0}},
        TCyclingCase{{"designed dog fleeing a standing rabbit settles into eight steps"},
                     Standing(TPursuitLaw::Pure, TStepRounding::Truncate, -5000000, true),
                     {0, 0}},
        TCyclingCase{{"designed dog fleeing a standing rabbit settles into sixteen steps"},
                     Standing(TPursuitLaw::Pure, TStepRounding::Truncate, -5000000),
                     {273, 42}}),
    testing::ByName());

}  // namespace
}  // namespace corvane
