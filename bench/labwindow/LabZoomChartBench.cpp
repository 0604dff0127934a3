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
#include <algorithm>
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

// Frames of the field and the chart as the timeline plays the last steps of a long chase, one
// step a frame (the field's kept pictures grow by a run now and then), and a frame drawn whole, as
// after a zoom or the first time.
void PondFrames(TLabWindow& w, const char* name, double floor) {
  const int64_t last = w.Record().LastStep();
  const int64_t played = std::min<int64_t>(last, Repeats(100));
  QImage viewImage;
  QImage chartImage;
  std::vector<double> ms;
  std::vector<double> whole;
  double chart = 0;
  for (int round = 0; round < 3; ++round) {
    for (int64_t k = last - played; k <= last; ++k) {
      w.View->SetScene(w.Record().SceneAt(k));
      QElapsedTimer t;
      t.start();
      Paint(*w.View, viewImage);
      Paint(*w.Chart, chartImage);
      if (round > 0) ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The same last frame after a zoom of one part in a million: nothing kept fits it.
    w.View->ZoomBy(round % 2 ? 1.000001 : 1 / 1.000001);
    QElapsedTimer t;
    t.start();
    Paint(*w.View, viewImage);
    Paint(*w.Chart, chartImage);
    whole.push_back(double(t.nsecsElapsed()) / 1e6);
    chart = MedianMs(Repeats(10), [&] { Paint(*w.Chart, chartImage); });
  }
  const double frame = Median(ms);
  const double worst = *std::max_element(ms.begin(), ms.end());
  std::printf(
      "frame of the %s with its chart, playing (%lld steps; the chart alone %.3f ms; worst frame "
      "%.3f ms; drawn whole %.3f ms): %.3f ms   floor %.3f ms   ratio %.2f   goal < 8 ms: %s\n",
      name, static_cast<long long>(last), chart, worst, Median(whole), frame, floor, frame / floor,
      frame < 8 ? "met" : "MISSED");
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

  // The longest chases: the pond's laps, every step a point of the field's trails and curve and
  // of the chart's two chases; and the same pond with the dog moved one pixel, which no longer
  // follows the scenario's laps but runs the lab chase's whole length.
  for (QAction* a : w.ScenarioActions->actions()) {
    if (a->data().toString() == QStringLiteral("pond")) a->trigger();
  }
  w.ToEndAction->trigger();
  QApplication::sendPostedEvents();
  w.resize(w.sizeHint());
  QApplication::sendPostedEvents();
  w.View->FitToView();
  PondFrames(w, "pond", floor);
  emit w.View->PieceMoved(TPiece::Dog,
                          w.View->Scene().Dog.Bounds.topLeft().toPoint() + QPoint(1, 0));
  emit w.View->DragFinished(TPiece::Dog);
  w.ToEndAction->trigger();
  QApplication::sendPostedEvents();
  w.View->FitToView();
  PondFrames(w, "pond, dog moved", floor);

  // The round scenes' longest: the lake at k = 4 as she dashes, with her whole path round her
  // circle, the naive plan's run and the chart of the gap round the bank.
  for (QAction* a : w.ScenarioActions->actions()) {
    if (a->data().toString() == QStringLiteral("lake")) a->trigger();
  }
  w.ToEndAction->trigger();
  QApplication::sendPostedEvents();
  w.View->FitToView();
  PondFrames(w, "lake as she dashes", floor);
  return 0;
}
