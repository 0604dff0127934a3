// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and idle cost of the real window. The parent starts itself again as the program would
// start (a fresh process, the window shown by the event loop) and reads the child's report:
// the time from exec to the window's first paint, the peak resident memory then, and the CPU
// the window uses sitting idle for 5 s. Run it under Xvfb.
// With CORVANE_BENCH_QUICK set: one start, and idle for a tenth of a second (see QuickMode.h).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "DisplayPolicy.h"
#include "QuickMode.h"
#include "StartupProbe.h"
#include "TApplication.h"
#include "U_Corvane_A.h"

namespace {

using corvane::bench::CpuSeconds;
using corvane::bench::NowNs;
using corvane::bench::RunSelf;
using FirstPaint = corvane::bench::TFirstPaint;

// How long the idle child settles, then sits idle while its CPU is counted.
int SettleMs() {
  return corvane::bench::QuickMode() ? 100 : 1000;
}
int IdleMs() {
  return corvane::bench::QuickMode() ? 100 : 5000;
}

int Child(long long execNs, bool idle, int argc, char** argv) {
  corvane::SetDisplayPolicy();
  corvane::TApplication app(argc, argv);
  app.Initialize();
  corvane::TForm1& form = app.CreateForm<corvane::TForm1>();
  FirstPaint watch(execNs, form);
  qApp->installEventFilter(&watch);
  double idleFrom = 0;
  QTimer::singleShot(idle ? SettleMs() : 200, [&] { idleFrom = CpuSeconds(); });
  QTimer::singleShot(idle ? SettleMs() + IdleMs() : 300, [&] {
    if (idle) std::printf("%.3f\n", (CpuSeconds() - idleFrom) / (IdleMs() / 1e3) * 100.0);
    app.Terminate();
  });
  app.Run();
  return 0;
}

std::vector<std::string> RunChild(const char* self, bool idle) {
  const std::string text = RunSelf(self, {idle ? "--idle" : "--child", std::to_string(NowNs())});
  std::vector<std::string> lines;
  for (size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
    lines.push_back(text.substr(at, nl - at));
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && (std::string(argv[1]) == "--child" || std::string(argv[1]) == "--idle")) {
    return Child(std::atoll(argv[2]), std::string(argv[1]) == "--idle", argc, argv);
  }
  const int kRuns = corvane::bench::Repeats(10);
  std::vector<double> startMs;
  std::vector<double> rssMib;
  for (int i = 0; i < kRuns; ++i) {
    const auto lines = RunChild(argv[0], false);
    if (lines.empty()) return 1;
    double ms = 0;
    double mib = 0;
    std::sscanf(lines[0].c_str(), "%lf %lf", &ms, &mib);
    startMs.push_back(ms);
    rssMib.push_back(mib);
  }
  std::sort(startMs.begin(), startMs.end());
  std::printf("start-up, exec to first paint: median %.1f ms, best %.1f, worst %.1f (goal < 150)\n",
              startMs[kRuns / 2], startMs.front(), startMs.back());
  std::printf("peak resident memory at first paint: %.1f MiB (goal < 40)\n",
              *std::max_element(rssMib.begin(), rssMib.end()));
  const auto idle = RunChild(argv[0], true);
  if (idle.size() < 2) return 1;
  std::printf("idle for %.1f s: %s%% of a core (goal < 1)\n", IdleMs() / 1e3, idle[1].c_str());
  return 0;
}
