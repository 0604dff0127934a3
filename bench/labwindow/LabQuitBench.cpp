// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quitting the Lab while its outcome map is being computed: the time from the window's close to
// its end (its map's threads stopped and joined), beside the floor of the same window closed
// with no map running, in the same run. A map whose threads stop only between whole chases, or
// only at the end of a row, keeps the learner waiting on quit.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "LabWindow.h"
#include "Median.h"
#include "QuickMode.h"

namespace {

using namespace corvane::labwindow;
using Clock = std::chrono::steady_clock;

struct TSetting {
  const char* Name;
  std::function<void(TLabWindow&)> Set;
};

// Opens a window of the setting, starts its map when asked and lets it run a while, then times
// the close and the window's end.
double QuitMs(const TSetting& setting, bool withMap) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("lab.ini"), QSettings::IniFormat);
  auto window = std::make_unique<TLabWindow>(settings);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) {
    std::fprintf(stderr, "lab quit bench: the window was never shown\n");
    std::exit(1);
  }
  setting.Set(*window);
  if (withMap) {
    window->MapAction->setChecked(true);
    // Well into the map (a twentieth of it, or 30 ms), every thread in a chase of its own.
    const auto begun = Clock::now();
    const bool settled = QTest::qWaitFor(
        [&] {
          return !window->MapJob->Running() || window->MapJob->Progress() >= 5 ||
                 Clock::now() - begun >= std::chrono::milliseconds(30);
        },
        60000);
    if (!settled || !window->MapJob->Running()) {
      std::fprintf(stderr, "lab quit bench: the map of %s ended before it could be quit\n",
                   setting.Name);
      std::exit(1);
    }
  }
  const auto start = Clock::now();
  window->close();
  window.reset();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::vector<TSetting> settings{
      {"the designed chase", [](TLabWindow&) {}},
      {"pronav, circle, exact",
       [](TLabWindow& w) {
         w.Panel->LawBox->setCurrentIndex(w.Panel->LawBox->findData("pronav"));
         w.Panel->PathBox->setCurrentIndex(w.Panel->PathBox->findData("circle"));
         w.Panel->RoundingBox->setCurrentIndex(w.Panel->RoundingBox->findData("exact"));
       }},
      {"hungry intercept, exact",
       [](TLabWindow& w) {
         w.Panel->LawBox->setCurrentIndex(w.Panel->LawBox->findData("intercept"));
         w.Panel->RoundingBox->setCurrentIndex(w.Panel->RoundingBox->findData("exact"));
         w.Panel->HungryBox->setChecked(true);
       }},
      {"hungry pronav, circle, exact",
       [](TLabWindow& w) {
         w.Panel->LawBox->setCurrentIndex(w.Panel->LawBox->findData("pronav"));
         w.Panel->PathBox->setCurrentIndex(w.Panel->PathBox->findData("circle"));
         w.Panel->RoundingBox->setCurrentIndex(w.Panel->RoundingBox->findData("exact"));
         w.Panel->HungryBox->setChecked(true);
       }},
      {"lead, line, carry",
       [](TLabWindow& w) {
         w.Panel->LawBox->setCurrentIndex(w.Panel->LawBox->findData("lead"));
         w.Panel->PathBox->setCurrentIndex(w.Panel->PathBox->findData("line"));
         w.Panel->RoundingBox->setCurrentIndex(w.Panel->RoundingBox->findData("carry"));
       }},
  };
  const int repeats = corvane::bench::Repeats(5);
  std::vector<double> floors;
  floors.reserve(size_t(repeats));
  for (int i = 0; i < repeats; ++i) floors.push_back(QuitMs(settings[0], false));
  const double floor = corvane::bench::Median(floors);
  for (const TSetting& s : settings) {
    std::vector<double> times;
    times.reserve(size_t(repeats));
    for (int i = 0; i < repeats; ++i) times.push_back(QuitMs(s, true));
    const double ms = corvane::bench::Median(times);
    std::printf(
        "quit with the map running, %s: %.1f ms   floor (the window closed with no map) %.1f ms"
        "   ratio %.2f   goal < 200 ms: %s\n",
        s.Name, ms, floor, floor > 0 ? ms / floor : 0.0, ms < 200 ? "met" : "MISSED");
  }
  return 0;
}
