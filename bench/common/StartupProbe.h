// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the start-up benchmarks share: a clock, the process's CPU time, a child started as a
// program starts (a fresh process by exec) whose standard output is read whole, and the report
// of a window's first paint.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace corvane::bench {

inline long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs `self` again with `args` and returns what it printed.
inline std::string RunSelf(const char* self, const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  std::vector<char*> argv{const_cast<char*>(self)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(self, argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return text;
}

// Prints "MS RSS_MIB" once, at the first paint of any widget of `window`: the time since
// execNs (the parent's clock just before exec) and the peak resident memory so far.
class TFirstPaint : public QObject {
 public:
  TFirstPaint(long long execNs, QWidget& window) : execNs_(execNs), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && !seen_ && widget != nullptr &&
        widget->window() == &window_) {
      seen_ = true;
      rusage u{};
      getrusage(RUSAGE_SELF, &u);
      std::printf("%.2f %.1f\n", double(NowNs() - execNs_) / 1e6, double(u.ru_maxrss) / 1024.0);
      std::fflush(stdout);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  long long execNs_;
  QWidget& window_;
  bool seen_ = false;
};

}  // namespace corvane::bench
