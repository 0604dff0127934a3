// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EvasionRun.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <ostream>
#include <string>

#include "ChaseCsv.h"
#include "ChaseReport.h"
#include "Evasion.h"
#include "ExitCodes.h"
#include "FileOption.h"
#include "Lake.h"
#include "Lion.h"
#include "RabbitPath.h"

namespace corvane {
namespace {

// A chase cut off by its step limit reads the same as one still under way, since neither has a
// result.
std::string_view EndName(lab::TEvasionEnd end) {
  switch (end) {
    case lab::TEvasionEnd::Caught:
      return "caught";
    case lab::TEvasionEnd::Safe:
      return "safe";
    case lab::TEvasionEnd::Running:
    case lab::TEvasionEnd::StepLimit:
      break;
  }
  return "still running";
}

// The table's ratios for the lake: both thresholds lie between them.
constexpr double kLakeFirstRatio = 3.9;
// Each ratio is computed from its row number rather than by adding up, so rounding errors do not
// pile up: row 22 is 3.9 + 0.05 * 22 = 5.0.
constexpr double kLakeRatioStep = 0.05;
constexpr int kLakeRows = 23;  // to 5.0
// The arenas of the lion's table, in pixels.
constexpr double kArenas[] = {25, 50, 100, 200, 400, 800};

// Text rows and, when a CSV is asked for, CSV rows, written once all are made.
struct TTable {
  std::string Text;
  std::string Csv;
};

// Prints the finished table. When the CSV goes to standard output, the text table moves to err so
// that the two do not mix. The CSV is written first, and if that fails the text is not printed.
int Finish(const TLabOptions& lab, const TTable& t, std::ostream& out, std::ostream& err) {
  if (lab.CsvFile.empty()) {
    out << t.Text;
    return out ? kExitDone : kExitWriteFailed;
  }
  const TFileOption file{"--csv", lab.CsvFile};
  TFileOptionWriter writer(file, out);
  writer.Write(t.Csv);
  if (!writer.Finish(err)) return kExitWriteFailed;
  (file.ToStandardOutput() ? err : out) << t.Text;
  return kExitDone;
}

// Formats printf style into a string, cutting the result at 319 characters. Values go through C
// varargs, so a string must be passed as a C string.
std::string Line(const char* format, auto... values) {
  char text[320];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Sets the stepped chase beside the continuous formula for each speed ratio, once for each of her
// two dashes.
TTable LakeTable(int64_t maxSteps) {
  TTable t;
  const double threshold = lab::LakeThreshold(lab::TLakeDash::Tangent);
  t.Text = Line(
      "lake: she escapes iff k < %.7f (landing angle %.7f), by the radial dash iff k < "
      "pi + 1 = %.7f\n",
      threshold, lab::LakeLandingAngle(threshold), lab::LakeThreshold(lab::TLakeDash::Radial));
  t.Text += Line("%6s %-8s %10s %-10s %10s %-8s %10s %-10s %10s\n", "k", "tangent", "margin",
                 "continuous", "margin", "radial", "margin", "continuous", "margin");
  t.Csv =
      "k,tangent,tangent_margin,tangent_continuous,tangent_continuous_margin,radial,"
      "radial_margin,radial_continuous,radial_continuous_margin\n";
  for (int row = 0; row < kLakeRows; ++row) {
    const double k = kLakeFirstRatio + kLakeRatioStep * row;
    std::string cells[2][4];
    for (const lab::TLakeDash dash : {lab::TLakeDash::Tangent, lab::TLakeDash::Radial}) {
      // Ends by itself at a landing or at maxSteps, so the loop needs no limit of its own.
      lab::TLakeChase c(k, dash, maxSteps);
      while (!c.Ended()) c.Step();
      const double continuous = lab::LakeMargin(k, dash);
      // Row 0 holds the tangent dash and row 1 the radial one; the columns are the stepped result,
      // its margin, the continuous result and its margin.
      std::string* cell = cells[dash == lab::TLakeDash::Tangent ? 0 : 1];
      // Without a landing there is no margin to give, so that cell stays empty in both outputs.
      cell[0] = !c.Landed() ? "swimming" : c.Escaped() ? "escapes" : "caught";
      cell[1] = c.Landed() ? Line("%.2f", c.Margin()) : "";
      // A margin of exactly zero counts as caught.
      cell[2] = continuous > 0 ? "escapes" : "caught";
      cell[3] = Line("%.2f", continuous);
    }
    t.Text +=
        Line("%6.2f %-8s %10s %-10s %10s %-8s %10s %-10s %10s\n", k, cells[0][0].c_str(),
             cells[0][1].c_str(), cells[0][2].c_str(), cells[0][3].c_str(), cells[1][0].c_str(),
             cells[1][1].c_str(), cells[1][2].c_str(), cells[1][3].c_str());
    t.Csv += Line("%.2f,%s,%s,%s,%s,%s,%s,%s,%s\n", k, cells[0][0].c_str(), cells[0][1].c_str(),
                  cells[0][2].c_str(), cells[0][3].c_str(), cells[1][0].c_str(),
                  cells[1][1].c_str(), cells[1][2].c_str(), cells[1][3].c_str());
  }
  return t;
}

// Runs the same pursuit in arenas of growing size, to show how the capture step scales with the
// radius.
TTable LionTable(const lab::TScenarioOptions& o, int64_t maxSteps) {
  TTable t;
  t.Text = Line("lion: man=%s lions=%d: the discrete capture step against the arena's size\n",
                o.WallRun ? "wall" : "besicovitch", o.Lions);
  t.Text +=
      Line("%6s %-8s %9s %9s %s\n", "radius", "discrete", "steps", "per_radius", "continuous");
  t.Csv = "radius,discrete,steps,steps_per_radius,continuous,continuous_time\n";
  for (const double radius : kArenas) {
    lab::TLionSetup setup;
    setup.Radius = radius;
    setup.Run = o.WallRun ? lab::TManRun::Wall : lab::TManRun::Besicovitch;
    setup.Lions = o.Lions;
    setup.MaxSteps = maxSteps;
    lab::TLionChase chase(setup);
    while (!chase.Ended()) chase.Step();
    // "free" means only that no capture came before the chase ended, which includes running out of
    // maxSteps.
    const char* discrete = chase.Caught() ? "caught" : "free";
    // A steady value down the table means capture time grows in proportion to the radius: 150
    // steps at radius 50 give 3.000.
    const double perRadius = static_cast<double>(chase.Steps()) / radius;
    const double wall = lab::WallCaptureTime(radius);
    // Besicovitch's path is a continuous escape from one lion only.
    const std::string continuous = o.WallRun     ? Line("caught after %.2f", wall)
                                   : o.Lions > 1 ? std::string("no bound for two lions")
                                                 : std::string("never caught");
    t.Text += Line("%6.0f %-8s %9lld %9.3f %s\n", radius, discrete,
                   static_cast<long long>(chase.Steps()), perRadius, continuous.c_str());
    // The continuous column is left empty where several lions chase a man who does not run along
    // the wall, as there is no bound to state. The temporary string behind c_str() lives until the
    // whole statement ends, so Line can still read it.
    t.Csv += Line("%.0f,%s,%lld,%.3f,%s,%s\n", radius, discrete,
                  static_cast<long long>(chase.Steps()), perRadius,
                  o.WallRun     ? "caught"
                  : o.Lions > 1 ? ""
                                : "never",
                  o.WallRun ? Line("%.2f", wall).c_str() : "");
  }
  return t;
}

}  // namespace

int RunStrategy(const TLabOptions& lab, const lab::TLabSettings& settings, TPoint dogAt,
                int64_t maxSteps, std::ostream& out, std::ostream& err) {
  return RunStrategy(lab, settings, FieldAtStart(dogAt), maxSteps, out, err);
}

// Runs the same pursuit twice, in whole steps and in small time steps, and reports both on one
// line. The CSV, if asked for, is written before either run.
int RunStrategy(const TLabOptions& lab, const lab::TLabSettings& settings, const TChaseField& field,
                int64_t maxSteps, std::ostream& out, std::ostream& err) {
  lab::TEvasionSettings s;
  s.Lab = settings;
  s.Strategy = lab.Strategy;
  s.SwerveDistance = lab.SwerveDistance;
  const TFileOption csvFile{"--csv", lab.CsvFile};
  if (csvFile.Given() && !WriteFileOption(csvFile, lab::EvasionCsv(s, field, maxSteps), out, err)) {
    return kExitWriteFailed;
  }
  // Flushing here brings a failed write to light before the two chases are run.
  if (csvFile.ToStandardOutput() && !out.flush()) throw TOutputLost{};
  std::ostream& report = csvFile.ToStandardOutput() ? err : out;
  // Without a time step the chase moves in whole steps; the one below is given kEvasionTimeStep to
  // approximate continuous motion.
  lab::TEvasionChase discrete(s, field, maxSteps);
  discrete.RunToEnd();
  lab::TEvasionChase continuous(s, field, maxSteps, lab::kEvasionTimeStep);
  continuous.RunToEnd();
  // The names are copied into std::string because %s needs a terminated string, which a
  // string_view does not promise.
  std::string line = Line(
      "strategy %s, law %s: discrete %s after %lld steps at %.0f,%.0f",
      std::string(lab::StrategyName(s.Strategy)).c_str(),
      std::string(lab::LawName(s.Lab.Law)).c_str(), std::string(EndName(discrete.End())).c_str(),
      static_cast<long long>(discrete.Moves()), discrete.Rabbit().X, discrete.Rabbit().Y);
  line += Line("; continuous %s after %.2f steps", std::string(EndName(continuous.End())).c_str(),
               continuous.Time());
  // Added only where these settings have a closed form, as a check on the continuous run.
  if (const auto closed = lab::EvasionClosedForm(s, field)) {
    line += Line(" (closed form: %s after %.2f)", closed->Safe ? "safe" : "caught", closed->Time);
  }
  if (s.Strategy == lab::TRabbitStrategy::Escape) {
    const TPoint dog = ShapeCentre(field.Dog);
    const lab::TApollonius a = lab::ApolloniusCircle(
        lab::RabbitStart(field), {static_cast<double>(dog.X), static_cast<double>(dog.Y)},
        s.Lab.RabbitSpeed, s.Lab.DogSpeed);
    const TPlanePoint u = discrete.EscapeCourse();
    // The heading is in degrees clockwise from north. Y grows downwards, hence -u.Y: a course of
    // (1, 0) gives 90, and (-1, 0) gives -90, which adding 360 and taking the remainder turns into
    // 270.
    line += Line("; Apollonius circle centre %.2f,%.2f radius %.2f, heading %.1f", a.Centre.X,
                 a.Centre.Y, a.Radius,
                 std::fmod(std::atan2(u.X, -u.Y) * 180 / std::numbers::pi + 360, 360));
  }
  report << line << '\n';
  if (!report) throw TOutputLost{};
  // Only the discrete chase decides the exit code; the continuous one is there for comparison.
  const bool ended =
      discrete.End() == lab::TEvasionEnd::Caught || discrete.End() == lab::TEvasionEnd::Safe;
  return ended ? kExitDone : kExitStepLimit;
}

int RunScenarioTable(const TLabOptions& lab, int64_t maxSteps, std::ostream& out,
                     std::ostream& err) {
  // The scenario must be set, as it is read unchecked; any other than the lake gets the lion's
  // table.
  const TTable t = *lab.Scenario == lab::TScenario::Lake ? LakeTable(maxSteps)
                                                         : LionTable(lab.ScenarioOptions, maxSteps);
  return Finish(lab, t, out, err);
}

}  // namespace corvane
