// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackRun.h"

#include <ostream>
#include <sstream>

#include "ChaseCsv.h"
#include "ChaseReport.h"
#include "ExitCodes.h"
#include "FileOption.h"

namespace corvane {
// Steps one pack chase to its end, sending rows to the trace and the CSV as it goes, then prints a
// line for each rabbit, a line for each dog and the totals. When the CSV takes standard output,
// the trace and the report move to err. The CSV is finished before the report, so a failed write
// returns without one.
int RunPack(const TPackRunRequest& r, std::ostream& out, std::ostream& err) {
  const TFileOption csvFile{"--csv", r.CsvFile};
  std::ostream& report = csvFile.ToStandardOutput() ? err : out;
  std::optional<TFileOptionWriter> csv;
  if (csvFile.Given()) csv.emplace(csvFile, out);
  std::ostringstream rows;
  // Both outputs get the same buffered text, which is then emptied; otherwise each step would send
  // the earlier rows again.
  const auto flush = [&] {
    if (r.Trace) {
      report << rows.str();
      if (!report) throw TOutputLost{};
    }
    if (csv) {
      csv->Write(rows.str());
      if (csvFile.ToStandardOutput() && !out) throw TOutputLost{};
    }
    rows.str({});
  };
  lab::TPackChase chase(r.Pack, r.MaxSteps);
  const bool wantRows = r.Trace || csv;
  if (wantRows) {
    // The rows of the start are written before the first Step, so the table also shows where each
    // animal began.
    rows << lab::PackCsvHeader() << '\n' << lab::PackCsvRows(chase);
    flush();
  }
  while (chase.End() == lab::TPackEnd::Running) {
    chase.Step();
    if (wantRows) {
      rows << lab::PackCsvRows(chase);
      flush();
    }
    // No use chasing on for a file that can't be written; Finish below then settles the exit code.
    if (csv && csv->Failed()) break;
  }
  if (csv && !csv->Finish(err)) return kExitWriteFailed;
  int gone = 0;
  for (size_t k = 0; k < chase.Rabbits().size(); ++k) {
    const lab::TPackRabbitState& rabbit = chase.Rabbits()[k];
    report << "rabbit " << k + 1 << ": outcome="
           << (rabbit.Outcome ? ChaseOutcomeName(*rabbit.Outcome) : std::string_view("none"));
    if (rabbit.Outcome) {
      ++gone;
      report << " step=" << rabbit.OutAt;
      // CaughtBy counts from 0 and is negative when no dog made the catch, so 0 prints as dog 1.
      if (rabbit.CaughtBy >= 0) report << " by=dog " << rabbit.CaughtBy + 1;
    }
    report << " rabbit=" << rabbit.State.Field.Rabbit.Left << ',' << rabbit.State.Field.Rabbit.Top
           << '\n';
  }
  for (size_t k = 0; k < chase.Dogs().size(); ++k) {
    const lab::TPackDogState& dog = chase.Dogs()[k];
    report << "dog " << k + 1 << ": caught=" << dog.Caught << " target=rabbit " << dog.Target + 1
           << " dog_centre=" << dog.State.Field.DogCentre.X << ',' << dog.State.Field.DogCentre.Y
           << '\n';
  }
  const bool allOut = chase.End() == lab::TPackEnd::AllOut;
  report << "steps=" << chase.Steps() << " rabbits_out=" << gone << '/' << chase.Rabbits().size()
         << (allOut ? "" : " reason=step-limit") << '\n';
  return allOut ? kExitDone : kExitStepLimit;
}

}  // namespace corvane
