// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every choice's name reads back as the same choice, and nothing else parses.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LabSettings.h"
#include "Scenarios.h"

namespace corvane::lab {
namespace {

// Walks the whole span once, so a value added to the list is covered without a new test; parse
// must return an optional, since refusal is checked as std::nullopt.
template <typename E, typename NameFn, typename ParseFn>
void ExpectRoundTrip(std::span<const E> all, NameFn name, ParseFn parse) {
  std::set<std::string> seen;
  for (E v : all) {
    const std::string_view n = name(v);
    EXPECT_FALSE(n.empty());
    EXPECT_TRUE(seen.insert(std::string(n)).second) << "two values share the name " << n;
    // An empty optional never equals a value, so a name that parse refuses fails here without
    // being dereferenced.
    EXPECT_EQ(parse(n), v) << n;
    // One character too many must be refused, which catches a parser that matches only the start
    // of its input.
    EXPECT_EQ(parse(std::string(n) + " "), std::nullopt) << "trailing space accepted for " << n;
  }
  EXPECT_EQ(parse(""), std::nullopt);
}

TEST(NameTables, EveryChoiceReadsBackAndTheFirstIsDesigned) {
  ExpectRoundTrip(AllLaws(), LawName, ParseLaw);
  ExpectRoundTrip(AllPaths(), PathName, ParsePath);
  ExpectRoundTrip(AllRoundings(), RoundingName, ParseRounding);
  ExpectRoundTrip(AllScenarios(), ScenarioName, ParseScenario);
  ExpectRoundTrip(AllStrategies(), StrategyName, ParseStrategy);
  EXPECT_EQ(AllStrategies().front(), TRabbitStrategy::Path) << "the path is the designed choice";
  EXPECT_EQ(ParseLaw("Pure"), std::nullopt) << "names are lower case only";
  TLabSettings designed;
  designed.Law = AllLaws().front();
  designed.Path = AllPaths().front();
  designed.Rounding = AllRoundings().front();
  EXPECT_TRUE(IsDesigned(designed));
  // subspan(1) skips the first rounding, accepted as designed just above; each later one, set
  // alone on default settings, must be refused.
  for (TStepRounding r : AllRoundings().subspan(1)) {
    TLabSettings s;
    s.Rounding = r;
    EXPECT_FALSE(IsDesigned(s)) << RoundingName(r);
  }
}

}  // namespace
}  // namespace corvane::lab
