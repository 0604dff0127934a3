// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UsableCpus.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace corvane {

unsigned UsableCpus() {
  // A fixed set holds 1024 CPUs; a larger machine fails this call, and the machine's count stands.
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) != 0) {
    return std::max(std::thread::hardware_concurrency(), 1u);
  }
  return static_cast<unsigned>(std::max(CPU_COUNT(&mask), 1));
}

}  // namespace corvane
