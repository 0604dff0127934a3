// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace of a chase in the real window: the default chase with the real 50 ms step, on whatever
// display Qt is given (run it under Xvfb). Prints the density and the window's size, then for
// each run the pace (wall time over the steps' 50 ms each) and the jitter (the standard deviation
// of a step's wall time, from the end of one pause to the end of the next), beside the floor
// measured in the same run: the same pacing with no work between the pauses, which is what the
// machine's sleeping allows, measured just before each run. A last run pauses a fixed 50 ms at
// every step, whatever the step's own work took, for comparison. (At 120 pixels per inch the chase
// takes 135 steps; at other densities the scaled field changes that.) With CORVANE_BENCH_QUICK set:
// one run whose pauses take no time, a floor of two pauses (see QuickMode.h). A chase that never
// shows its outcome's box fails the benchmark (exit code 1).

#include <sys/resource.h>

#include <QDialog>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <thread>
#include <vector>

#include "DisplayPolicy.h"
#include "QuickMode.h"
#include "ScreenDensity.h"
#include "Services.h"
#include "StepPacer.h"
#include "TApplication.h"
#include "U_Corvane_A.h"

namespace {

using Clock = corvane::TPaceClock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr double kStepMs = 50.0;

// When each pause ended, and how the pauses are made.
struct TPauses {
  std::vector<Clock::time_point> Ends;
  Clock::duration Paused{};
  bool Fixed = false;  // sleep 50 ms whatever was asked
  bool None = false;   // sleep not at all (quick mode)
  Clock::time_point BoxShown;
  bool Shown = false;
};

struct TFigures {
  int Steps;
  double Pace;
  double JitterMs;
};

// Pace and jitter from the start and the end of the pauses.
TFigures Measure(Clock::time_point start, Clock::time_point end,
                 const std::vector<Clock::time_point>& ends) {
  std::vector<double> steps;
  Clock::time_point previous = start;
  for (const Clock::time_point t : ends) {
    steps.push_back(Ms(t - previous).count());
    previous = t;
  }
  const double n = static_cast<double>(steps.size());
  const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / n;
  double squares = 0;
  for (const double s : steps) squares += (s - mean) * (s - mean);
  return {static_cast<int>(steps.size()), Ms(end - start).count() / (n * kStepMs),
          std::sqrt(squares / n)};
}

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec * 1e3 + u.ru_stime.tv_sec * 1e3 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The same pacing as a chase's, with no work at all between the pauses.
TFigures Floor(const corvane::TServices& services, int steps) {
  std::vector<Clock::time_point> ends;
  const Clock::time_point start = Clock::now();
  corvane::TStepPacer pace(services, std::chrono::milliseconds(50));
  for (int i = 0; i < steps; ++i) {
    pace.Pause();
    ends.push_back(Clock::now());
  }
  return Measure(start, ends.back(), ends);
}

}  // namespace

int main(int argc, char** argv) {
  corvane::SetDisplayPolicy();
  TPauses pauses;
  corvane::TServices services = corvane::DesktopServices();
  services.Sleep = [&pauses](Clock::duration asked) {
    const Clock::time_point t = Clock::now();
    if (!pauses.None) {
      std::this_thread::sleep_for(pauses.Fixed ? std::chrono::milliseconds(50) : asked);
    }
    pauses.Ends.push_back(Clock::now());
    pauses.Paused += pauses.Ends.back() - t;
  };
  services.MessageBoxShown = [&pauses](QDialog& box) {
    pauses.BoxShown = Clock::now();
    pauses.Shown = true;
    box.accept();
  };
  corvane::TApplication app(argc, argv, services);
  corvane::TForm1& form = app.CreateForm<corvane::TForm1>();
  app.ShowMainForm();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  app.ProcessMessages();
  std::printf("%d pixels per inch, window %d x %d, field %d x %d\n", corvane::ScreenPixelsPerInch(),
              form.width(), form.height(), form.Image1->Width(), form.Image1->Height());

  const corvane::TServices bare = corvane::DesktopServices();
  const bool quick = corvane::bench::QuickMode();

  const int kRuns = quick ? 1 : 4;  // the last with the fixed pause
  for (int run = 0; run < kRuns; ++run) {
    // The floor just before each run, so that a load from elsewhere on the machine weighs on both.
    const TFigures floor = Floor(bare, quick ? 2 : 50);
    std::printf("floor %d (the pauses alone, %d steps): pace %.4f, jitter %.3f ms\n", run + 1,
                floor.Steps, floor.Pace, floor.JitterMs);
    pauses = TPauses{};
    pauses.Fixed = !quick && run == kRuns - 1;
    pauses.None = quick;
    const double cpuBefore = CpuMs();
    const Clock::time_point start = Clock::now();
    form.MoveBtn->click();
    const double cpuMs = CpuMs() - cpuBefore;
    if (!pauses.Shown || pauses.Ends.empty()) {
      std::fprintf(stderr, "run %d: the chase paused %zu times and showed no outcome\n", run + 1,
                   pauses.Ends.size());
      return 1;
    }
    const TFigures f = Measure(start, pauses.BoxShown, pauses.Ends);
    const double wallMs = Ms(pauses.BoxShown - start).count();
    const double pausedMs = Ms(pauses.Paused).count();
    std::printf(
        "%s %d: %d steps, %.0f ms, pace %.4f (goal <= 1.003; %.4f of the floor), jitter %.3f ms "
        "(floor %.3f), %.3f ms a step outside the pause (%.3f ms of it on the CPU)\n",
        pauses.Fixed ? "fixed 50 ms pause, run" : "run", run + 1, f.Steps, wallMs, f.Pace,
        f.Pace / floor.Pace, f.JitterMs, floor.JitterMs, (wallMs - pausedMs) / f.Steps,
        cpuMs / f.Steps);
  }
  return 0;
}
