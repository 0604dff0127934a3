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
// Tail + (k - Tail) mod Period.
struct TCycleCase : testing::TNamedCase {
  int64_t Tail;
  int64_t Period;
};

int64_t StateAt(const TCycleCase& c, int64_t k) {
  return k < c.Tail ? k : c.Tail + (k - c.Tail) % c.Period;
}

class CycleWatchTest : public ::testing::TestWithParam<TCycleCase> {};

// The watch speaks up at a step whose state did come before (every step from Tail + Period on
// repeats one, none before it does) and within its bound; a stand-still or a swing between two
// states is caught at its first repeat.
TEST_P(CycleWatchTest, CatchesTheRepeatWithinItsBound) {
  const TCycleCase& c = GetParam();
  const auto same = [](int64_t a, int64_t b) { return a == b; };
  TCycleWatch watch(StateAt(c, 0), same);
  const int64_t bound = 2 * std::max(c.Tail, c.Period) + c.Period + 1;
  int64_t caught = 0;
  for (int64_t step = 1; step <= bound + 1 && caught == 0; ++step) {
    if (watch.Repeats(StateAt(c, step), step)) caught = step;
  }
  ASSERT_NE(caught, 0) << "no repeat seen by step " << bound + 1;
  EXPECT_GE(caught, c.Tail + c.Period);
  EXPECT_LE(caught, bound);
  if (c.Period <= 2) {
    EXPECT_EQ(caught, c.Tail + c.Period);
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
