// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab's table of choices: every entry is found by its own key and name, every number's
// default is one it takes, and a typed number is read as what it says or refused with the
// reason, never read as another value.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChoiceTable.h"
#include "Evasion.h"
#include "NamedCase.h"

namespace corvane::lab {
namespace {

using testing::TNamedCase;

// The number of that option an entry reads.
const TNumberChoice& In(std::span<const TNumberChoice> numbers, std::string_view option) {
  for (const TNumberChoice& c : numbers) {
    if (c.Option == option) return c;
  }
  ADD_FAILURE() << "no number " << option;
  return numbers.front();
}

TEST(ChoiceTable, EveryEntryIsFoundByItsKeyAndItsName) {
  for (const TLawEntry& e : LawTable()) {
    EXPECT_EQ(&EntryOf(e.Law), &e) << e.Name;
    EXPECT_EQ(ParseLaw(e.Name), e.Law) << e.Name;
  }
  for (const TPathEntry& e : PathTable()) {
    EXPECT_EQ(&EntryOf(e.Path), &e) << e.Name;
    EXPECT_EQ(ParsePath(e.Name), e.Path) << e.Name;
  }
  for (const TRoundingEntry& e : RoundingTable()) {
    EXPECT_EQ(&EntryOf(e.Rounding), &e) << e.Name;
    EXPECT_EQ(ParseRounding(e.Name), e.Rounding) << e.Name;
  }
  for (const TScenarioEntry& e : ScenarioTable()) {
    EXPECT_EQ(&EntryOf(e.Scenario), &e) << e.Name;
    EXPECT_EQ(ParseScenario(e.Name), e.Scenario) << e.Name;
  }
  for (const TStrategyEntry& e : StrategyTable()) {
    EXPECT_EQ(&EntryOf(e.Strategy), &e) << e.Name;
    EXPECT_EQ(ParseStrategy(e.Name), e.Strategy) << e.Name;
  }
}

// Each law's entry carries its whole steering: an aim and the lab's step made from it, and a
// heading of its own turned in both chases or in neither (a turn without its continuous rate
// would leave the continuous reference running straight while the lab's dog turns).
TEST(ChoiceTable, EveryLawSteersTheLabStepAndTheContinuousChase) {
  for (const TLawEntry& e : LawTable()) {
    const TLawSteering& steering = e.Motion.Steering;
    EXPECT_NE(steering.Aim, nullptr) << e.Name;
    EXPECT_NE(e.Motion.AdvanceDog, nullptr) << e.Name;
    EXPECT_EQ(steering.Turn == nullptr, steering.HeadingRate == nullptr) << e.Name;
  }
}

// The option a scenario reads set to `v`, as the runner's options set it.
TScenarioOptions ScenarioWith(std::string_view option, double v) {
  TScenarioOptions o;
  if (option == "ratio") o.Ratio = v;
  if (option == "mice") o.Mice = static_cast<int32_t>(v);
  if (option == "side") o.Side = v;
  if (option == "heading") o.FogHeadingDeg = v;
  if (option == "lions") o.Lions = static_cast<int32_t>(v);
  return o;
}

// What the lab's own checks say of a number of a scenario, a strategy or the hungry dog set to
// `v`: the option they name, or empty.
std::optional<std::string_view> CheckOf(const TNumberUse& use, double v) {
  if (use.Kind == "scenario") {
    return FirstBadOption(*ParseScenario(use.Owner), ScenarioWith(use.Choice->Option, v));
  }
  if (use.Kind == "strategy") {
    TEvasionSettings s;
    s.Strategy = *ParseStrategy(use.Owner);
    s.SwerveDistance = v;
    return EvasionFault(s);
  }
  TLabSettings s;
  s.Hungry = true;
  s.CaptureDistance = v;
  return FirstBadSetting(s);
}

// The scenarios', the strategies' and the hungry dog's checks take exactly the table's ranges:
// a number just past either end is named, one at a closed end or the default is taken. So a
// scenario added to the table is checked by its entry, with no check of its own to forget.
TEST(ChoiceTable, ScenarioStrategyAndCaptureChecksKeepTheTablesRanges) {
  int checked = 0;
  for (const TNumberOption& option : NumberOptions()) {
    for (const TNumberUse& use : option.Uses) {
      if (use.Kind != "scenario" && use.Kind != "strategy" && use.Kind != "hungry") continue;
      const TNumberChoice& c = *use.Choice;
      const std::string who = std::string(option.Option) + " of " + std::string(use.Owner);
      if (c.Max == std::numeric_limits<double>::max()) {
        EXPECT_EQ(CheckOf(use, std::nan("")), c.Option) << who;
        continue;
      }
      ++checked;
      const double step = c.Form == TNumberForm::Whole ? 1 : 1e-9 * std::max(1.0, c.Max);
      EXPECT_EQ(CheckOf(use, c.Max + step), c.Option) << who;
      EXPECT_EQ(CheckOf(use, c.Min - step), c.Option) << who;
      EXPECT_EQ(CheckOf(use, c.Min), c.MinOpen ? std::optional(c.Option) : std::nullopt) << who;
      EXPECT_EQ(CheckOf(use, c.Max), c.MaxOpen ? std::optional(c.Option) : std::nullopt) << who;
      if (c.DefaultText.empty()) {
        EXPECT_EQ(CheckOf(use, c.Default), std::nullopt) << who;
      }
    }
  }
  // The pond's, fog's and lake's ratios, the mice and their side, the lions, the swerve and the
  // capture distance.
  EXPECT_GE(checked, 8);
}

TEST(ChoiceTable, EveryNumberTakesItsDefaultAndTheSettingsCheckAgrees) {
  for (const TNumberOption& option : NumberOptions()) {
    for (const TNumberUse& use : option.Uses) {
      const TNumberChoice& c = *use.Choice;
      if (c.DefaultText.empty()) {
        EXPECT_TRUE(Allows(c, c.Default)) << option.Option;
      }
      EXPECT_FALSE(Allows(c, std::nan(""))) << option.Option;
      // A law's or path's number outside its range is what the settings check names.
      if (c.Setting == nullptr || c.Max == std::numeric_limits<double>::max()) continue;
      TLabSettings s;
      if (use.Kind == "law") s.Law = *ParseLaw(use.Owner);
      if (use.Kind == "path") s.Path = *ParsePath(use.Owner);
      s.*c.Setting = c.Max + 1;
      EXPECT_EQ(FirstBadSetting(s), c.Option);
      s.*c.Setting = c.Default;
      EXPECT_EQ(FirstBadSetting(s), std::nullopt) << c.Option;
    }
  }
}

// Every range as the usage, the manual and the Lab's fields say it names its bounds exactly and
// in plain figures: the radius's 2^40 once read "below 1.09951e+12", which is neither the bound
// nor a figure a reader takes in, and the swerve's "at most 1e+06".
TEST(ChoiceTable, EveryRangeNamesItsBoundsInPlainFigures) {
  std::vector<const TNumberChoice*> choices{&RabbitSpeedChoice(), &DogSpeedChoice(),
                                            &CaptureDistanceChoice()};
  for (const TNumberOption& option : NumberOptions()) {
    for (const TNumberUse& use : option.Uses) choices.push_back(use.Choice);
  }
  int bounded = 0;
  for (const TNumberChoice* c : choices) {
    const std::string range = RangeText(*c);
    if (range.starts_with("any ")) continue;  // "any finite number", "any 32-bit integer"
    EXPECT_TRUE(range.find("e+") == std::string::npos && range.find("e-") == std::string::npos)
        << c->Option << ": " << range;
    // The figures in the text, in order: the low bound, then the high one.
    std::vector<double> figures;
    for (size_t at = range.find_first_of("-0123456789"); at != std::string::npos;
         at = range.find_first_of("-0123456789", at)) {
      size_t used = 0;
      figures.push_back(std::stod(range.substr(at), &used));
      at += used;
    }
    ++bounded;
    ASSERT_EQ(figures.size(), 2u) << c->Option << ": " << range;
    EXPECT_EQ(figures[0], c->Min) << c->Option << ": " << range;
    EXPECT_EQ(figures[1], c->Max) << c->Option << ": " << range;
  }
  EXPECT_GE(bounded, 10);
}

struct TTypedCase : TNamedCase {
  std::function<const TNumberChoice&()> Choice;
  std::string Typed;
  std::optional<double> Value;  // empty: refused
  std::string Why;              // the refusal's reason
};

class TypedNumberTest : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(TypedNumberTest, IsReadAsWrittenOrRefusedWithTheReason) {
  const TTypedCase& c = GetParam();
  const TNumberRead read = ReadNumber(c.Choice(), c.Typed);
  EXPECT_EQ(read.Value, c.Value);
  EXPECT_EQ(read.Why, c.Why);
}

const TNumberChoice& Speed() {
  return DogSpeedChoice();
}
const TNumberChoice& Lead() {
  return In(EntryOf(TPursuitLaw::Lead).Numbers, "lead-angle");
}
const TNumberChoice& Nav() {
  return In(EntryOf(TPursuitLaw::ProNav).Numbers, "nav-constant");
}
const TNumberChoice& Radius() {
  return In(EntryOf(TRabbitPath::Circle).Numbers, "radius");
}
const TNumberChoice& Heading() {
  return In(EntryOf(TRabbitPath::Line).Numbers, "heading");
}
const TNumberChoice& PondRatio() {
  return *NumberOf(TScenario::Pond, "ratio");
}
const TNumberChoice& FogRatio() {
  return *NumberOf(TScenario::Fog, "ratio");
}
const TNumberChoice& Mice() {
  return *NumberOf(TScenario::Mice, "mice");
}
const TNumberChoice& LakeRatio() {
  return *NumberOf(TScenario::Lake, "ratio");
}
const TNumberChoice& Lions() {
  return *NumberOf(TScenario::Lion, "lions");
}
const TNumberChoice& Swerve() {
  return EntryOf(TRabbitStrategy::Swerve).Numbers.front();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedNumberTest,
    ::testing::Values(
        TTypedCase{{"a fraction for a whole speed"}, Speed, "5.5", {}, "'5.5' is not an integer"},
        TTypedCase{{"an exponent for a whole speed"}, Speed, "1e3", {}, "'1e3' is not an integer"},
        TTypedCase{{"the least 32-bit speed"}, Speed, "-2147483648", -2147483648.0, ""},
        TTypedCase{{"a speed past 32 bits"},
                   Speed,
                   "2147483648",
                   {},
                   "'2147483648' is outside the 32-bit range"},
        TTypedCase{{"a lead angle of a right angle"}, Lead, "90", {}, "'90' is outside -89 to 89"},
        TTypedCase{{"a lead angle at its end"}, Lead, "-89", -89.0, ""},
        TTypedCase{{"a nav constant past ten"}, Nav, "11", {}, "'11' is outside 1 to 10"},
        TTypedCase{{"a nav constant as a word"}, Nav, "x", {}, "'x' is not a number"},
        TTypedCase{{"a nav constant in exponent form"}, Nav, "1e0", 1.0, ""},
        TTypedCase{{"a negative radius"}, Radius, "-50", {}, "'-50' is not above 0"},
        TTypedCase{{"a radius of nothing"}, Radius, "0", {}, "'0' is not above 0"},
        TTypedCase{
            {"a radius past the circle's rounding"}, Radius, "1e13", {}, "'1e13' is too large"},
        TTypedCase{{"a heading past a turn names its course"}, Heading, "720", 720.0, ""},
        TTypedCase{{"a pond ratio of two figures"}, PondRatio, "0.99", 0.99, ""},
        TTypedCase{{"the pond's least ratio"}, PondRatio, "0.025", 0.025, ""},
        TTypedCase{{"a pond ratio under a pixel a step"},
                   PondRatio,
                   "0.02",
                   {},
                   "'0.02' is outside 0.025 to 50"},
        TTypedCase{{"a fog ratio of one"}, FogRatio, "1", {}, "'1' is not above 1"},
        TTypedCase{{"a fog ratio just above one"}, FogRatio, "1.0000001", 1.0000001, ""},
        TTypedCase{{"a fog ratio past a hundred"}, FogRatio, "101", {}, "'101' is too large"},
        TTypedCase{{"mice as a fraction"}, Mice, "3.5", {}, "'3.5' is not an integer"},
        TTypedCase{{"eleven mice"}, Mice, "11", 11.0, ""},
        TTypedCase{{"thirteen mice"}, Mice, "13", {}, "'13' is outside 3 to 12"},
        TTypedCase{{"a lake ratio of one"}, LakeRatio, "1", {}, "'1' is not above 1"},
        TTypedCase{{"the lake's threshold"}, LakeRatio, "4.6033388", 4.6033388, ""},
        TTypedCase{{"three lions"}, Lions, "3", {}, "'3' is outside 1 to 2"},
        TTypedCase{{"half a lion"}, Lions, "1.5", {}, "'1.5' is not an integer"},
        TTypedCase{{"a swerve at the dog"}, Swerve, "0", 0.0, ""},
        TTypedCase{
            {"a swerve behind the rabbit"}, Swerve, "-1", {}, "'-1' is outside 0 to 1000000"},
        TTypedCase{{"a capture distance of nothing"},
                   CaptureDistanceChoice,
                   "0",
                   {},
                   "'0' is not above 0"}),
    testing::ByName{});

}  // namespace
}  // namespace corvane::lab
