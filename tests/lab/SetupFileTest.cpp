// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Set-up files: every choice and position read back as written, for each scenario and for
// values that a careless number format or a forgotten key would lose; a damaged file or one from
// a newer version refused with the line at fault, never half read.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NamedCase.h"
#include "SetupFile.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

struct TRoundTripRow : TNamedCase {
  std::function<void(TSetup&)> Change;
};

class SetupRoundTrip : public ::testing::TestWithParam<TRoundTripRow> {};

TEST_P(SetupRoundTrip, ReadsBackWhatWasWritten) {
  TSetup setup;
  GetParam().Change(setup);
  // The row must change something, or it guards nothing.
  ASSERT_FALSE(setup == TSetup{}) << "the row leaves the designed set-up as it is";
  const std::string text = WriteSetup(setup);
  const TSetupRead read = ReadSetup(text);
  ASSERT_TRUE(read.Setup) << read.Error.Message() << "\n" << text;
  EXPECT_TRUE(*read.Setup == setup) << text;
  EXPECT_EQ(WriteSetup(*read.Setup), text);
}

const TRoundTripRow kRoundTrips[] = {
    {{"pond with its ratio and exact steps"},
     [](TSetup& s) {
       s.Scenario = TScenario::Pond;
       s.Options.Ratio = 0.75;
       s.Settings.Rounding = TStepRounding::Exact;
     }},
    {{"fog with a hidden course and a ratio"},
     [](TSetup& s) {
       s.Scenario = TScenario::Fog;
       s.Options.Ratio = 2.5;
       s.Options.FogHeadingDeg = 137.25;
     }},
    {{"mice with their count and side"},
     [](TSetup& s) {
       s.Scenario = TScenario::Mice;
       s.Options.Mice = 7;
       s.Options.Side = 123.5;
       s.Settings.Rounding = TStepRounding::Carry;
     }},
    {{"designed scenario with every piece moved and far off the field"},
     [](TSetup& s) {
       s.DogAt = {kReachLeft, 3};
       s.RabbitAt = {kReachRight, kReachBottom};
       s.HoleAt = {INT32_MIN, INT32_MAX};
     }},
    {{"pronav with a constant that is no short decimal"},
     [](TSetup& s) {
       s.Settings.Law = TPursuitLaw::ProNav;
       s.Settings.NavConstant = 1.0 / 3.0 + 3;
     }},
    {{"lead angle negative and hungry dog"},
     [](TSetup& s) {
       s.Settings.Law = TPursuitLaw::Lead;
       s.Settings.LeadAngleDeg = -89;
       s.Settings.Hungry = true;
     }},
    {{"circle with its own centre and radius"},
     [](TSetup& s) {
       s.Settings.Path = TRabbitPath::Circle;
       s.Settings.Radius = 0.1;
       s.Settings.Centre = TPlanePoint{-12.125, 1e-7};
     }},
    {{"line with a heading past a turn and extreme speeds"},
     [](TSetup& s) {
       s.Settings.Path = TRabbitPath::Line;
       s.Settings.HeadingDeg = -725.5;
       s.Settings.RabbitSpeed = INT32_MIN;
       s.Settings.DogSpeed = INT32_MAX;
       s.Settings.Rounding = TStepRounding::Round;
     }},
    {{"view with every overlay turned and a slow pace"},
     [](TSetup& s) {
       s.View = {false, true, true, true, kMaxSetupPaceMs};
     }},
};

INSTANTIATE_TEST_SUITE_P(Setups, SetupRoundTrip, ::testing::ValuesIn(kRoundTrips), ByName());

struct TRefusedRow : TNamedCase {
  std::string Text;
  int64_t Line;
  std::string Says;  // a part of the message that names what is wrong
};

class SetupRefused : public ::testing::TestWithParam<TRefusedRow> {};

TEST_P(SetupRefused, NamesTheLineAtFault) {
  const TSetupRead read = ReadSetup(GetParam().Text);
  ASSERT_FALSE(read.Setup) << "read as a set-up";
  EXPECT_EQ(read.Error.Line, GetParam().Line) << read.Error.Message();
  EXPECT_NE(read.Error.Why.find(GetParam().Says), std::string::npos) << read.Error.Message();
  EXPECT_TRUE(read.Error.Message().starts_with("line " + std::to_string(GetParam().Line) + ": "))
      << read.Error.Message();
}

const std::string kHead = "corvane-setup 1\n";

