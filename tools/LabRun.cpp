// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabRun.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <new>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <vector>

#include "ChaseCsv.h"
#include "ChaseExplore.h"
#include "ChaseReport.h"
#include "ChoiceTable.h"
#include "Continuous.h"
#include "CycleWatch.h"
#include "EvasionRun.h"
#include "ExitCodes.h"
#include "FileOption.h"
#include "LabChase.h"
#include "LabMap.h"
#include "LabMapRun.h"
#include "ThreadShare.h"

namespace corvane {
namespace {

using lab::TLabSettings;

// The continuous chase beside a discrete one is followed at most this many steps: its positions
// are kept for every step, and a chase that long has long left the field.
constexpr int64_t kMostContinuousSteps = 1000000;

// The end of a lab chase run to its end, its step limit or its cycle step (CycleWatch.h).
struct TLabEnd {
  lab::TLabStep Last;  // the last step (the start's state when none ran; the cycle step's)
  int64_t Steps = 0;
  bool Cycle = false;
};

// Runs the chase from `start`, calling onStep(step) after every step before deciding whether
// it goes on. A chase locked in a cycle ends at its cycle step, which the watch may see only
// some steps later: onStep has seen those steps too.
template <typename OnStep>
TLabEnd RunLabChase(const TLabSettings& s, const TChaseField& start, int64_t maxSteps,
                    OnStep&& onStep) {
  TLabEnd end;
  end.Last.State = lab::BeginLabChase(s, start);
  end.Last.Distance = RoundedDistance(ShapeCentre(start.Dog), ShapeCentre(start.Rabbit));
  const lab::TLabStep begun = end.Last;
  TCycleWatch watch(begun.State, lab::SameMotion);
  const lab::TLabContext fresh = lab::MakeLabContext(s, begun.State);
  lab::TLabContext context = fresh;
  while (end.Steps < maxSteps) {
    end.Last = lab::LabStep(end.Last.State, context);
    ++end.Steps;
    onStep(end.Last);
    if (end.Last.Outcome) break;
    if (const int64_t period = watch.Period(end.Last.State, end.Steps)) {
      const auto advance = [context = fresh](lab::TLabStep& at) mutable {
        at = lab::LabStep(at.State, context);
      };
      const auto same = [](const lab::TLabStep& a, const lab::TLabStep& b) {
        return lab::SameMotion(a.State, b.State);
      };
      end.Steps = ReplayToRepeat(begun, period, advance, same, end.Last).Repeat;
      end.Cycle = true;
      break;
    }
  }
  return end;
}

// A CSV file stopped taking rows (a missing folder, a full disk): the run stops at once rather
// than compute the rest of a chase that may have billions of steps; Line says why, as Finish would.
struct TCsvLost {
  std::string Line;
};

// Where a CSV goes, row by row as the rows come: standard output for "-", else the file, which
// is put in place once the last row is written (a chase of many steps is never held whole).
class TCsvSink {
 public:
  TCsvSink(const std::string& file, std::ostream& out) : file_{"--csv", file}, out_(out) {
    if (file_.Given()) writer_.emplace(file_, out);
  }
  bool Wanted() const { return file_.Given(); }
  bool OnStandardOutput() const { return file_.ToStandardOutput(); }
  template <typename T>
  TCsvSink& operator<<(const T& v) {
    row_ << v;
    return *this;
  }
  // Ends a row; a standard output or a file that fails stops the run.
  void EndRow() {
    row_ << '\n';
    if (writer_) writer_->Write(rowText_.Written());
    rowText_.str({});
    if (file_.ToStandardOutput() && !out_) throw TOutputLost{};
    if (writer_ && writer_->Failed()) {
      std::ostringstream why;
      writer_->Finish(why);
      throw TCsvLost{why.str()};
    }
  }
  // Puts the file in place; false, said on err, when it could not be written.
  bool Finish(std::ostream& err) { return !writer_ || writer_->Finish(err); }

