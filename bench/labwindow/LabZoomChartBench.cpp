// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lab window as a user zooms and resizes it, offscreen: a frame of the field at several
// zooms with every overlay and the whole map on, and the chart beside it, at the last step of
// the designed field's chase at speeds 3 and 4, and the pond's longest chart; and the window
// resized from 1024x768 to full screen (1920x1080), laid out again and repainted whole. Each beside
// its floor measured in the same run: the field with nothing but the pieces at one to one, and a
// bare main window of one plain widget resized the same way.

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindow.h"
#include "Median.h"
#include "QuickMode.h"

namespace {

using namespace corvane::labwindow;
using corvane::bench::Median;
using corvane::bench::Repeats;

double MedianMs(int times, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < times; ++i) {
    QElapsedTimer t;
    t.start();
    work();
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  return Median(ms);
}

// The floor of a resize: a main window of one widget that fills itself with the field's colour.
class TBareField : public QWidget {
 public:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), DesignedColour(corvane::kFieldColor));
  }
};

// Paints the widget and its children whole into `target`, as a repaint of its window does.
void Paint(QWidget& widget, QImage& target) {
  if (target.size() != widget.size()) {
    target = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
  }
  widget.render(&target);
}

// Resizes the window between a 1024x768 screen and full screen; the time of the growth, laid out
// and painted.
double ResizeMs(QMainWindow& w, int times) {
  std::vector<double> ms;
  QImage small;
  QImage full(1920, 1040, QImage::Format_ARGB32_Premultiplied);
  for (int i = 0; i < times; ++i) {
    w.resize(1024, 700);
    QApplication::sendPostedEvents();
    Paint(w, small);
    QElapsedTimer t;
    t.start();
    w.resize(1920, 1040);
    QApplication::sendPostedEvents();
    if (w.layout()) w.layout()->activate();
    Paint(w, full);
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  return Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QSettings settings(dir.filePath("lab.ini"), QSettings::IniFormat);
  TLabWindow w(settings);
  w.show();
  w.Panel->RabbitSpeedBox->setValue(3);
  w.Panel->DogSpeedBox->setValue(4);
  for (QAction* a : {w.CurveAction, w.RegionAction, w.MapAction, w.DifferingAction}) {
    a->setChecked(true);
  }
  // The map, computed in the background: waited for on its own signal.
  while (w.Map() == nullptr || w.MapJob->Running()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  w.ToEndAction->trigger();
  QApplication::sendPostedEvents();
  if (w.Map() == nullptr || w.Map()->OutOfMemory) {
    std::fprintf(stderr, "lab zoom bench: no map was made\n");
    return 1;
  }

  const int frames = Repeats(200);
  QImage viewImage;
  QImage chartImage;
  const auto frame = [&] {
    Paint(*w.View, viewImage);
    Paint(*w.Chart, chartImage);
  };
  // Warm fonts and caches first.
  MedianMs(Repeats(10), frame);
  std::vector<double> zoomed;
  const double zooms[] = {0.5, 1, 2, 4, 8};
  for (double zoom : zooms) {
    w.View->FitToView();
    w.View->ZoomBy(zoom, QPointF(w.View->width() / 3.0, w.View->height() / 2.0));
    zoomed.push_back(MedianMs(frames, frame));
  }
  double worst = 0;
  for (double ms : zoomed) worst = std::max(worst, ms);

  // The floor: the pieces alone at one to one, painted as the view does.
  TFieldScene bare;
  bare.Dog = w.View->Scene().Dog;
  bare.Rabbit = w.View->Scene().Rabbit;
  bare.Hole = w.View->Scene().Hole;
  TFieldView floorView;
  floorView.resize(FieldSize());
  floorView.SetOverlays(TOverlays{false, false, false, false});
  floorView.SetScene(bare);
  floorView.show();
  QImage floorImage;
  MedianMs(Repeats(10), [&] { Paint(floorView, floorImage); });
  const double floor = MedianMs(frames, [&] { Paint(floorView, floorImage); });
  std::printf("frame with every overlay and the chart, worst of zooms");
  for (size_t i = 0; i < zoomed.size(); ++i) std::printf(" %gx %.3f", zooms[i], zoomed[i]);
  std::printf(
      " ms: %.3f ms   floor (pieces only, one to one) %.3f ms   ratio %.2f   goal < 8 ms: %s\n",
      worst, floor, worst / floor, worst < 8 ? "met" : "MISSED");

  const int resizes = Repeats(30);
  w.View->FitToView();
  const double resize = ResizeMs(w, resizes);
  QMainWindow bareWindow;
  bareWindow.setCentralWidget(new TBareField);
  bareWindow.show();
  const double resizeFloor = ResizeMs(bareWindow, resizes);
  std::printf(
      "resize to full screen, laid out and painted: %.3f ms   floor (a bare window) %.3f ms"
      "   ratio %.2f   goal < 16 ms: %s\n",
      resize, resizeFloor, resize / resizeFloor, resize < 16 ? "met" : "MISSED");

  // The longest chase: the pond's laps, every step a point of the field's trails and curve and of
  // the chart's two chases.
  for (QAction* a : w.ScenarioActions->actions()) {
    if (a->data().toString() == QStringLiteral("pond")) a->trigger();
  }
  w.ToEndAction->trigger();
  QApplication::sendPostedEvents();
  w.resize(w.sizeHint());
  QApplication::sendPostedEvents();
  w.View->FitToView();
  MedianMs(Repeats(3), frame);
  const int longFrames = Repeats(20);
  const double pond = MedianMs(longFrames, frame);
  const double pondChart = MedianMs(longFrames, [&] { Paint(*w.Chart, chartImage); });
  std::printf(
      "frame of the pond with its chart (%lld steps; the chart alone %.3f ms): %.3f ms   floor "
      "%.3f ms   ratio %.2f   goal < 8 ms: %s\n",
      static_cast<long long>(w.Record().LastStep()), pondChart, pond, floor, pond / floor,
      pond < 8 ? "met" : "MISSED");

  // The round scenes' longest: the lake at k = 4 as she dashes, with her whole path round her
  // circle, the naive plan's run and the chart of the gap round the bank.
  for (QAction* a : w.ScenarioActions->actions()) {
    if (a->data().toString() == QStringLiteral("lake")) a->trigger();
  }
  w.Timeline->setValue(int(w.Record().LastStep() - 60));
  QApplication::sendPostedEvents();
  w.View->FitToView();
  MedianMs(Repeats(3), frame);
  const double lake = MedianMs(longFrames, frame);
  const double lakeChart = MedianMs(longFrames, [&] { Paint(*w.Chart, chartImage); });
  std::printf(
      "frame of the lake as she dashes, with its chart (%lld steps; the chart alone %.3f ms): "
      "%.3f ms   floor %.3f ms   ratio %.2f   goal < 8 ms: %s\n",
      static_cast<long long>(w.Record().LastStep()), lakeChart, lake, floor, lake / floor,
      lake < 8 ? "met" : "MISSED");
  return 0;
}