const TRefusedRow kRefused[] = {
    {{"newer version"}, "corvane-setup 2\nlaw = pure\n", 1, "newer"},
    {{"empty file"}, "", 1, "not a Corvane set-up"},
    {{"another program's text"}, "[Chase]\nlaw=pure\n", 1, "not a Corvane set-up"},
    {{"version glued to the name"}, "corvane-setup1\n", 1, "not a Corvane set-up"},
    {{"line without an equals sign"}, kHead + "# fine\n\nlaw pure\n", 4, "key = value"},
    {{"unknown key"}, kHead + "law = pure\nwind = 3\n", 3, "unknown setting 'wind'"},
    {{"key given twice"}, kHead + "law = pure\nlaw = lead\n", 3, "first on line 2"},
    {{"law not in the table"}, kHead + "law = fast\n", 2, "not one of pure, intercept"},
    {{"speed with a fraction"}, kHead + "dog-speed = 5.5\n", 2, "not a whole number"},
    {{"speed past 32 bits"}, kHead + "\ndog-speed = 3000000000\n", 3, "32-bit"},
    {{"nav constant out of its range"}, kHead + "nav-constant = 11\n", 2, "out of range"},
    {{"lead angle of ninety"}, kHead + "lead-angle = 90\n", 2, "out of range"},
    {{"negative radius"}, kHead + "radius = -50\n", 2, "out of range"},
    {{"infinite heading"}, kHead + "heading = inf\n", 2, "not a finite number"},
    {{"corner past 32 bits"}, kHead + "rabbit-at = 5000,-2147483649\n", 2, "32-bit"},
    {{"corner without its comma"}, kHead + "hole-at = 10\n", 2, "not X,Y"},
    {{"hunger neither yes nor no"}, kHead + "hungry = true\n", 2, "not yes or no"},
    {{"too many mice"}, kHead + "mice = 13\n", 2, "outside 3 to 12"},
    {{"fog ratio too slow, on the ratio's line"},
     kHead + "ratio = 0.9\nscenario = fog\n",
     2,
     "fog"},
    {{"pace of zero"}, kHead + "pace = 0\n", 2, "ms a step"},
    {{"line cut by a NUL byte"}, kHead + std::string("law = pure\0x\n", 13), 2, "NUL"},
    {{"overlong line"}, kHead + "law = " + std::string(2000, 'p') + "\n", 2, "longer than"},
};

INSTANTIATE_TEST_SUITE_P(Files, SetupRefused, ::testing::ValuesIn(kRefused), ByName());

// A file may leave out what it does not change, and may be written by hand: spaces, tabs,
// Windows line ends and comments are read past.
TEST(SetupFile, HandWrittenFileKeepsTheDesignedChaseForWhatItLeavesOut) {
  const TSetupRead read =
      ReadSetup("corvane-setup 1\r\n# my lesson\r\n\tdog-at=10 , 20 \r\n  law =  lead\r\n");
  ASSERT_TRUE(read.Setup) << read.Error.Message();
  TSetup expected;
  expected.DogAt = {10, 20};
  expected.Settings.Law = TPursuitLaw::Lead;
  EXPECT_TRUE(*read.Setup == expected);
}

// A classic problem left to its own rounding runs on exact steps, as the runner's --scenario does.
TEST(SetupFile, ScenarioWithoutARoundingTakesItsOwn) {
  const TSetupRead fog = ReadSetup("corvane-setup 1\nscenario = fog\n");
  ASSERT_TRUE(fog.Setup) << fog.Error.Message();
  EXPECT_EQ(fog.Setup->Settings.Rounding, TScenarioOptions{}.Rounding);
  const TSetupRead chosen = ReadSetup("corvane-setup 1\nrounding = truncate\nscenario = fog\n");
  ASSERT_TRUE(chosen.Setup) << chosen.Error.Message();
  EXPECT_EQ(chosen.Setup->Settings.Rounding, TStepRounding::Truncate);
}

// The pond is told beside its published figures only while the pieces stand where it put them.
TEST(SetupFile, PondFollowsItsOwnSetUpOnly) {
  TSetup pond;
  pond.Scenario = TScenario::Pond;
  const TScenarioSetup own = SetUpScenario(TScenario::Pond, SetupOptions(pond));
  pond.Settings = own.Settings;
  pond.DogAt = {own.Field.Dog.Left, own.Field.Dog.Top};
  pond.RabbitAt = {own.Field.Rabbit.Left, own.Field.Rabbit.Top};
  pond.HoleAt = {own.Field.Hole.Left, own.Field.Hole.Top};
  EXPECT_TRUE(FollowsPond(pond));
  TSetup moved = pond;
  moved.DogAt.X += 7;
  EXPECT_FALSE(FollowsPond(moved));
  TSetup faster = pond;
  faster.Settings.DogSpeed += 1;
  EXPECT_FALSE(FollowsPond(faster));
}

}  // namespace
}  // namespace corvane::lab
