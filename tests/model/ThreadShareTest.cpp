// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work shared among threads: every item done once, the calling thread the one that reports, and
// threads the system will not start done without instead of ending the process.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "NamedCase.h"
#include "ThreadShare.h"
#include "UnderEmulator.h"

namespace corvane {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

constexpr int kItems = 2000;

// The shared work: items handed out by a counter, each marked by the thread that took it.
struct TSharedWork {
  std::atomic<int> next{0};
  std::vector<std::atomic<int>> done = std::vector<std::atomic<int>>(kItems);
  std::atomic<int> reporters{0};
  std::atomic<bool> reporterIsCaller{false};
  std::thread::id caller = std::this_thread::get_id();

  void operator()(bool reports) {
    if (reports) {
      ++reporters;
      reporterIsCaller = std::this_thread::get_id() == caller;
    }
    for (int i; (i = next.fetch_add(1)) < kItems;) ++done[static_cast<size_t>(i)];
  }
  bool EachDoneOnce() const {
    for (const auto& d : done) {
      if (d.load() != 1) return false;
    }
    return true;
  }
};

struct TShareRow : TNamedCase {
  unsigned Wanted;
  int32_t Threads;
};

class ShareAmongThreadsRuns : public ::testing::TestWithParam<TShareRow> {};

TEST_P(ShareAmongThreadsRuns, EveryItemOnceAndTheCallerReports) {
  const TShareRow& row = GetParam();
  TSharedWork work;
  EXPECT_EQ(ShareAmongThreads(row.Wanted, [&work](bool reports) { work(reports); }), row.Threads);
  EXPECT_TRUE(work.EachDoneOnce());
  EXPECT_EQ(work.reporters.load(), 1);
  EXPECT_TRUE(work.reporterIsCaller.load());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ShareAmongThreadsRuns,
    ::testing::Values(TShareRow{{"no thread asked still runs on the caller"}, 0, 1},
                      TShareRow{{"one thread is the caller alone"}, 1, 1},
                      TShareRow{{"four threads share the work"}, 4, 4}),
    ByName());

// The process's address space now, in bytes.
rlim_t AddressSpaceNow() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// In a process whose address space leaves room for a few thread stacks, not for 64: the work is
// done by the threads that started, and the process lives on. Ends the process with 0 for that.
[[noreturn]] void ShareUnderAnAddressLimit() {
  const rlimit limit{AddressSpaceNow() + (rlim_t{40} << 20), RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  TSharedWork work;
  const int32_t threads = ShareAmongThreads(64, [&work](bool reports) { work(reports); });
  std::_Exit(threads >= 1 && threads < 64 && work.EachDoneOnce() ? 0 : 4);
}

TEST(ShareAmongThreadsLimit, ThreadsThatCannotStartAreDoneWithout) {
  if (kUnderAddressSanitizer)
    GTEST_SKIP() << "the sanitizer's shadow memory cannot live in a limit";
  if (testing::kUnderEmulator)
    GTEST_SKIP() << "qemu-user ignores an address-space limit (it would bound its own mappings)";
  GTEST_FLAG_SET(death_test_style, testing::kDeathTestStyle);
  EXPECT_EXIT(ShareUnderAnAddressLimit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace corvane
