// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lady in the lake as the lab model runs it: the optimal plan's chase played step by step
// (out to her circle, round it, the tangent dash), the naive plan's radial dash drawn whole
// beside it, and both beside the continuous game's answers.

#include <QObject>
#include <cmath>
#include <numbers>

#include "Lake.h"
#include "RoundRecords.h"

namespace corvane::labwindow {
namespace {

using roundscene::ToQt;

QString Number(double v, int decimals = 2) {
  return QString::number(v, 'f', decimals);
}

// One plan's chase, every step's pursuer and swimmer, run to its end.
struct TLakeRun {
  std::vector<TPlanePoint> Pursuer;
  std::vector<TPlanePoint> Swimmer;
  int64_t CircleStep = -1;  // the first step on her circle; -1 while she never reached it
  int64_t DashStep = -1;    // the first step of the dash; -1 while she never dashed
  bool Landed = false;
  bool Escaped = false;
  double Margin = 0;
  double DashAngle = 0;
};

TLakeRun RunPlan(double k, lab::TLakeDash dash) {
  lab::TLakeChase chase(k, dash, kMostSteps);
  TLakeRun run;
  const auto keep = [&] {
    run.Pursuer.push_back(chase.Now()[0]);
    run.Swimmer.push_back(chase.Now()[1]);
    if (chase.Circling() && run.CircleStep < 0) run.CircleStep = chase.Steps();
    if (chase.Dashing() && run.DashStep < 0) run.DashStep = chase.Steps();
  };
  keep();
  while (!chase.Ended()) {
    chase.Step();
    keep();
  }
  run.Landed = chase.Landed();
  run.Escaped = chase.Escaped();
  run.Margin = chase.Margin();
  run.DashAngle = chase.DashAngle();
  return run;
}

// A point of the bank at an angle counter-clockwise from east, in field pixels.
QPointF OnBank(double angle) {
  return QPointF(lab::kSceneCentre.X + lab::kLakeRadius * std::cos(angle),
                 lab::kSceneCentre.Y - lab::kLakeRadius * std::sin(angle));
}

double AngleOf(TPlanePoint p) {
  return std::atan2(lab::kSceneCentre.Y - p.Y, p.X - lab::kSceneCentre.X);
}

class TLakeRecord final : public TChaseRecord {
 public:
  explicit TLakeRecord(const lab::TScenarioOptions& o)
      : k_(o.Ratio.value_or(lab::kDefaultLakeRatio)),
        tangent_(RunPlan(k_, lab::TLakeDash::Tangent)),
        radial_(RunPlan(k_, lab::TLakeDash::Radial)) {
    // The naive plan's own part, from where it leaves her circle: its swim out and its laps
    // round the circle lie under the optimal plan's.
    if (radial_.DashStep > 0) {
      for (size_t i = size_t(radial_.DashStep - 1); i < radial_.Swimmer.size(); ++i) {
        radialDash_.push_back(ToQt(radial_.Swimmer[i]));
      }
    }
  }

  int64_t LastStep() const override { return int64_t(tangent_.Swimmer.size()) - 1; }

  TFieldScene SceneAt(int64_t step) const override {
    const size_t k = size_t(std::clamp<int64_t>(step, 0, LastStep()));
    TFieldScene scene;
    scene.HoleVisible = false;
    scene.Dog.Bounds = roundscene::Centred(ToQt(tangent_.Pursuer[k]), kDesignedDog);
    scene.Dog.HeadingRad = roundscene::HeadingAt(tangent_.Pursuer, k);
    scene.Rabbit.Bounds = roundscene::Centred(ToQt(tangent_.Swimmer[k]), kDesignedRabbit);
    scene.Rabbit.HeadingRad = roundscene::HeadingAt(tangent_.Swimmer, k);
    TRoundScene r;
    r.Centre = ToQt(lab::kSceneCentre);
    r.Water = true;
    r.Rings = {{lab::kLakeRadius, QObject::tr("the lake's bank, radius R")},
               {lab::kLakeRadius / k_, QObject::tr("the circle of radius R/k"), true}};
    r.Runs = {{roundscene::Polyline(tangent_.Swimmer, k),
               QObject::tr("her optimal plan: out, round, the tangent dash")},
              {radialDash_, QObject::tr("the naive plan: the radial dash"), true}};
    if (tangent_.DashStep >= 0 && int64_t(k) >= tangent_.DashStep) {
      if (tangent_.Landed) r.Landing = ToQt(tangent_.Swimmer.back());
      r.ContinuousLanding = OnBank(tangent_.DashAngle + lab::LakeLandingAngle(k_));
    }
    scene.Round = r;
    return scene;
  }

