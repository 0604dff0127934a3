// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "NamedCase.h"
#include "StepPacer.h"

namespace corvane {
namespace {

using std::chrono::milliseconds;

// Each step's own work, in milliseconds on a clock that only the work and the pauses move, and
// what the pacer must then ask of the sleep service, and when each step ends.
struct TPaceCase : testing::TNamedCase {
  // The three lists run in parallel, one entry per step, and so must have the same length.
  std::vector<int> WorkMs;
  std::vector<int> PausesMs;
  std::vector<int> StepEndsMs;
};

class StepPacerTest : public ::testing::TestWithParam<TPaceCase> {};

TEST_P(StepPacerTest, SleepsToEachDeadlineAndStartsAfreshAfterALateStep) {
  // Both lambdas below hold this by reference, so the pacer sees each change made to it here.
  TPaceClock::time_point now{};
  std::vector<int> pauses;
  TServices services;
  services.Now = [&] { return now; };
  services.Sleep = [&](TPaceClock::duration pause) {
    pauses.push_back(static_cast<int>(std::chrono::duration_cast<milliseconds>(pause).count()));
    // Without this the clock would stand still during a pause, and each later deadline would seem
    // further off than it is.
    now += pause;
  };
  const TPaceClock::time_point start = now;
  // Built before any work is added, so the first deadline is start + 50 and 7 of work leaves a
  // pause of 43.
  TStepPacer pace(services, milliseconds(50));
  std::vector<int> ends;
  for (const int work : GetParam().WorkMs) {
    now += milliseconds(work);
    pace.Pause();
    ends.push_back(static_cast<int>(std::chrono::duration_cast<milliseconds>(now - start).count()));
  }
  EXPECT_EQ(pauses, GetParam().PausesMs) << "one pause per step, through the sleep service";
  EXPECT_EQ(ends, GetParam().StepEndsMs);
}

// In the late case the first step ends at 50 and the next deadline is 100. Work of 70 brings the
// clock to 120, so the pause is 0 and the next deadline is 120 + 50 = 170, not 150. Work of 10
// then leaves a pause of 40.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepPacerTest,
    ::testing::Values(
        TPaceCase{
            {"work is taken out of each step's pause"}, {7, 7, 7}, {43, 43, 43}, {50, 100, 150}},
        TPaceCase{{"uneven work still ends every step on its deadline"},
                  {10, 30, 0, 49},
                  {40, 20, 50, 1},
                  {50, 100, 150, 200}},
        TPaceCase{{"late step pauses for no time and the next deadline starts from it"},
                  {10, 70, 10},
                  {40, 0, 40},
                  {50, 120, 170}},
        TPaceCase{{"stall is not caught up by steps without a pause"},
                  {10, 300, 5, 5},
                  {40, 0, 45, 45},
                  {50, 350, 400, 450}},
        TPaceCase{
            {"step that ends on its deadline pauses for no time"}, {50, 10}, {0, 40}, {50, 100}}),
    testing::ByName());

}  // namespace
}  // namespace corvane
