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

// Checks the text form of a set-up in both directions and what is then built from it. Round-trip
// rows edit a default TSetup, write it, read it back and compare; refused rows feed ReadSetup a
// damaged text and compare the line and the reason it reports. The single tests at the end follow
// a set-up further, into the pack settings, the scenario's rounding and the pond check.
// ReadSetup's result holds either a set-up or an error, so the tests look at Setup before they use
// the rest.
struct TRoundTripRow : TNamedCase {
  std::function<void(TSetup&)> Change;
};

class SetupRoundTrip : public ::testing::TestWithParam<TRoundTripRow> {};

TEST_P(SetupRoundTrip, ReadsBackWhatWasWritten) {
  TSetup setup;
  GetParam().Change(setup);
  // The row must change something, or it guards nothing.
  ASSERT_FALSE(setup == TSetup{}) << "the row leaves the designed set-up as it is";
  // Kept in a variable because the failure messages below print it and the last check compares
  // against it.
  const std::string text = WriteSetup(setup);
  const TSetupRead read = ReadSetup(text);
  ASSERT_TRUE(read.Setup) << read.Error.Message() << "\n" << text;
  EXPECT_TRUE(*read.Setup == setup) << text;
  // A second writing must give the same text, which also catches a difference that the equality of
  // set-ups would not see.
  EXPECT_EQ(WriteSetup(*read.Setup), text);
}

// A row has to stay within what ReadSetup accepts, since the test fails on a refused text. A new
// row that combines a strategy, a law and a scenario must therefore respect the conflicts listed
// in kRefused.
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
       // The ends of the 32-bit range must survive. One step further, -2147483649, is refused in
       // the other table.
       s.HoleAt = {INT32_MIN, INT32_MAX};
     }},
    {{"pronav with a constant that is no short decimal"},
     [](TSetup& s) {
       s.Settings.Law = TPursuitLaw::ProNav;
       // The value is 3.333... without end. Written with six digits it would come back as 3.33333,
       // a different double, so the writer must give enough digits to restore the same bits.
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
       // A fixed format with six decimals would write 1e-7 as 0.000000 and lose it.
       s.Settings.Centre = TPlanePoint{-12.125, 1e-7};
     }},
    {{"line with a heading past a turn and extreme speeds"},
     [](TSetup& s) {
       s.Settings.Path = TRabbitPath::Line;
       // Two full turns and 5.5 degrees backwards. It must come back as -725.5 and not be reduced
       // to -5.5, which points the same way but is not equal.
       s.Settings.HeadingDeg = -725.5;
       s.Settings.RabbitSpeed = INT32_MIN;
       s.Settings.DogSpeed = INT32_MAX;
       s.Settings.Rounding = TStepRounding::Round;
     }},
    {{"several dogs and rabbits with every word"},
     [](TSetup& s) {
       TPackDog lead;
       lead.At = {-40, 12};
       lead.Speed = 7;
       lead.Law = TPursuitLaw::Lead;
       lead.LeadAngleDeg = -12.0 / 7;
       // The reader refuses a target past the listed rabbits, so this row also needs the rabbits
       // added below.
       lead.Target = 1;
       TPackDog pronav;
       // This dog sets just its law and constant; its place, speed and target stay at their
       // defaults and must come back that way beside a dog that sets them.
       pronav.Law = TPursuitLaw::ProNav;
       pronav.NavConstant = 1.0 / 3 + 3;
       s.Dogs = {lead, pronav};
       TPackRabbit circle;
       circle.Path = TRabbitPath::Circle;
       circle.Radius = 0.1;
       circle.Centre = TPlanePoint{-12, 40};
       TPackRabbit line;
       line.At = {INT32_MIN, INT32_MAX};
       line.Speed = INT32_MIN;
       line.Path = TRabbitPath::Line;
       line.HeadingDeg = -725.5;
       s.Rabbits = {circle, line};
     }},
    {{"rabbits alone beside the one dog"},
     [](TSetup& s) {
       s.Rabbits.resize(kMostPackAnimals);
       // Index 5 needs a list of at least six, so kMostPackAnimals must not fall below that. The
       // dogs' list stays empty, which must also survive the round trip.
       s.Rabbits[5].At = {1, 2};
     }},
    {{"view with every overlay turned and a slow pace"},
     [](TSetup& s) { s.View = {false, true, true, true, kMaxSetupPaceMs, true}; }},
    {{"a rabbit that swerves at its own distance"},
     [](TSetup& s) {
       s.Strategy = TRabbitStrategy::Swerve;
       s.SwerveDistance = 62.5;
       // The law matters beside a strategy: this pair is accepted, while a fleeing rabbit before a
       // pronav dog is refused.
       s.Settings.Law = TPursuitLaw::Intercept;
     }},
    {{"a rabbit that escapes, in the pond"},
     [](TSetup& s) {
       s.Scenario = TScenario::Pond;
       // The speeds are left at their defaults because an escape is refused once the dog is no
       // faster than the rabbit.
       s.Strategy = TRabbitStrategy::Escape;
     }},
};

