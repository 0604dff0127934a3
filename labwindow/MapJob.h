// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One long computation at a time off the window's thread: the outcome map. Starting a new one
// cancels the one running; the window's thread only reads an atomic progress now and then and
// hears of the end through its event loop, so it never waits on the work except to cancel it.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace corvane::labwindow {

class TMapJob : public QObject {
  Q_OBJECT

 public:
  // The work: checks *cancel often and returns soon once it is set, and reports progress through
  // the callback (done of total), from any of its threads.
  using TWork = std::function<void(const std::atomic<bool>* cancel,
                                   const std::function<void(int64_t, int64_t)>& progress)>;

  explicit TMapJob(QObject* parent = nullptr);
  ~TMapJob() override;

  // Cancels what runs, then runs `work` on a thread of its own. Returns the new job's number.
  // When the system gives no thread for it, the work is not run and Unstarted is sent.
  uint64_t Start(TWork work);
  // Asks the running work to stop, without waiting for it: its thread is joined once it has
  // stopped (within one of the work's checks), at the latest when the job is destroyed.
  void Cancel();
  bool Running() const { return state_ && !state_->Finished; }
  uint64_t Generation() const { return generation_; }
  // In percent, 0 to 100.
  int Progress() const;

 signals:
  void ProgressChanged(int percent);
  // The work numbered `generation` ran to its end (never sent for a cancelled one).
  void Finished(uint64_t generation);
  void Cancelled(uint64_t generation);
  // No thread could be started for the work numbered `generation`; it never runs.
  void Unstarted(uint64_t generation);

 private:
  struct TState {
    std::atomic<bool> Cancel{false};
    std::atomic<int64_t> Done{0};
    std::atomic<int64_t> Total{0};
    std::atomic<bool> Finished{false};
  };

  struct TRetired {
    std::thread Thread;
    std::shared_ptr<TState> State;
  };

  void Poll();
  // Joins the cancelled threads that have stopped; all of them when `all`.
  void Reap(bool all);

  std::shared_ptr<TState> state_;
  std::thread thread_;
  std::vector<TRetired> retired_;
  uint64_t generation_ = 0;
  int lastPercent_ = -1;
  QTimer poll_;
};

}  // namespace corvane::labwindow
