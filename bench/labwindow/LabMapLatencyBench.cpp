// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole outcome map of the present settings as the window computes it, in the background,
// while the window's event loop is timed: a probe posted every 5 ms measures how late the loop
// handles it, and the map is cancelled once by a setting change half-way. The map's time is set
// beside the designed model's map of the same starts on the same threads (its floor), the
// latency beside the loop's latency with no map running.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "FieldDesign.h"
#include "LabWindow.h"
#include "OutcomeMap.h"
#include "ThreadShare.h"

namespace {

using namespace corvane;
using namespace corvane::labwindow;
using Clock = std::chrono::steady_clock;

// Posts a probe every 5 ms and keeps the worst delay between posting and handling.
class TLatencyProbe : public QObject {
 public:
  TLatencyProbe() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      const auto posted = Clock::now();
      QMetaObject::invokeMethod(
          this,
          [this, posted] {
            worst_ = std::max(
                worst_, std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
          },
          Qt::QueuedConnection);
    });
  }
  void Start() {
    worst_ = 0;
    timer_.start();
  }
  double Stop() {
    timer_.stop();
    return worst_;
  }

 private:
  QTimer timer_;
  double worst_ = 0;
};

double Since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QSettings settings(dir.filePath("lab.ini"), QSettings::IniFormat);
  TLabWindow window(settings);
  window.show();
  TLatencyProbe probe;

  // The idle loop's latency, the floor of the latency.
  probe.Start();
  QTimer::singleShot(1000, &app, &QApplication::quit);
  QApplication::exec();
  const double idleLatency = probe.Stop();

  // The map of a configuration: started, cancelled half-way by a setting change, then whole.
  struct TMapRun {
    double MapMs = 0;
    double Latency = 0;
    double ChangeMs = 0;
    qsizetype Cells = 0;
  };
  const auto runMap = [&] {
    TMapRun run;
    probe.Start();
    Clock::time_point start;
    const auto onProgress =
        QObject::connect(window.MapJob, &TMapJob::ProgressChanged, &window, [&](int percent) {
          if (percent >= 50 && run.ChangeMs == 0) {
            const auto t = Clock::now();
            const int speed = window.Panel->DogSpeedBox->value();
            window.Panel->DogSpeedBox->setValue(speed + 1);
            window.Panel->DogSpeedBox->setValue(speed);
            run.ChangeMs = Since(t);
            start = Clock::now();
          }
        });
    const auto onFinished = QObject::connect(window.MapJob, &TMapJob::Finished, &window, [&] {
      if (run.ChangeMs > 0) {
        run.MapMs = Since(start);
        QApplication::quit();
      }
    });
    start = Clock::now();
    window.MapAction->setChecked(true);
    QApplication::exec();
    run.Latency = probe.Stop();
    QObject::disconnect(onProgress);
    QObject::disconnect(onFinished);
    run.Cells = window.Map() ? qsizetype(window.Map()->Map.Cells.size()) : 0;
    window.MapAction->setChecked(false);
    return run;
  };
  const TMapRun designed = runMap();
  // A heavier one: proportional navigation after a rabbit running round a circle, exact steps,
  // where every cell's continuous outcome is integrated.
  window.Panel->LawBox->setCurrentIndex(window.Panel->LawBox->findData("pronav"));
  window.Panel->PathBox->setCurrentIndex(window.Panel->PathBox->findData("circle"));
  window.Panel->RoundingBox->setCurrentIndex(window.Panel->RoundingBox->findData("exact"));
  const TMapRun heavy = runMap();

  const unsigned threads = UsableCpus();
  const auto floorStart = Clock::now();
  const TOutcomeMap floor =
      ComputeOutcomeMap({2, 5, false}, kFieldWidth, kFieldHeight, kMapStep, kMapMostSteps, threads);
  const double floorMs = Since(floorStart);

  for (const auto& [name, run] :
       {std::pair{"designed chase", designed}, std::pair{"pronav, circle, exact", heavy}}) {
    std::printf(
        "whole map, %s (%lld cells, every %d px, %u threads): %.1f ms   floor (designed "
        "model's map of the same starts) %.1f ms   ratio %.2f   goal < 1000 ms: %s\n",
        name, static_cast<long long>(run.Cells), kMapStep, threads, run.MapMs, floorMs,
        run.MapMs / floorMs, run.MapMs < 1000 ? "met" : "MISSED");
    std::printf(
        "  worst event latency throughout: %.2f ms   floor (idle loop) %.2f ms   ratio "
        "%.2f   goal < 50 ms: %s\n",
        run.Latency, idleLatency, idleLatency > 0 ? run.Latency / idleLatency : 0.0,
        run.Latency < 50 ? "met" : "MISSED");
    std::printf("  a setting change that cancels the running map and starts the next: %.2f ms\n",
                run.ChangeMs);
  }
  return floor.Cells.empty() ? 1 : 0;
}
