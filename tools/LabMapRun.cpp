// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabMapRun.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "ChaseExplore.h"
#include "ChaseImages.h"
#include "ChaseReport.h"
#include "Continuous.h"
#include "ExitCodes.h"
#include "LabMap.h"

namespace corvane {
namespace {

// A lab cell as the designed map holds it: the outcome, none for a chase that never ends.
TMapCell ChaseVerdict(const lab::TLabMapCell& c) {
  TMapCell cell;
  switch (c.Outcome) {
    case lab::TMapOutcome::Tagged:
      cell.Outcome = coTagged;
      break;
    case lab::TMapOutcome::Caught:
      cell.Outcome = coCaught;
      break;
    case lab::TMapOutcome::Safe:
      cell.Outcome = coSafe;
      break;
    case lab::TMapOutcome::NeverEnds:
      break;
  }
  cell.Steps = c.Steps;
  return cell;
}

// The starts whose discrete outcome differs from the continuous one.
const QColor kDiffers(255, 0, 255, 130);

// The starts that differ, as one translucent layer over the field.
QImage DifferingLayer(const lab::TLabMap& map) {
  QImage layer(map.Width, map.Height, QImage::Format_ARGB32_Premultiplied);
  if (layer.isNull()) throw TOutOfMemory{"the map's overlay"};
  layer.fill(Qt::transparent);
  const QRgb mark = qPremultiply(kDiffers.rgba());
  for (int32_t row = 0; row < map.Rows; ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      if (!lab::Differs(map.At(column, row))) continue;
      const int32_t bottom = std::min(map.Height, (row + 1) * map.Step);
      const int32_t right = std::min(map.Width, (column + 1) * map.Step);
      for (int32_t y = row * map.Step; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        std::fill(line + int64_t{column} * map.Step, line + right, mark);
      }
    }
  }
  return layer;
}

}  // namespace

int RunLabMap(const lab::TLabSettings& s, bool overlay, const TLabMapJob& job,
              const TFileOption& file, std::ostream& out, std::ostream& err) {
  const TChaseField field = FieldAtStart();
  lab::TLabMap labMap;
  double seconds = 0;
  ComputeWhilePicturesStart(
      [&] {
        TMapProgress progress(job.Progress, job.ProgressNote);
        labMap = lab::ComputeLabMap(s, field, kFieldWidth, kFieldHeight, job.Step, job.MaxSteps,
                                    job.Threads, std::ref(progress));
        seconds = progress.Finish();
      },
      job.StartPictures);
  TTimedMap run{{{labMap.Width, labMap.Height, labMap.Step, labMap.Columns, labMap.Rows, {}},
                 labMap.ChaseSteps},
                seconds};
  run.Map.Cells.reserve(labMap.Cells.size());
  for (const lab::TLabMapCell& c : labMap.Cells) run.Map.Cells.push_back(ChaseVerdict(c));

  TMapDecoration decoration;
  decoration.Clauses.push_back(
      QString::asprintf("law %s, path %s, rounding %s", std::string(lab::LawName(s.Law)).c_str(),
                        std::string(lab::PathName(s.Path)).c_str(),
                        std::string(lab::RoundingName(s.Rounding)).c_str()));
  decoration.Clauses.push_back(
      QString::asprintf("each chase followed up to %d steps", job.MaxSteps));
  decoration.Clauses.push_back(
      QString::asprintf("%lld starts end otherwise than the continuous chase",
                        static_cast<long long>(labMap.DifferingCells)));
  const std::optional<lab::TCaptureRegion> region = lab::ContinuousCaptureRegion(s, field);
  if (overlay) {
    decoration.Clauses.push_back("magenta: those starts");
    // A region holding every start has no boundary on the map: the caption says so rather than
    // speak of a line no one can see. The region holds dog centres, the map's pixels corners.
    const TPoint offset = ShapeCentre({0, 0, field.Dog.Width, field.Dog.Height});
    const bool covers =
        region && lab::CaptureRegionCovers(
                      *region, {double(offset.X), double(offset.Y)},
                      {double(labMap.Width - 1 + offset.X), double(labMap.Height - 1 + offset.Y)});
    decoration.Clauses.push_back(!region  ? "no closed capture region for this law and path"
                                 : covers ? "the continuous capture region covers the whole map"
                                          : "white line: the continuous capture region");
    decoration.Overlay = [&labMap, region, &field](QPainter& p) {
      p.drawImage(0, 0, DifferingLayer(labMap));
      if (!region) return;
      // The region holds dog centres; the map's pixel is the dog's top-left corner.
      const TPoint offset = ShapeCentre({0, 0, field.Dog.Width, field.Dog.Height});
      const QPointF centre(region->Centre.X - offset.X, region->Centre.Y - offset.Y);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::white, 2));
      p.drawEllipse(centre, region->SemiAcross, region->SemiAlong);
    };
  }
  const TChaseSettings speeds{s.RabbitSpeed, s.DogSpeed, s.Hungry};
  if (!WriteFileOption(file, OutcomeMapPng(run.Map, speeds, &decoration), out, err)) {
    return kExitWriteFailed;
  }
  if (file.ToStandardOutput() && !out.flush()) throw TOutputLost{};
  PrintMapSummary(file.ToStandardOutput() ? err : out, run,
                  " differ=" + std::to_string(labMap.DifferingCells) +
                      " max_steps=" + std::to_string(job.MaxSteps) + LabTags(s));
  return kExitDone;
}

}  // namespace corvane