INSTANTIATE_TEST_SUITE_P(Setups, SetupRoundTrip, ::testing::ValuesIn(kRoundTrips), ByName());

struct TRefusedRow : TNamedCase {
  // A std::string can hold a NUL byte. The row that needs one passes the length 13 explicitly: ten
  // characters of "law = pure", the NUL, the x and the line end. Built from the bare literal, the
  // string would stop at the NUL.
  std::string Text;
  int64_t Line;
  std::string Says;  // a part of the message that names what is wrong
};

class SetupRefused : public ::testing::TestWithParam<TRefusedRow> {};

TEST_P(SetupRefused, NamesTheLineAtFault) {
  const TSetupRead read = ReadSetup(GetParam().Text);
  // Stops here when a set-up came back, because the error checked below means something only after
  // a refusal.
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
    {{"a dog's word it does not know"},
     kHead + "dogs = 1,2; 3,4 sped 5\n",
     2,
     "dog 2: 'sped' is not one of"},
    {{"seven rabbits"}, kHead + "rabbits = 0,0;1,1;2,2;3,3;4,4;5,5;6,6\n", 2, "more than 6"},
    {{"a dog's target past the rabbits, on the dogs' line"},
     kHead + "dogs = 1,2 target 3\nrabbits = 5,5; 6,6\n",
     2,
     "dogs: dog 1: no rabbit 3"},
    {{"a rabbit's radius, on the rabbits' line"},
     kHead + "dogs = 1,2\nrabbits = 5,5 path circle radius 0\n",
     3,
     "rabbits: rabbit 1: radius"},
    {{"dogs in the pond"}, kHead + "scenario = pond\ndogs = 1,2\n", 3, "pond scenario"},
    {{"strategy not in the table"}, kHead + "strategy = hide\n", 2, "not one of path, flee"},
    {{"swerve distance below zero"}, kHead + "swerve-distance = -1\n", 2, "swerve distance"},
    {{"a fleeing rabbit before a pronav dog, on the strategy's line"},
     kHead + "strategy = flee\nlaw = pronav\n",
     2,
     "law pronav"},
    {{"an escape from a dog no faster than the rabbit"},
     kHead + "dog-speed = 2\n\nstrategy = escape\n",
     4,
     "below the dog's"},
    {{"a fleeing rabbit before a hungry dog"},
     kHead + "hungry = yes\nstrategy = flee\n",
     3,
     "hungry"},
    {{"a strategy beside several rabbits"},
     kHead + "strategy = flee\nrabbits = 5,5; 6,6\n",
     2,
     "dogs and rabbits"},
    {{"a strategy in the fog"}, kHead + "scenario = fog\nstrategy = flee\n", 3, "fog"},
    {{"line cut by a NUL byte"}, kHead + std::string("law = pure\0x\n", 13), 2, "NUL"},
    {{"overlong line"}, kHead + "law = " + std::string(2000, 'p') + "\n", 2, "longer than"},
};

INSTANTIATE_TEST_SUITE_P(Files, SetupRefused, ::testing::ValuesIn(kRefused), ByName());

