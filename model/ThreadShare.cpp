// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThreadShare.h"

#include <sched.h>

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "JoiningThread.h"

namespace corvane {

int32_t ShareAmongThreads(unsigned wanted, const std::function<void(bool reports)>& work) {
  // Joined on every way out of this function, an exception from this thread's share included.
  std::vector<TJoiningThread> pool;
  try {
    if (wanted > 1) pool.reserve(wanted - 1);
    for (unsigned t = 1; t < wanted; ++t) pool.emplace_back(work, false);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one share the work.
  } catch (const std::bad_alloc&) {
  }
  const auto threads = static_cast<int32_t>(pool.size()) + 1;
  work(true);
  return threads;
}

unsigned UsableCpus() {
#if defined(__EMSCRIPTEN__)
  // WebAssembly built without threads: this one alone (a thread asked for cannot start).
  return 1;
#else
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) != 0) {
    return std::max(std::thread::hardware_concurrency(), 1u);
  }
  return static_cast<unsigned>(std::max(CPU_COUNT(&mask), 1));
#endif
}

}  // namespace corvane
