// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackMapRun.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <ostream>
#include <string>

#include "ChaseExplore.h"
#include "ChaseImages.h"
#include "ChaseReport.h"
#include "ExitCodes.h"
#include "HeadlessChase.h"
#include "PackMap.h"

namespace corvane {

int RunPackMap(const lab::TPackSettings& p, const TLabMapJob& job, const TFileOption& file,
               std::ostream& out, std::ostream& err) {
  lab::TPackMap packMap;
  double seconds = 0;
  ComputeWhilePicturesStart(
      [&] {
        TMapProgress progress(job.Progress, job.ProgressNote);
        packMap =
            lab::ComputePackMap(p, kFieldWidth, kFieldHeight, job.Step, job.MaxSteps, job.Threads);
        progress(1, 1);
        seconds = progress.Finish();
      },
      job.StartPictures);
  TTimedMap run{{{packMap.Width, packMap.Height, packMap.Step, packMap.Columns, packMap.Rows, {}},
                 packMap.ChaseSteps},
                seconds};
  run.Map.Cells.reserve(packMap.Cells.size());
  for (const lab::TPackMapCell& c : packMap.Cells) {
    TMapCell cell;
    if (c.Outcome == lab::TPackMapOutcome::AllCaught) cell.Outcome = p.Hungry ? coCaught : coTagged;
    if (c.Outcome == lab::TPackMapOutcome::SomeSafe) cell.Outcome = coSafe;
    cell.Steps = c.Steps;
    run.Map.Cells.push_back(cell);
  }
  TMapDecoration decoration;
  decoration.Clauses.push_back(QString::asprintf(
      "%zu dogs and %zu rabbits: the first dog's start; the others fixed (D2.., R1..)",
      p.Dogs.size(), p.Rabbits.size()));
  decoration.Clauses.push_back("tagged: every rabbit caught; safe: one or more safe");
  decoration.Clauses.push_back(
      QString::asprintf("each chase followed up to %d steps", job.MaxSteps));
  decoration.Overlay = [&p](QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    const auto mark = [&painter](TPoint at, const TShapeBounds& size, const QColor& colour,
                                 const QString& label) {
      painter.setPen(QPen(colour, 2));
      painter.drawRect(at.X, at.Y, size.Width, size.Height);
      painter.drawText(at.X + 3, at.Y + 14, label);
    };
    for (size_t k = 1; k < p.Dogs.size(); ++k) {
      mark(p.Dogs[k].At, kDesignedDog, Qt::white, "D" + QString::number(k + 1));
    }
    for (size_t k = 0; k < p.Rabbits.size(); ++k) {
      mark(p.Rabbits[k].At, kDesignedRabbit, Qt::yellow, "R" + QString::number(k + 1));
    }
  };
  const TChaseSettings speeds{p.Rabbits[0].Speed, p.Dogs[0].Speed, p.Hungry};
  if (!WriteFileOption(file, OutcomeMapPng(run.Map, speeds, &decoration), out, err)) {
    return kExitWriteFailed;
  }
  if (file.ToStandardOutput() && !out.flush()) throw TOutputLost{};
  PrintMapSummary(file.ToStandardOutput() ? err : out, run,
                  " dogs=" + std::to_string(p.Dogs.size()) +
                      " rabbits=" + std::to_string(p.Rabbits.size()) +
                      " max_steps=" + std::to_string(job.MaxSteps));
  return kExitDone;
}

}  // namespace corvane
