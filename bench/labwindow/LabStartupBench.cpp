// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and idle cost of Corvane Lab beside the floor of a bare Qt Widgets window of the
// field's size. The parent starts itself again as a program starts (a fresh process, the window
// shown by the event loop), once as the Lab and once as the bare window, and reads each child's
// report: the time from exec to the window's first paint, the peak resident memory then, and the
// CPU the window uses sitting idle. Run it under an X server (run-lab-benchmarks.sh does).
// With CORVANE_BENCH_QUICK set: one start of each, idle for a tenth of a second (see QuickMode.h).

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindow.h"
#include "Median.h"
#include "QuickMode.h"
#include "StartupProbe.h"

namespace {

using corvane::bench::CpuSeconds;
using corvane::bench::NowNs;
using corvane::bench::RunSelf;
using corvane::bench::TFirstPaint;

// The floor: a main window whose one widget fills the field's size with the field's colour.
class TBareField : public QWidget {
 public:
  TBareField() { setFixedSize(corvane::labwindow::FieldSize()); }
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), corvane::labwindow::DesignedColour(corvane::kFieldColor));
  }
};

// The child: the window as the program makes it, or the bare floor; reports the first paint,
// then, when asked, the CPU over idleMs of doing nothing after a second to settle.
int Child(bool lab, long long execNs, int idleMs) {
  int argc = 1;
  char name[] = "corvane-lab";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QSettings settings(dir.filePath("lab.ini"), QSettings::IniFormat);
  std::unique_ptr<QWidget> window;
  if (lab) {
    window = std::make_unique<corvane::labwindow::TLabWindow>(settings);
  } else {
    auto bare = std::make_unique<QMainWindow>();
    bare->setCentralWidget(new TBareField);
    window = std::move(bare);
  }
  TFirstPaint first(execNs, *window);
  app.installEventFilter(&first);
  window->show();
  if (idleMs > 0) {
    double cpu0 = 0;
    long long wall0 = 0;
    QTimer::singleShot(corvane::bench::QuickMode() ? 100 : 1000, [&] {
      cpu0 = CpuSeconds();
      wall0 = NowNs();
      QTimer::singleShot(idleMs, [&] {
        std::printf("%.3f\n", 100.0 * (CpuSeconds() - cpu0) / (double(NowNs() - wall0) / 1e9));
        std::fflush(stdout);
        QApplication::quit();
      });
    });
  } else {
    QTimer::singleShot(300, &app, &QApplication::quit);
  }
  return QApplication::exec();
}

struct TRun {
  double Ms = 0;
  double RssMiB = 0;
  double IdleCpuPercent = -1;
};

TRun Spawn(const char* self, const char* mode, int idleMs) {
  const std::string text = RunSelf(self, {mode, std::to_string(idleMs), std::to_string(NowNs())});
  TRun run;
  if (std::sscanf(text.c_str(), "%lf %lf %lf", &run.Ms, &run.RssMiB, &run.IdleCpuPercent) < 2) {
    std::fprintf(stderr, "the %s child reported nothing: %s\n", mode, text.c_str());
    std::exit(1);
  }
  return run;
}

void Report(const char* what, double lab, double floor, const char* unit, double goal) {
  std::printf("%-28s %8.3f %s   floor %8.3f %s   ratio %6.2f   goal < %g %s: %s\n", what, lab, unit,
              floor, unit, floor > 0 ? lab / floor : 0.0, goal, unit,
              lab < goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4) {
    return Child(std::string(argv[1]) == "lab", std::atoll(argv[3]), std::atoi(argv[2]));
  }
  const int kRuns = corvane::bench::Repeats(7);
  const int idleMs = corvane::bench::QuickMode() ? 100 : 5000;
  std::vector<double> labMs, bareMs, labRss, bareRss;
  for (int i = 0; i < kRuns; ++i) {
    // Alternating, so that a slow moment of the machine falls on both alike.
    const TRun bare = Spawn(argv[0], "bare", 0);
    const TRun lab = Spawn(argv[0], "lab", 0);
    bareMs.push_back(bare.Ms);
    bareRss.push_back(bare.RssMiB);
    labMs.push_back(lab.Ms);
    labRss.push_back(lab.RssMiB);
  }
  const TRun bareIdle = Spawn(argv[0], "bare", idleMs);
  const TRun labIdle = Spawn(argv[0], "lab", idleMs);
  std::printf("Corvane Lab start-up, median of %d runs, beside a bare Qt window of the field:\n",
              kRuns);
  Report("exec to first paint", corvane::bench::Median(labMs), corvane::bench::Median(bareMs), "ms",
         200);
  Report("resident memory at paint", corvane::bench::Median(labRss),
         corvane::bench::Median(bareRss), "MiB", 60);
  char idle[64];
  std::snprintf(idle, sizeof idle, "idle CPU, paused, %.1f s", idleMs / 1e3);
  Report(idle, labIdle.IdleCpuPercent, bareIdle.IdleCpuPercent, "%", 1);
  return 0;
}
