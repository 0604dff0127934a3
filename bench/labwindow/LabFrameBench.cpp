// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of the field at its designed size with every overlay on (the continuous curve and
// its markers, the capture region, the whole outcome map with its legend, the disagreeing cells)
// at the last step of the designed field's chase at speeds 3 and 4, beside the floor of the same
// field with nothing but the pieces. Painted into the window's backing store's format, as a repaint
// does.

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ChaseRecord.h"
#include "FieldPainter.h"
#include "MapRecord.h"

namespace {

using namespace corvane::labwindow;

double MedianFrameMs(const TFieldScene& scene, const TMapLayer* map, const TOverlays& overlays,
                     int frames) {
  QImage target(FieldSize(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    {
      QPainter p(&target);
      PaintField(p, scene, map, overlays, Qt::white);
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Speeds whose capture region's edge crosses the field, so that every overlay has something
  // to draw: a fifth of the map's starts end otherwise than the continuous chase.
  TChoices choices = DesignedChoices();
  choices.Settings.RabbitSpeed = 3;
  choices.Settings.DogSpeed = 4;
  const auto record = RecordChase(choices);
  const TFieldScene last = record->SceneAt(record->LastStep());
  const TMapRecord map = ComputeMap(choices, 0, {}, nullptr);
  TOverlays every{true, true, true, true};

  TFieldScene bare;
  bare.Dog = last.Dog;
  bare.Rabbit = last.Rabbit;
  bare.Hole = last.Hole;
  constexpr int kFrames = 300;
  // Once each first, so that fonts and caches are warm for both.
  MedianFrameMs(last, &map.Layer, every, 10);
  MedianFrameMs(bare, nullptr, TOverlays{false, false, false, false}, 10);
  const double full = MedianFrameMs(last, &map.Layer, every, kFrames);
  const double floor = MedianFrameMs(bare, nullptr, TOverlays{false, false, false, false}, kFrames);
  std::printf(
      "frame with every overlay (%lld steps, %lld map cells, %lld disagreeing): %.3f ms   "
      "floor (pieces only) %.3f ms   ratio %.2f   goal < 8 ms: %s\n",
      static_cast<long long>(record->LastStep()), static_cast<long long>(map.Map.Cells.size()),
      static_cast<long long>(map.Layer.Differing.size()), full, floor, full / floor,
      full < 8 ? "met" : "MISSED");
  return 0;
}
