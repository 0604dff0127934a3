// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

#include "NamedCase.h"
#include "ThreadShare.h"

namespace corvane {
namespace {

struct TAffinityCase : testing::TNamedCase {
  int Cpus;  // how many of the CPUs the test may use it keeps
};

class UsableCpusTest : public ::testing::TestWithParam<TAffinityCase> {
 protected:
  void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof saved_, &saved_), 0); }
  void TearDown() override { sched_setaffinity(0, sizeof saved_, &saved_); }
  cpu_set_t saved_;
};

// A narrowed affinity mask (taskset, a container's CPU set) is what the runner counts, not the
// machine's CPUs.
TEST_P(UsableCpusTest, CountsTheAffinityMask) {
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &saved_)) allowed.push_back(cpu);
  }
  const int keep = GetParam().Cpus;
  if (static_cast<int>(allowed.size()) <= keep)
    GTEST_SKIP() << "needs more than " << keep << " CPUs";
  cpu_set_t narrowed;
  CPU_ZERO(&narrowed);
  for (int i = 0; i < keep; ++i) CPU_SET(allowed[i], &narrowed);
  ASSERT_EQ(sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
  EXPECT_EQ(UsableCpus(), static_cast<unsigned>(keep));
}

INSTANTIATE_TEST_SUITE_P(Masks, UsableCpusTest,
                         ::testing::Values(TAffinityCase{{"one CPU"}, 1},
                                           TAffinityCase{{"two CPUs"}, 2}),
                         testing::ByName());

}  // namespace
}  // namespace corvane
