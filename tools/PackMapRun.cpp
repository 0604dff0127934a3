// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackMapRun.h"

#include <ostream>
#include <string>

#include "ChaseExplore.h"
#include "ChasePictures.h"
#include "ChaseReport.h"
#include "ExitCodes.h"
#include "HeadlessChase.h"
#include "PackMap.h"

namespace corvane {

// Works out how a pack's chase ends for the starts of its first dog, copies the result into the
// map type of a single chase so that the usual picture and summary code can take it, then writes
// the PNG and prints one summary line. Both p.Dogs and p.Rabbits must hold at least one animal,
// since element 0 of each gives the speeds handed to the picture, and job.Pictures must be set,
// since it draws the map.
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
      job.Pictures);
  TTimedMap run{{{packMap.Width, packMap.Height, packMap.Step, packMap.Columns, packMap.Rows, {}},
                 packMap.ChaseSteps},
                seconds};
  run.Map.Cells.reserve(packMap.Cells.size());
  for (const lab::TPackMapCell& c : packMap.Cells) {
    TMapCell cell;
    // A cell that matches neither test keeps the default outcome of TMapCell, which stands for a
    // chase still running at job.MaxSteps.
    if (c.Outcome == lab::TPackMapOutcome::AllCaught) cell.Outcome = p.Hungry ? coCaught : coTagged;
    if (c.Outcome == lab::TPackMapOutcome::SomeSafe) cell.Outcome = coSafe;
    cell.Steps = c.Steps;
    run.Map.Cells.push_back(cell);
  }
  TLabMapMarks marks;
  marks.Clauses.push_back(std::to_string(p.Dogs.size()) + " dogs and " +
                          std::to_string(p.Rabbits.size()) +
                          " rabbits: the first dog's start; the others fixed (D2.., R1..)");
  marks.Clauses.push_back("tagged: every rabbit caught; safe: one or more safe");
  marks.Clauses.push_back("each chase followed up to " + std::to_string(job.MaxSteps) + " steps");
  // Starts at 1 because the first dog is what the map varies and has no fixed place to draw;
  // Dogs[1] is labelled D2.
  for (size_t k = 1; k < p.Dogs.size(); ++k) {
    marks.Pieces.push_back({p.Dogs[k].At, kDesignedDog, true, "D" + std::to_string(k + 1)});
  }
  for (size_t k = 0; k < p.Rabbits.size(); ++k) {
    marks.Pieces.push_back({p.Rabbits[k].At, kDesignedRabbit, false, "R" + std::to_string(k + 1)});
  }
  const TChaseSettings speeds{p.Rabbits[0].Speed, p.Dogs[0].Speed, p.Hungry};
  if (!WriteFileOption(file, job.Pictures->MapPng(run.Map, speeds, &marks), out, err)) {
    return kExitWriteFailed;
  }
  // Flushed here so that a lost output is noticed before the summary, which then goes to err to
  // keep text out of the PNG bytes.
  if (file.ToStandardOutput() && !out.flush()) throw TOutputLost{};
  PrintMapSummary(file.ToStandardOutput() ? err : out, run,
                  " dogs=" + std::to_string(p.Dogs.size()) +
                      " rabbits=" + std::to_string(p.Rabbits.size()) +
                      " max_steps=" + std::to_string(job.MaxSteps));
  return kExitDone;
}

}  // namespace corvane
