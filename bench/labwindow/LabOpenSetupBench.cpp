// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a set-up file to its first frame: the file read and checked, the chase it describes
// recorded whole with its continuous reference, the panels shown and the field painted, as a
// double click on a lesson does in a running Lab. Each set-up is opened in turn, so that every
// open records a chase afresh; the figure is the slowest set-up's median. The floor, measured in
// the same run, is a repaint of the field as it stands, the part of the open no file can save.

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "LabWindow.h"
#include "QuickMode.h"
#include "SetupFile.h"

namespace {

using namespace corvane;
using namespace corvane::labwindow;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct TNamedSetup {
  const char* Name;
  lab::TSetup Setup;
};

std::vector<TNamedSetup> Setups() {
  std::vector<TNamedSetup> all;
  lab::TSetup designed;
  designed.RabbitAt = {300, 400};
  all.push_back({"designed, rabbit moved", designed});
  // The longest chase the Lab records: the pond's dog follows its duck for every step the Lab
  // keeps, beside the continuous chase of as many.
  lab::TSetup pond;
  pond.Scenario = lab::TScenario::Pond;
  pond.Options.Ratio = 0.5;
  pond.Settings.Rounding = lab::TStepRounding::Exact;
  const lab::TScenarioSetup own = lab::SetUpScenario(lab::TScenario::Pond, lab::SetupOptions(pond));
  pond.Settings = own.Settings;
  pond.DogAt = {own.Field.Dog.Left, own.Field.Dog.Top};
  pond.RabbitAt = {own.Field.Rabbit.Left, own.Field.Rabbit.Top};
  pond.HoleAt = {own.Field.Hole.Left, own.Field.Hole.Top};
  all.push_back({"pond", pond});
  lab::TSetup mice;
  mice.Scenario = lab::TScenario::Mice;
  mice.Options.Mice = 12;
  mice.Settings.Rounding = lab::TStepRounding::Exact;
  all.push_back({"twelve mice", mice});
  lab::TSetup circle;
  circle.Settings.Law = lab::TPursuitLaw::ProNav;
  circle.Settings.Path = lab::TRabbitPath::Circle;
  circle.Settings.Rounding = lab::TStepRounding::Exact;
  all.push_back({"pronav dog, circling rabbit", circle});
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "open-setup bench: no temporary folder\n");
    return 1;
  }
  QSettings settings(dir.filePath(QStringLiteral("lab.ini")), QSettings::IniFormat);
  TLabServices services = DesktopServices();
  services.ShowError = [](QWidget*, const QString&, const QString& text) {
    std::fprintf(stderr, "open-setup bench: %s\n", qPrintable(text));
    std::exit(1);
  };
  TLabWindow window(settings, services);
  window.show();
  QApplication::processEvents();

  const std::vector<TNamedSetup> setups = Setups();
  std::vector<QString> files;
  for (size_t k = 0; k < setups.size(); ++k) {
    files.push_back(dir.filePath(QStringLiteral("setup%1.corvane").arg(k)));
    QFile out(files.back());
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(QByteArray::fromStdString(lab::WriteSetup(setups[k].Setup))) < 0) {
      std::fprintf(stderr, "open-setup bench: cannot write %s\n", qPrintable(files.back()));
      return 1;
    }
  }

  const int repeats = corvane::bench::Repeats(15);
  std::vector<std::vector<double>> opens(setups.size());
  std::vector<int64_t> steps(setups.size());
  std::vector<double> repaints;
  for (int r = 0; r < repeats + 1; ++r) {
    for (size_t k = 0; k < setups.size(); ++k) {
      const auto start = Clock::now();
      if (!window.OpenSetup(files[k])) return 1;
      window.View->repaint();
      const double open = Ms(start);
      // What was opened is what the window shows: a check, outside the time.
      if (!(window.Record().LastStep() > 0)) {
        std::fprintf(stderr, "open-setup bench: %s opened no chase\n", setups[k].Name);
        return 1;
      }
      const auto again = Clock::now();
      window.View->repaint();
      const double repaint = Ms(again);
      steps[k] = window.Record().LastStep();
      if (r == 0) continue;  // the first round warms fonts and caches
      opens[k].push_back(open);
      repaints.push_back(repaint);
    }
  }
  double slowest = 0;
  for (size_t k = 0; k < setups.size(); ++k) {
    const double median = Median(opens[k]);
    std::printf("open %-28s %8.3f ms (%lld steps)\n", setups[k].Name, median,
                static_cast<long long>(steps[k]));
    slowest = std::max(slowest, median);
  }
  const double floor = Median(repaints);
  std::printf(
      "set-up file to its first frame (slowest set-up): %.3f ms   floor (a repaint of the field) "
      "%.3f ms   ratio %.1f   goal < 100 ms: %s\n",
      slowest, floor, slowest / floor, slowest < 100 ? "met" : "MISSED");
  return 0;
}
