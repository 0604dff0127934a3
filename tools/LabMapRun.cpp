// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabMapRun.h"

#include <functional>
#include <ostream>
#include <string>

#include "ChaseExplore.h"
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
  // The steps are kept for every outcome, a chase that never ends included.
  cell.Steps = c.Steps;
  return cell;
}

}  // namespace

int RunLabMap(const lab::TLabSettings& s, bool overlay, const TLabMapJob& job,
              const TFileOption& file, std::ostream& out, std::ostream& err) {
  const TChaseField field = FieldAtStart();
  lab::TLabMap labMap;
  double seconds = 0;
  // The chases run while job.Pictures gets ready. The lambda fills labMap and seconds by
  // reference, and both are read only after this call has returned.
  ComputeWhilePicturesStart(
      [&] {
        TMapProgress progress(job.Progress, job.ProgressNote);
        // std::ref passes the progress object itself and not a copy, so the Finish below closes
        // the very line that the chases have been advancing and returns their time.
        labMap = lab::ComputeLabMap(s, field, kFieldWidth, kFieldHeight, job.Step, job.MaxSteps,
                                    job.Threads, std::ref(progress));
        seconds = progress.Finish();
      },
      job.Pictures);
  // The cell list starts empty and is filled below in the lab map's own order, which the columns
  // and rows given here describe.
  TTimedMap run{{{labMap.Width, labMap.Height, labMap.Step, labMap.Columns, labMap.Rows, {}},
                 labMap.ChaseSteps},
                seconds};
  run.Map.Cells.reserve(labMap.Cells.size());
  for (const lab::TLabMapCell& c : labMap.Cells) run.Map.Cells.push_back(ChaseVerdict(c));

  TLabMapMarks marks;
  marks.Clauses.push_back("law " + std::string(lab::LawName(s.Law)) + ", path " +
                          std::string(lab::PathName(s.Path)) + ", rounding " +
                          std::string(lab::RoundingName(s.Rounding)));
  marks.Clauses.push_back("each chase followed up to " + std::to_string(job.MaxSteps) + " steps");
  marks.Clauses.push_back(std::to_string(labMap.DifferingCells) +
                          " starts end otherwise than the continuous chase");
  // The region is worked out with or without the overlay. Overlay, Map and the dog's offset are
  // set only on request.
  marks.Region = lab::ContinuousCaptureRegion(s, field);
  if (overlay) {
    marks.Clauses.push_back("magenta: those starts");
    marks.Overlay = true;
    // Points at the local labMap, which stays alive until MapPng has drawn from it.
    marks.Map = &labMap;
    marks.DogCentreOffset = ShapeCentre({0, 0, field.Dog.Width, field.Dog.Height});
    // A region holding every start has no boundary on the map: the caption says so rather than
    // speak of a line no one can see. The region holds dog centres, the map's pixels corners.
    const TPoint offset = marks.DogCentreOffset;
    // The first and last pixels are moved to dog centres before the test. On a 400x300 map with an
    // offset of 10,8 the region must cover 10,8 to 409,307. Without a region covers is false, and
    // nothing is dereferenced.
    const bool covers = marks.Region && lab::CaptureRegionCovers(
                                            *marks.Region, {double(offset.X), double(offset.Y)},
                                            {double(labMap.Width - 1 + offset.X),
                                             double(labMap.Height - 1 + offset.Y)});
    // The missing region is tested first, because covers is false in that case too and would lead
    // to the caption about the white line.
    marks.Clauses.push_back(!marks.Region ? "no closed capture region for this law and path"
                            : covers      ? "the continuous capture region covers the whole map"
                                          : "white line: the continuous capture region");
  }
  const TChaseSettings speeds{s.RabbitSpeed, s.DogSpeed, s.Hungry};
  if (!WriteFileOption(file, job.Pictures->MapPng(run.Map, speeds, &marks), out, err)) {
    return kExitWriteFailed;
  }
  // Written bytes may still sit in the stream's buffer, so only the flush shows whether the
  // picture got out. This comes before the summary, which would otherwise speak of a picture that
  // was lost.
  if (file.ToStandardOutput() && !out.flush()) throw TOutputLost{};
  // With the picture on standard output the summary goes to err, so that no text lands among the
  // PNG's bytes.
  PrintMapSummary(file.ToStandardOutput() ? err : out, run,
                  " differ=" + std::to_string(labMap.DifferingCells) +
                      " max_steps=" + std::to_string(job.MaxSteps) + LabTags(s));
  return kExitDone;
}

}  // namespace corvane
