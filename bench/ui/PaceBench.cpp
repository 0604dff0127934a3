// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace of a chase in the real window: the default chase with the real 50 ms pause, on whatever
// display Qt is given (run it under Xvfb). Prints the density and the window's size, then the wall
// time over the steps' 50 ms each, and the time each step spends outside its pause. (At 120
// pixels per inch the chase takes 135 steps; at other densities the scaled field changes that.)

#include <sys/resource.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <thread>

#include "DisplayPolicy.h"
#include "ScreenDensity.h"
#include "Services.h"
#include "ShowMessage.h"
#include "TApplication.h"
#include "U_Corvane_A.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  corvane::SetDisplayPolicy();
  corvane::TApplication app(argc, argv);
  corvane::TForm1& form = app.CreateForm<corvane::TForm1>();
  app.ShowMainForm();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  app.ProcessMessages();
  std::printf("%d pixels per inch, window %d x %d, field %d x %d\n", corvane::ScreenPixelsPerInch(),
              form.width(), form.height(), form.Image1->Width(), form.Image1->Height());

  constexpr int kRuns = 3;
  for (int run = 0; run < kRuns; ++run) {
    Clock::duration paused{};
    int steps = 0;
    corvane::SetSleepFunction([&](int ms) {
      const auto t = Clock::now();
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      paused += Clock::now() - t;
      ++steps;
    });
    Clock::time_point boxShown;
    corvane::SetMessageBoxObserver([&](QDialog& box) {
      boxShown = Clock::now();
      box.accept();
    });
    const auto cpu = [] {
      rusage u{};
      getrusage(RUSAGE_SELF, &u);
      return u.ru_utime.tv_sec * 1e3 + u.ru_stime.tv_sec * 1e3 +
             (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    };
    const double cpuBefore = cpu();
    const auto start = Clock::now();
    form.MoveBtn->click();
    const double cpuMs = cpu() - cpuBefore;
    const double wallMs = std::chrono::duration<double, std::milli>(boxShown - start).count();
    const double pausedMs = std::chrono::duration<double, std::milli>(paused).count();
    std::printf(
        "run %d: %d steps, %.0f ms, pace %.4f (goal <= 1.02), %.3f ms a step outside the "
        "pause (%.3f ms of it on the CPU), %.3f ms a step in it\n",
        run + 1, steps, wallMs, wallMs / (steps * 50.0), (wallMs - pausedMs) / steps, cpuMs / steps,
        pausedMs / steps);
  }
  return 0;
}
