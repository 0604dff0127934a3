// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace corvane {

// Runs work(true) on the calling thread and work(false) on up to wanted - 1 threads more, and
// returns once every one has finished, also when the calling thread's share throws. A thread the
// system cannot start (a process limit, no memory for its stack) is done without, never a crash:
// the work must hand itself out (a shared counter), so that the threads started and the calling
// one take all of it between them. Returns how many threads ran it, the calling one included.
int32_t ShareAmongThreads(unsigned wanted, const std::function<void(bool reports)>& work);

// The CPUs this process may run on (its affinity mask), at least 1: the default number of threads
// for everything shared out with ShareAmongThreads. A machine with more CPUs than a fixed mask
// holds (1024) counts by the number the system reports.
unsigned UsableCpus();

}  // namespace corvane