 private:
  TFileOption file_;
  std::ostream& out_;
  std::optional<TFileOptionWriter> writer_;  // empty when no CSV is asked for
  // The row so far, read in place (std::ostringstream::view is not in every library yet).
  class TRowText : public std::stringbuf {
   public:
    std::string_view Written() const { return {pbase(), static_cast<size_t>(pptr() - pbase())}; }
  };
  TRowText rowText_;
  std::ostream row_{&rowText_};
};

std::string Figure2(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// The continuous chase's capture time: the closed form where there is one, else the
// integration's.
std::optional<double> IdealCaptureTime(const TLabSettings& s, const TChaseField& field,
                                       const lab::TContinuousChase& c) {
  return lab::HasClosedForm(s) ? lab::ClosedFormCaptureTime(s, field) : c.CaptureTime;
}

// --compare's line for the lab: in the form of the designed one, the law named when it is not
// the designed one (pure) and "integrated" when no closed form applies.
void PrintLabIdeal(std::ostream& out, const TLabSettings& s, const TChaseField& field,
                   const lab::TContinuousChase& c, int64_t horizon) {
  const TChaseSettings speeds{s.RabbitSpeed, s.DogSpeed, s.Hungry};
  const bool designedLaw = s.Law == lab::LawTable().front().Law;
  if (designedLaw && s.Path == lab::PathTable().front().Path) {
    PrintIdeal(out, IdealStart(field, speeds), speeds);
    return;
  }
  const bool closed = lab::HasClosedForm(s);
  std::string qualifiers;
  if (!designedLaw) qualifiers = std::string(lab::LawName(s.Law)) + " ";
  if (!closed) qualifiers += "integrated ";
  const std::string prefix = qualifiers.empty()
                                 ? "ideal: "
                                 : "ideal: " + qualifiers.substr(0, qualifiers.size() - 1) + ": ";
  const std::optional<double> t = IdealCaptureTime(s, field, c);
  char line[256];
  if (t) {
    const TPlanePoint at = lab::RabbitAt(s, field, *t);
    const bool holeFirst = c.SafeTime && *c.SafeTime < *t;
    std::snprintf(line, sizeof line,
                  "capture after %.2f steps at %.2f,%.2f; the rabbit reaches its hole first: %s\n",
                  *t, at.X, at.Y, holeFirst ? "yes" : "no");
  } else if (closed) {
    std::snprintf(line, sizeof line,
                  s.RabbitSpeed < 0
                      ? "the dog never catches the rabbit (dog speed %d <= |rabbit speed %d|)\n"
                      : "the dog never catches the rabbit (dog speed %d <= rabbit speed %d)\n",
                  s.DogSpeed, s.RabbitSpeed);
  } else if (c.SafeTime) {
    std::snprintf(line, sizeof line, "no capture: the rabbit reaches its hole after %.2f steps\n",
                  *c.SafeTime);
  } else {
    std::snprintf(line, sizeof line, "no capture within %lld steps\n",
                  static_cast<long long>(horizon));
  }
  out << prefix << line;
}

int RunOneLabChase(const TLabRunRequest& r, const TLabSettings& s, std::ostream& out,
                   std::ostream& err) {
  const TChaseField field = r.Start ? *r.Start : FieldAtStart(r.DogAt);
  TCsvSink csv(r.Lab.CsvFile, out);
  std::ostream& report = csv.OnStandardOutput() ? err : out;
  const int64_t horizon = std::min<int64_t>(r.MaxSteps, kMostContinuousSteps);
  lab::TContinuousChase ideal;
  if (csv.Wanted() || r.Compare) ideal = lab::IntegrateContinuous(s, field, double(horizon));
  const auto csvRow = [&](int64_t step, const lab::TLabStep& at) {
    if (r.CsvAs) {
      const std::array<TPlanePoint, 2> centres{at.State.Dog, at.State.Rabbit};
      csv << lab::ScenarioCsvRow(step, centres);
    } else {
      csv << lab::ChaseCsvRow(step, at, s, ideal);
    }
    csv.EndRow();
  };
  if (r.Trace) report << kTraceHeader;
  if (csv.Wanted()) {
    if (r.CsvAs) {
      csv << lab::ScenarioCsvHeader(*r.CsvAs, 2);
    } else {
      csv << lab::ChaseCsvHeader();
    }
    csv.EndRow();
    lab::TLabStep start;
    start.State = lab::BeginLabChase(s, field);
    start.Distance = RoundedDistance(ShapeCentre(field.Dog), ShapeCentre(field.Rabbit));
    start.ExactDistance = std::hypot(start.State.Dog.X - start.State.Rabbit.X,
                                     start.State.Dog.Y - start.State.Rabbit.Y);
    csvRow(0, start);
  }
  const TLabEnd end = RunLabChase(s, field, r.MaxSteps, [&](const lab::TLabStep& at) {
    const TChaseField& f = at.State.Field;
    if (r.Trace) {
      report << at.State.Step << ',' << f.Rabbit.Left << ',' << f.Rabbit.Top << ','
             << at.RabbitCentre.X << ',' << at.RabbitCentre.Y << ',' << f.DogCentre.X << ','
             << f.DogCentre.Y << ',' << at.Distance << '\n';
      if (!report) throw TOutputLost{};
    }
    if (csv.Wanted()) csvRow(at.State.Step, at);
  });
  if (!csv.Finish(err)) return kExitWriteFailed;
  const TChaseField& f = end.Last.State.Field;
  if (end.Last.Outcome) PrintMessage(report, ChaseOutcomeMessage(*end.Last.Outcome));
  if (r.Compare) PrintLabIdeal(report, s, field, ideal, horizon);
  PrintChaseEndLine(report, {end.Steps,
                             end.Last.Outcome,
                             end.Cycle,
                             end.Last.Distance,
                             f.DogCentre,
                             {f.Rabbit.Left, f.Rabbit.Top},
                             LabTags(s)});
  return end.Last.Outcome ? kExitDone : kExitStepLimit;
}

// A table cell's outcome: tagged, caught, safe, or why there is none.
std::string_view EndName(const TLabEnd& end) {
  if (end.Last.Outcome) {
    switch (*end.Last.Outcome) {
      case coTagged:
        return "tagged";
      case coCaught:
        return "caught";
      case coSafe:
        return "safe";
      case coInterrupted:
        return "interrupted";
    }
  }
  return end.Cycle ? "cycle" : "limit";
}

std::string_view ContinuousName(lab::TContinuousOutcome o) {
  switch (o) {
    case lab::TContinuousOutcome::Caught:
      return "caught";
    case lab::TContinuousOutcome::Safe:
      return "safe";
    case lab::TContinuousOutcome::NeverEnds:
      break;
  }
  return "never";
}

// The continuous chase's capture time and outcome, as --compare finds them up to a horizon.
struct TIdeal {
  std::optional<double> CaptureTime;
  lab::TContinuousOutcome Outcome = lab::TContinuousOutcome::NeverEnds;
};

// The outcome is first found as the map finds it, by the capture region or a coarse integration,
// so that a chase that never ends is not integrated finely to its horizon; a chase that ends is,
// up to its end, for its time.
TIdeal TableIdeal(const TLabSettings& s, const TChaseField& field, int64_t horizon) {
  TIdeal ideal;
  const double until = double(horizon);
  ideal.Outcome = lab::ContinuousOutcome(s, field, until, lab::kMapIntegrationStep);
  if (lab::HasClosedForm(s)) {
    ideal.CaptureTime = lab::ClosedFormCaptureTime(s, field);
  } else if (ideal.Outcome != lab::TContinuousOutcome::NeverEnds) {
    const lab::TContinuousChase c = lab::IntegrateContinuous(s, field, until);
    ideal.CaptureTime = c.CaptureTime;
    ideal.Outcome = c.Outcome;
  }
  return ideal;
}

// One row of the table: the chase not hungry and hungry beside the continuous one.
struct TTableRow {
  int64_t Rabbit = 0;
  int64_t Dog = 0;
  TLabEnd Plain;
  TLabEnd Hungry;
  TIdeal Ideal;
};

TTableRow TableRow(TLabSettings s, const TChaseField& field, int64_t rabbit, int64_t dog,
                   int32_t maxSteps, int64_t horizon) {
  const auto nothing = [](const lab::TLabStep&) {};
  TTableRow row;
  row.Rabbit = rabbit;
  row.Dog = dog;
  s.RabbitSpeed = static_cast<int32_t>(rabbit);
  s.DogSpeed = static_cast<int32_t>(dog);
  s.Hungry = false;
  row.Plain = RunLabChase(s, field, maxSteps, nothing);
  s.Hungry = true;
  row.Hungry = RunLabChase(s, field, maxSteps, nothing);
  // As the map sets the two chases side by side: the continuous one is followed twice as far as
  // the sooner discrete end and the map's slack past it before it counts as never ending, so that
  // a pair whose continuous dog only creeps up on its rabbit (equal speeds on a circle, where the
  // hungry dog runs to the step limit) costs about what its discrete chases do.
  const double followed =
      2.0 * double(std::min(row.Plain.Steps, row.Hungry.Steps)) + lab::kMapContinuousSlack;
  s.Hungry = false;
  row.Ideal = TableIdeal(s, field, std::min(horizon, static_cast<int64_t>(followed)));
  return row;
}

// The rows, rabbit speed by rabbit speed, each computed on one of the machine's threads: the
// pairs are independent, and a path off north can keep a chase running to its step limit.
std::vector<TTableRow> TableRows(const TLabSettings& s, const TChaseField& field,
                                 TSpeedRange speeds, int32_t maxSteps, int64_t horizon,
                                 unsigned threadCount) {
  const int64_t count = int64_t{speeds.Last} - speeds.First + 1;
  std::vector<TTableRow> rows(static_cast<size_t>(count * count));
  std::atomic<size_t> next{0};
  const auto work = [&](bool) {
    for (size_t k = next++; k < rows.size(); k = next++) {
      const int64_t rabbit = speeds.First + static_cast<int64_t>(k) / count;
      const int64_t dog = speeds.First + static_cast<int64_t>(k) % count;
      rows[k] = TableRow(s, field, rabbit, dog, maxSteps, horizon);
    }
  };
  // Threads the system will not start are done without, as the map's are.
  ShareAmongThreads(static_cast<unsigned>(std::clamp<size_t>(threadCount, 1, rows.size())), work);
  return rows;
}

int RunTable(const TLabRunRequest& r, const TLabSettings& s, std::ostream& out, std::ostream& err) {
  const TChaseField field = FieldAtStart(r.DogAt);
  TCsvSink csv(r.Lab.CsvFile, out);
  std::ostream& report = csv.OnStandardOutput() ? err : out;
  const int64_t horizon = std::min<int64_t>(r.MaxSteps, kMostContinuousSteps);
  const std::vector<TTableRow> rows =
      TableRows(s, field, r.Lab.Speeds, r.MaxSteps, horizon, r.Threads);
  char line[256];
  constexpr const char* kRow = "%6s %6s %9s %-8s %12s %-14s %11s %s\n";
  // The text is printed once the CSV is written: a CSV that cannot be written leaves no report.
  std::string text;
  std::snprintf(line, sizeof line, kRow, "rabbit", "dog", "steps", "outcome", "hungry_steps",
                "hungry_outcome", "ideal_steps", "ideal");
  text += line;
  if (csv.Wanted()) {
    csv << "rabbit_speed,dog_speed,steps,outcome,hungry_steps,hungry_outcome,ideal_steps,ideal";
    csv.EndRow();
  }
  for (const TTableRow& row : rows) {
    const std::optional<double> t = row.Ideal.CaptureTime;
    const std::string time = t ? Figure2(*t) : "-";
    const std::string_view ideal = ContinuousName(row.Ideal.Outcome);
    std::snprintf(line, sizeof line, kRow, std::to_string(row.Rabbit).c_str(),
                  std::to_string(row.Dog).c_str(), std::to_string(row.Plain.Steps).c_str(),
                  std::string(EndName(row.Plain)).c_str(), std::to_string(row.Hungry.Steps).c_str(),
                  std::string(EndName(row.Hungry)).c_str(), time.c_str(),
                  std::string(ideal).c_str());
    text += line;
    if (csv.Wanted()) {
      csv << row.Rabbit << ',' << row.Dog << ',' << row.Plain.Steps << ',' << EndName(row.Plain)
          << ',' << row.Hungry.Steps << ',' << EndName(row.Hungry) << ',' << (t ? time : "") << ','
          << ideal;
      csv.EndRow();
    }
  }
  if (!csv.Finish(err)) return kExitWriteFailed;
  report << text;
  return kExitDone;
}

// The CSV is written as the scenario runs, a row a step, so that a run of any length holds none
// of its steps. A scenario that did not come to its end (cut short, or stalled) exits as a chase
// still running or locked in a cycle does.
int RunNamedScenario(const TLabRunRequest& r, std::ostream& out, std::ostream& err) {
  lab::TScenarioOptions o = r.Lab.ScenarioOptions;
  o.MaxSteps = r.MaxSteps;
  const lab::TScenario scenario = *r.Lab.Scenario;
  TCsvSink csv(r.Lab.CsvFile, out);
  const auto row = [&](int64_t step, std::span<const TPlanePoint> centres) {
    if (step == 0) {
      csv << lab::ScenarioCsvHeader(scenario, centres.size());
      csv.EndRow();
    }
    csv << lab::ScenarioCsvRow(step, centres);
    csv.EndRow();
  };
  const lab::TScenarioResult result =
      csv.Wanted() ? lab::RunScenario(scenario, o, row)
                   : lab::RunScenario(scenario, o, [](int64_t, std::span<const TPlanePoint>) {});
  if (!csv.Finish(err)) return kExitWriteFailed;
  (csv.OnStandardOutput() ? err : out) << result.Line << '\n';
  return result.Unended ? kExitStepLimit : kExitDone;
}

}  // namespace

bool NeedsLab(const TLabOptions& lab) {
  return !lab::IsDesigned(lab.Settings) || lab.Settings.CaptureDistance || lab.HasScenario() ||
         lab.Table || !lab.CsvFile.empty() || lab.Overlay || lab.HasStrategy();
}

TLabSettings LabSettingsFor(const TLabOptions& lab, const TChaseSettings& settings) {
  TLabSettings s = lab.Settings;
  s.RabbitSpeed = settings.RabbitSpeed;
  s.DogSpeed = settings.DogSpeed;
  s.Hungry = settings.Hungry;
  return s;
}

int RunLab(const TLabRunRequest& r, std::ostream& out, std::ostream& err) {
  const TLabSettings s = LabSettingsFor(r.Lab, r.Settings);
  try {
    if (r.Lab.HasScenario() && r.Lab.Table) return RunScenarioTable(r.Lab, r.MaxSteps, out, err);
    if (r.Lab.HasScenario()) return RunNamedScenario(r, out, err);
    if (r.Lab.HasStrategy()) return RunStrategy(r.Lab, s, r.DogAt, r.MaxSteps, out, err);
    if (r.Map.Given()) {
      return RunLabMap(s, r.Lab.Overlay,
                       {r.Step, r.MaxSteps, r.Threads, r.Progress, r.Pictures, r.ProgressNote},
                       r.Map, out, err);
    }
    if (r.Lab.Table) return RunTable(r, s, out, err);
    return RunOneLabChase(r, s, out, err);
  } catch (const TCsvLost& lost) {
    err << lost.Line;
    return kExitWriteFailed;
  }
}

}  // namespace corvane
