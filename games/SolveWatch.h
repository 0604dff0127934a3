// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a caller may hand a solve that runs long: a flag that stops it, and a callback told how
// far it has come. Both are looked at every few thousand positions, from the solving thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace corvane::games {

struct TSolveWatch {
  // Set from any thread to stop the solve, which then throws TSolveCancelled.
  const std::atomic<bool>* Cancel = nullptr;
  // (positions settled and looked back from, positions in the table). The first number grows;
  // it reaches the second only when the pursuer wins everywhere.
  std::function<void(int64_t, int64_t)> Progress;
};

// Thrown by a solve whose watch's Cancel was set; no table is made.
class TSolveCancelled : public std::runtime_error {
 public:
  TSolveCancelled() : std::runtime_error("the solve was cancelled") {}
};

}  // namespace corvane::games