// The speeds fill in the animals without one wherever the lines stand; the one piece stands in
// for the list not given, with the set-up's law, path and hole.
TEST(SetupFile, PackTakesTheFilesSpeedsAndPieces) {
  const TSetupRead read = ReadSetup(kHead +
                                    "dogs = 1,2; 3,4 speed 9\nlaw = lead\nlead-angle = 10\n"
                                    "dog-speed = 7\nrabbit-speed = 3\nhole-at = 100,50\n");
  ASSERT_TRUE(read.Setup) << read.Error.Message();
  ASSERT_TRUE(RunsAsPack(*read.Setup));
  const TPackSettings p = SetupPack(*read.Setup);
  ASSERT_EQ(p.Dogs.size(), 2U);
  // The first dog gives no speed and takes the file's 7, although dog-speed stands below the dogs'
  // line; the second keeps its own 9.
  EXPECT_EQ(p.Dogs[0].Speed, 7);
  EXPECT_EQ(p.Dogs[1].Speed, 9);
  EXPECT_EQ(p.Dogs[0].Law, TPursuitLaw::Pure);  // a listed dog's law is its own
  // The file lists no rabbits, so the list holds one, at the designed corner and with the file's
  // rabbit speed of 3.
  ASSERT_EQ(p.Rabbits.size(), 1U);
  EXPECT_EQ(p.Rabbits[0].Speed, 3);
  EXPECT_EQ(p.Rabbits[0].At, (TPoint{kDesignedRabbit.Left, kDesignedRabbit.Top}));
  EXPECT_EQ(p.HoleAt, (TPoint{100, 50}));
  EXPECT_EQ(PairField(p, 0, 0).Hole.Left, 100);
  // A file that lists neither dogs nor rabbits is not run as a pack.
  EXPECT_FALSE(RunsAsPack(*ReadSetup(kHead + "law = lead\n").Setup));
}

// A file may leave out what it does not change, and may be written by hand: spaces, tabs,
// Windows line ends and comments are read past.
TEST(SetupFile, HandWrittenFileKeepsTheDesignedChaseForWhatItLeavesOut) {
  // The carriage return must be dropped along with the spaces, or the law would read as "lead"
  // plus one more character and match no word in the table.
  const TSetupRead read =
      ReadSetup("corvane-setup 1\r\n# my lesson\r\n\tdog-at=10 , 20 \r\n  law =  lead\r\n");
  ASSERT_TRUE(read.Setup) << read.Error.Message();
  // Starting from a default set-up makes the comparison cover the fields the file leaves out, not
  // just the two it changes.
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
  // The rounding stands before the scenario here, so reading the scenario afterwards must not
  // replace a rounding the file has chosen.
  const TSetupRead chosen = ReadSetup("corvane-setup 1\nrounding = truncate\nscenario = fog\n");
  ASSERT_TRUE(chosen.Setup) << chosen.Error.Message();
  EXPECT_EQ(chosen.Setup->Settings.Rounding, TStepRounding::Truncate);
}

// The pond is told beside its published figures only while the pieces stand where it put them.
TEST(SetupFile, PondFollowsItsOwnSetUpOnly) {
  TSetup pond;
  pond.Scenario = TScenario::Pond;
  const TScenarioSetup own = SetUpScenario(TScenario::Pond, SetupOptions(pond));
  // Settings and corners are copied from what SetUpScenario gives, not typed in, so the test keeps
  // up when the pond's own numbers change.
  pond.Settings = own.Settings;
  pond.DogAt = {own.Field.Dog.Left, own.Field.Dog.Top};
  pond.RabbitAt = {own.Field.Rabbit.Left, own.Field.Rabbit.Top};
  pond.HoleAt = {own.Field.Hole.Left, own.Field.Hole.Top};
  EXPECT_TRUE(FollowsPond(pond));
  // The two variants are separate copies of the matching set-up, so each differs from it in one
  // value: here a corner moved by 7, below a dog speed raised by 1. Either alone must be enough to
  // stop the match.
  TSetup moved = pond;
  moved.DogAt.X += 7;
  EXPECT_FALSE(FollowsPond(moved));
  TSetup faster = pond;
  faster.Settings.DogSpeed += 1;
  EXPECT_FALSE(FollowsPond(faster));
}

}  // namespace
}  // namespace corvane::lab
