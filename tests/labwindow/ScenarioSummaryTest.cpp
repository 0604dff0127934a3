// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lab words a scenario's summary itself (so that it can be translated) from the facts the
// lab hands it: in English it must state the very numbers the runner's line prints, in the same
// order, for every kind of ending.

#include <gtest/gtest.h>

#include <functional>

#include "NamedCase.h"
#include "NumbersOf.h"
#include "ScenarioSummaryText.h"

namespace corvane::labwindow {
namespace {

using testing::NumbersOf;

struct TSummaryCase : corvane::testing::TNamedCase {
  lab::TScenario Scenario;
  std::function<void(lab::TScenarioOptions&)> Options;
};

class ScenarioSummaryTest : public ::testing::TestWithParam<TSummaryCase> {};

TEST_P(ScenarioSummaryTest, StatesTheRunnersNumbers) {
  lab::TScenarioOptions o;
  GetParam().Options(o);
  ASSERT_FALSE(lab::FirstBadOption(GetParam().Scenario, o));
  const lab::TScenarioResult r = lab::RunScenario(GetParam().Scenario, o, [](int64_t, auto) {});
  const QString text = SummaryText(r);
  const QString line = QString::fromStdString(r.Line);
  EXPECT_NE(text, line) << "the runner's line, not the Lab's words";
  const QStringList numbers = NumbersOf(line);
  ASSERT_GE(numbers.size(), 2) << line.toStdString();
  EXPECT_EQ(NumbersOf(text), numbers) << text.toStdString() << "\n" << line.toStdString();
}

const auto kDefaults = [](lab::TScenarioOptions&) {};

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ScenarioSummaryTest,
    ::testing::Values(
        TSummaryCase{{"designed chase caught"}, lab::TScenario::Designed, kDefaults},
        TSummaryCase{{"pond dog settling on its limit circle"}, lab::TScenario::Pond, kDefaults},
        TSummaryCase{{"pond dog as fast as the duck"},
                     lab::TScenario::Pond,
                     [](lab::TScenarioOptions& o) { o.Ratio = 1; }},
        TSummaryCase{{"pond dog faster than the duck catches"},
                     lab::TScenario::Pond,
                     [](lab::TScenarioOptions& o) { o.Ratio = 2; }},
        TSummaryCase{{"fog pursuer meets the boat"}, lab::TScenario::Fog, kDefaults},
        TSummaryCase{{"fog pursuer stopped before it meets"},
                     lab::TScenario::Fog,
                     [](lab::TScenarioOptions& o) { o.MaxSteps = 5; }},
        TSummaryCase{{"four mice meet"}, lab::TScenario::Mice, kDefaults},
        TSummaryCase{{"seven mice on a wider ring"},
                     lab::TScenario::Mice,
                     [](lab::TScenarioOptions& o) {
                       o.Mice = 7;
                       o.Side = 300;
                     }}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
