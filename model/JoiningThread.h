// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>
#include <utility>

namespace corvane {

// A thread joined when it goes out of scope, as std::jthread is, for the standard libraries that
// have none yet (WebAssembly's libc++ 14). Move-only; an empty one (default-made, or moved from)
// joins nothing.
class TJoiningThread {
 public:
  TJoiningThread() = default;
  template <class F, class... Args>
  explicit TJoiningThread(F&& f, Args&&... args)
      : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
  TJoiningThread(TJoiningThread&&) noexcept = default;
  TJoiningThread& operator=(TJoiningThread&& other) noexcept {
    if (this != &other) {
      Join();
      thread_ = std::move(other.thread_);
    }
    return *this;
  }
  TJoiningThread(const TJoiningThread&) = delete;
  TJoiningThread& operator=(const TJoiningThread&) = delete;
  ~TJoiningThread() { Join(); }

  bool joinable() const noexcept { return thread_.joinable(); }

 private:
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  std::thread thread_;
};

}  // namespace corvane
