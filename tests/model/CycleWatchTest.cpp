// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "CycleWatch.h"
#include "NamedCase.h"

namespace corvane {
namespace {

// A state that runs Tail steps before it enters a cycle of Period steps: k for k < Tail, then
// Tail + (k - Tail) mod Period. Its cycle step is Tail + Period, repeating step Tail.
struct TCycleCase : testing::TNamedCase {
  int64_t Tail;
  int64_t Period;
};

int64_t StateAt(const TCycleCase& c, int64_t k) {
  return k < c.Tail ? k : c.Tail + (k - c.Tail) % c.Period;
}

class CycleWatchTest : public ::testing::TestWithParam<TCycleCase> {};

bool Same(int64_t a, int64_t b) {
  return a == b;
}

// The step at which the watch speaks up, and the length it reports; 0, 0 when it never does
// within `bound` steps.
std::pair<int64_t, int64_t> Watch(const TCycleCase& c, int64_t bound) {
  TCycleWatch watch(StateAt(c, 0), Same);
  for (int64_t step = 1; step <= bound; ++step) {
    if (const int64_t period = watch.Period(StateAt(c, step), step)) return {step, period};
  }
  return {0, 0};
}

// The watch speaks up at a step whose state did come before and within its bound, and reports
// the cycle's own length, never a multiple of it.
TEST_P(CycleWatchTest, SeesTheCycleWithinItsBoundAndMeasuresIt) {
  const TCycleCase& c = GetParam();
  const int64_t bound = 2 * std::max(c.Tail, c.Period) + c.Period;
  const auto [seen, period] = Watch(c, bound + 1);
  ASSERT_NE(seen, 0) << "no repeat seen by step " << bound + 1;
  EXPECT_GE(seen, c.Tail + c.Period);
  EXPECT_LE(seen, bound);
  EXPECT_EQ(period, c.Period);
}

// Both ways to the cycle step from the length: over a recorded chase and by running it again.
TEST_P(CycleWatchTest, FindsTheFirstRepeatedStep) {
  const TCycleCase& c = GetParam();
  const auto [seen, period] = Watch(c, 2 * std::max(c.Tail, c.Period) + c.Period);
  ASSERT_NE(seen, 0);
  const TCycleSteps recorded = FirstRepeatOf(
      period, [&c](int64_t k) { return StateAt(c, k); }, Same);
  EXPECT_EQ(recorded.Repeat, c.Tail + c.Period);
  EXPECT_EQ(recorded.First, c.Tail);
  // The replayed state is its own step count before the cycle, so a stepper that lost its
  // place (one copy shared by both runs) would meet elsewhere.
  struct TCounted {
    int64_t Step = 0;
    int64_t State = 0;
  };
  const auto advance = [&c](TCounted& s) { s.State = StateAt(c, ++s.Step); };
  TCounted at;
  const TCycleSteps replayed = ReplayToRepeat(
      TCounted{}, period, advance,
      [](const TCounted& a, const TCounted& b) { return a.State == b.State; }, at);
  EXPECT_EQ(replayed.Repeat, c.Tail + c.Period);
  EXPECT_EQ(replayed.First, c.Tail);
  EXPECT_EQ(at.Step, c.Tail + c.Period);
}

// CycleSeenAt names the step the watch itself reports, for every tail and period up to a few
// powers of two on either side of each, so that a shortcut that finds a cycle its own way ends the
// chase where a whole run with the watch would, at the step limit too.
TEST(CycleWatch, CycleSeenAtIsTheStepTheWatchReports) {
  for (int64_t tail = 0; tail <= 140; ++tail) {
    for (int64_t period = 1; period <= 140; ++period) {
      const TCycleCase c{{"drawn"}, tail, period};
      const auto [seen, length] = Watch(c, 4 * (tail + period) + 4);
      ASSERT_EQ(CycleSeenAt(tail, period), seen) << "tail " << tail << ", period " << period;
      ASSERT_EQ(length, period);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CycleWatchTest,
                         ::testing::Values(TCycleCase{{"standing still from the start"}, 0, 1},
                                           TCycleCase{{"stopping after a run"}, 9, 1},
                                           TCycleCase{
                                               {"swinging between two places after a run"}, 5, 2},
                                           TCycleCase{{"swinging from the start"}, 0, 2},
                                           TCycleCase{{"long cycle from the start"}, 0, 7},
                                           TCycleCase{{"short cycle after a long run"}, 1000, 3},
                                           TCycleCase{{"long cycle after a short run"}, 3, 1000},
                                           TCycleCase{{"cycle as long as its run"}, 64, 64}),
                         testing::ByName());

}  // namespace
}  // namespace corvane
