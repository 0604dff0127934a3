// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapJob.h"

#include <system_error>

namespace corvane::labwindow {

TMapJob::TMapJob(QObject* parent) : QObject(parent) {
  // Often enough for a smooth bar, seldom enough to cost nothing; only while work runs.
  poll_.setInterval(40);
  connect(&poll_, &QTimer::timeout, this, &TMapJob::Poll);
}

TMapJob::~TMapJob() {
  Cancel();
  Reap(true);
}

uint64_t TMapJob::Start(TWork work) {
  Cancel();
  Reap(false);
  const uint64_t generation = ++generation_;
  auto state = std::make_shared<TState>();
  state_ = state;
  lastPercent_ = -1;
  // The thread never outlives the job: the destructor cancels and joins it first.
  try {
    thread_ = std::thread([this, state, work = std::move(work), generation] {
      work(&state->Cancel, [&state](int64_t done, int64_t total) {
        state->Total.store(total, std::memory_order_relaxed);
        state->Done.store(done, std::memory_order_relaxed);
      });
      state->Finished = true;
      if (state->Cancel) return;
      // Delivered on the job's thread by its event loop, and dropped if the job has gone by then;
      // a job started since has its own number, and one cancelled after its work ended but before
      // this ran has its cancel flag set.
      QMetaObject::invokeMethod(
          this,
          [this, state, generation] {
            if (generation_ != generation || state->Cancel) return;
            poll_.stop();
            Poll();
            // A listener to the last progress may have started another job already.
            if (generation_ == generation) emit Finished(generation);
          },
          Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the work is not run, and the window hears so at once.
    state->Finished = true;
    state->Cancel = true;
    emit Unstarted(generation);
    return generation;
  }
  poll_.start();
  emit ProgressChanged(0);
  return generation;
}

void TMapJob::Cancel() {
  if (!thread_.joinable()) return;
  const bool wasRunning = !state_->Finished;
  state_->Cancel = true;
  if (wasRunning) {
    retired_.push_back({std::move(thread_), state_});
  } else {
    thread_.join();
  }
  poll_.stop();
  if (wasRunning) emit Cancelled(generation_);
}

void TMapJob::Reap(bool all) {
  for (auto it = retired_.begin(); it != retired_.end();) {
    if (all || it->State->Finished) {
      it->Thread.join();
      it = retired_.erase(it);
    } else {
      ++it;
    }
  }
}

int TMapJob::Progress() const {
  if (!state_) return 0;
  const int64_t total = state_->Total.load(std::memory_order_relaxed);
  const int64_t done = state_->Done.load(std::memory_order_relaxed);
  if (state_->Finished && !state_->Cancel) return 100;
  if (total <= 0) return 0;
  return static_cast<int>(std::min<int64_t>(100, done * 100 / total));
}

void TMapJob::Poll() {
  Reap(false);
  const int percent = Progress();
  if (percent != lastPercent_) {
    lastPercent_ = percent;
    emit ProgressChanged(percent);
  }
}

}  // namespace corvane::labwindow