  QStringList ReadoutAt(int64_t step) const override {
    const int64_t k = std::clamp<int64_t>(step, 0, LastStep());
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(k).arg(LastStep());
    if (k < LastStep()) {
      const auto from = [k](int64_t step) { return step >= 0 && k >= step; };
      lines << (from(tangent_.DashStep) ? QObject::tr("Outcome: under way, she dashes for the bank")
                : from(tangent_.CircleStep)
                    ? QObject::tr("Outcome: under way, she circles until he is across")
                    : QObject::tr("Outcome: under way, she swims out to her circle"));
    } else {
      lines << QObject::tr("Outcome: %1").arg(PlanOutcome(tangent_));
    }
    lines << QObject::tr("Gap round the bank: %1 px of \u03c0R = %2")
                 .arg(Number(Gap(size_t(k)), 1), Number(std::numbers::pi * lab::kLakeRadius, 1));
    const double tangentMargin = lab::LakeMargin(k_, lab::TLakeDash::Tangent);
    const double radialMargin = lab::LakeMargin(k_, lab::TLakeDash::Radial);
    const double threshold = lab::LakeThreshold(lab::TLakeDash::Tangent);
    lines << QObject::tr(
                 "Continuous tangent dash: she %1, margin %2 steps; she escapes iff k < %3, "
                 "landing at B = %4 rad past her start (cos B = 1/k; B = %5 rad at the "
                 "threshold)")
                 .arg(ContinuousOutcome(tangentMargin), Number(tangentMargin), Number(threshold, 7),
                      Number(lab::LakeLandingAngle(k_), 7),
                      Number(lab::LakeLandingAngle(threshold), 7));
    lines << QObject::tr(
                 "Radial dash: discrete %1; continuous %2, margin %3 steps; escapes "
                 "iff k < \u03c0 + 1 = %4")
                 .arg(PlanOutcome(radial_), ContinuousOutcome(radialMargin), Number(radialMargin),
                      Number(lab::LakeThreshold(lab::TLakeDash::Radial), 7));
    return lines;
  }

  // The pursuer's shorter way round to her nearest bank point: what she must keep above her
  // time to the bank times k.
  TChartData Chart() const override {
    TChartData d;
    d.Title = QObject::tr("The pursuer's way round the bank to her nearest bank point");
    d.Quantity = QObject::tr("gap along the bank (px)");
    d.CsvColumn = QStringLiteral("gap");
    for (size_t k = 0; k < tangent_.Swimmer.size(); ++k) d.Discrete.push_back({double(k), Gap(k)});
    d.Levels = {{std::numbers::pi * lab::kLakeRadius, QObject::tr("across: \u03c0R")}};
    return d;
  }

  QByteArray Csv() const override {
    std::vector<std::vector<TPlanePoint>> tracks{tangent_.Pursuer, tangent_.Swimmer};
    return roundscene::TracksCsv(lab::TScenario::Lake, tracks);
  }

  bool PiecesMovable() const override { return false; }

 private:
  // The arc between him and her bank point at step k; 0 at the very start, where she is at the
  // centre and every bank point is as near.
  double Gap(size_t k) const {
    const TPlanePoint her = tangent_.Swimmer[k];
    if (her.X == lab::kSceneCentre.X && her.Y == lab::kSceneCentre.Y) return 0;
    double turn = std::fmod(AngleOf(her) - AngleOf(tangent_.Pursuer[k]), 2 * std::numbers::pi);
    if (turn < 0) turn += 2 * std::numbers::pi;
    return lab::kLakeRadius * std::min(turn, 2 * std::numbers::pi - turn);
  }

  static QString PlanOutcome(const TLakeRun& run) {
    if (!run.Landed) {
      return QObject::tr("she is still swimming after %1 steps").arg(run.Swimmer.size() - 1);
    }
    return run.Escaped ? QObject::tr("she escapes after %1 steps, %2 steps before him")
                             .arg(run.Swimmer.size() - 1)
                             .arg(Number(run.Margin))
                       : QObject::tr("caught: he is at her landing point %1 steps before her")
                             .arg(Number(-run.Margin));
  }

  static QString ContinuousOutcome(double margin) {
    return margin > 0 ? QObject::tr("escapes") : QObject::tr("is caught");
  }

  double k_;
  TLakeRun tangent_;
  TLakeRun radial_;
  QVector<QPointF> radialDash_;
};

}  // namespace

std::unique_ptr<TChaseRecord> RecordLake(const lab::TScenarioOptions& options) {
  return std::make_unique<TLakeRecord>(options);
}

}  // namespace corvane::labwindow
