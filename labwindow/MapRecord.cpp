// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapRecord.h"

#include <QObject>
#include <new>

#include "ChaseRecord.h"
#include "FieldDesign.h"
#include "FieldPainter.h"
#include "ThreadShare.h"

namespace corvane::labwindow {

// Turns a computed outcome map into the picture, marks and legend the field draws. ComputeMap runs
// the lab model, then hands its map to LayerOf unless the run was cancelled. LayerOf paints cells
// and legend swatches through ShownMapColour, which blends MapColour with the field's colour, so a
// swatch matches its cells exactly.
QColor MapColour(lab::TMapOutcome outcome) {
  switch (outcome) {
    case lab::TMapOutcome::Tagged:
      return QColor(40, 110, 230);
    case lab::TMapOutcome::Caught:
      return QColor(220, 40, 40);
    case lab::TMapOutcome::Safe:
      return QColor(250, 250, 250);
    case lab::TMapOutcome::NeverEnds:
      return QColor(110, 110, 110);
  }
  // Reached only by a value outside the four outcomes; the colour is then invalid.
  return {};
}

QColor ShownMapColour(lab::TMapOutcome outcome) {
  const QColor pure = MapColour(outcome);
  const QColor field = DesignedColour(kFieldColor);
  // Adding 2 before dividing by 4 rounds to the nearest whole: 250 over 100 gives 852 / 4, so 213
  // rather than 212.
  const auto mix = [](int over, int under) { return (3 * over + under + 2) / 4; };
  return QColor(mix(pure.red(), field.red()), mix(pure.green(), field.green()),
                mix(pure.blue(), field.blue()));
}

QString MapOutcomeText(lab::TMapOutcome outcome) {
  switch (outcome) {
    case lab::TMapOutcome::Tagged:
      return QObject::tr("tagged");
    case lab::TMapOutcome::Caught:
      return QObject::tr("caught by the hungry dog");
    case lab::TMapOutcome::Safe:
      return QObject::tr("safe in the hole");
    case lab::TMapOutcome::NeverEnds:
      return QObject::tr("never ends");
  }
  return {};
}

TMapLayer LayerOf(const lab::TLabMap& map, const TChaseField& field) {
  TMapLayer layer;
  // An empty map gives an empty layer, not the std::bad_alloc that a null zero-sized image would
  // cause below.
  if (map.Columns <= 0 || map.Rows <= 0) return layer;
  layer.Cells = QImage(map.Columns, map.Rows, QImage::Format_RGB32);
  if (layer.Cells.isNull()) throw std::bad_alloc();
  // Indexed by the outcome's numeric value, so a new outcome needs a slot here and a place in the
  // legend's list below.
  bool seen[4] = {};
  for (int32_t row = 0; row < map.Rows; ++row) {
    auto* line = reinterpret_cast<QRgb*>(layer.Cells.scanLine(row));
    for (int32_t column = 0; column < map.Columns; ++column) {
      const lab::TLabMapCell& cell = map.At(column, row);
      line[column] = ShownMapColour(cell.Outcome).rgb();
      seen[static_cast<int>(cell.Outcome)] = true;
      if (lab::Differs(cell)) layer.Differing.push_back(QPoint(column, row));
    }
  }
  // A cell is drawn where the dog's centre stands when it starts there.
  // The designed centre: the corner plus half the size, cut to whole pixels.
  const TPoint centre = ShapeCentre({0, 0, field.Dog.Width, field.Dog.Height});
  layer.Origin = QPointF(centre.X, centre.Y);
  layer.CellSize = map.Step;
  layer.DifferingMarks = MarksOf(layer.Cells.size(), layer.Differing);
  if (layer.DifferingMarks.isNull()) throw std::bad_alloc();
  // This fixed list sets the legend's order, whichever outcome the scan met first; outcomes with
  // no cell are left out.
  for (lab::TMapOutcome o : {lab::TMapOutcome::Tagged, lab::TMapOutcome::Caught,
                             lab::TMapOutcome::Safe, lab::TMapOutcome::NeverEnds}) {
    if (seen[static_cast<int>(o)]) layer.Legend.push_back({ShownMapColour(o), MapOutcomeText(o)});
  }
  return layer;
}

TMapRecord ComputeMap(const TChoices& choices, unsigned threads,
                      const std::function<void(int64_t, int64_t)>& progress,
                      const std::atomic<bool>* cancel, int32_t step) {
  if (threads == 0) threads = UsableCpus();
  const TChaseField field = FieldOf(choices);
  TMapRecord record;
  record.Map = lab::ComputeLabMap(choices.Settings, field, kFieldWidth, kFieldHeight, step,
                                  kMapMostSteps, threads, progress, cancel);
  // A cancelled map keeps its empty layer. A std::bad_alloc from LayerOf passes on to the caller.
  if (!record.Map.Cancelled) record.Layer = LayerOf(record.Map, field);
  return record;
}

}  // namespace corvane::labwindow
