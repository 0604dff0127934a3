// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseRecord.h"

#include <QObject>
#include <QVector>
#include <array>
#include <cmath>
#include <vector>

#include "ApolloniusOverlay.h"
#include "ChaseCsv.h"
#include "ChoiceTable.h"
#include "ChoiceTitles.h"
#include "Continuous.h"
#include "EvasionRecord.h"
#include "FieldDesign.h"
#include "PackRecord.h"
#include "RoundRecords.h"
#include "ScenarioSummaryText.h"
#include "Scenarios.h"
#include "SetupChoices.h"

namespace corvane::labwindow {
namespace {

using lab::TLabChase;
using lab::TLabEnd;

// Turns the chosen set-up into a chase that has already been run and can be shown at any step.
// RecordChase picks the kind of record: the fog and the mice run as scenarios and keep their
// tracks, the rest run as lab chases. Both kinds do their running before or during construction,
// so SceneAt, ReadoutAt and Csv only read what is stored, and steps may be asked for in any order.
// A step outside the record is clamped to its nearest end.
QPointF ToQt(TPoint p) {
  return QPointF(p.X, p.Y);
}

QPointF ToQt(TPlanePoint p) {
  return QPointF(p.X, p.Y);
}

QRectF ToQt(const TShapeBounds& b) {
  return QRectF(b.Left, b.Top, b.Width, b.Height);
}

// The screen angle from `from` toward `to`, or `otherwise` where they coincide.
double HeadingOf(QPointF from, QPointF to, double otherwise) {
  // Screen y grows downward, so positive angles turn clockwise: from (0, 0) to (0, -5) gives
  // -pi/2, straight up.
  const QPointF d = to - from;
  // With both differences zero atan2 would give 0, and an animal that stood still would turn to
  // face right.
  if (d.isNull()) return otherwise;
  return std::atan2(d.y(), d.x());
}

QString Number(double v, int decimals = 2) {
  return QString::number(v, 'f', decimals);
}

// A circle as a closed polyline, fine enough to look round at any size the field is shown.
QVector<QPointF> Circle(QPointF centre, double radius) {
  constexpr int kSides = 180;
  QVector<QPointF> points;
  points.reserve(kSides + 1);
  for (int i = 0; i <= kSides; ++i) {
    const double a = 2 * M_PI * i / kSides;
    points.push_back(centre + radius * QPointF(std::cos(a), std::sin(a)));
  }
  return points;
}

}  // namespace

QString OutcomeText(TChaseOutcome outcome) {
  switch (outcome) {
    case coTagged:
      return QObject::tr("the dog tagged the rabbit");
    case coCaught:
      return QObject::tr("the hungry dog caught the rabbit");
    case coInterrupted:
      return QObject::tr("interrupted");
    case coSafe:
      return QObject::tr("the rabbit is safe in its hole");
  }
  // Reached only by a value outside the four cases; the text is then empty.
  return {};
}

namespace {

double Between(TPlanePoint a, TPlanePoint b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// A chase of the lab: the designed one, the pond, or any law, path and rounding.
class TLabRecord final : public TChaseRecord {
 public:
  // A scenario's own chase (the pond's) is followed for the scenario's length and written as the
  // runner writes that scenario's table; `scenarioLine` is its result beside its published one.
  struct TScenarioPart {
    lab::TScenario Scenario;
    int64_t MaxSteps;
    QString Line;
  };

  TLabRecord(const lab::TLabSettings& settings, const TChaseField& start,
             std::optional<TScenarioPart> scenario = std::nullopt)
      : settings_(settings),
        start_(start),
        chase_(settings, start, scenario ? scenario->MaxSteps : kMostSteps),
        scenario_(std::move(scenario)) {
    chase_.RunToEnd();
    const int64_t last = chase_.Steps();
    dogTrail_.reserve(last);
    rabbitLine_.reserve(last + 1);
    for (int64_t k = 0; k <= last; ++k) {
      const lab::TLabStep& step = chase_.At(k);
      if (k > 0) dogTrail_.push_back(ToQt(step.PreviousDogCentre));
      // Through the middle of the rabbit as it is drawn, so that the line runs under it.
      rabbitLine_.push_back(ToQt(step.State.Field.Rabbit).center());
    }
    // The continuous chase past the discrete one's end, so that a later capture is still told;
    // the pond's is timed to the tag distance its discrete dog ends on, as the scenario's is.
    continuous_ = lab::IntegrateContinuous(settings, start, 2.0 * double(last) + 100,
                                           Pond() ? lab::kScenarioTagDistance : 0);
    // The hungry dog's nearest approach, for a chase it did not win.
    const bool real = settings.Rounding == lab::TStepRounding::Carry ||
                      settings.Rounding == lab::TStepRounding::Exact;
    for (int64_t k = 1; k <= last; ++k) {
      const lab::TLabStep& step = chase_.At(k);
      const double d = real ? step.ExactDistance : double(step.Distance);
      if (!closest_ || d < closest_->second) closest_ = {k, d};
    }
    region_ = lab::ContinuousCaptureRegion(settings, start);
    if (const auto straight = lab::StraightStart(settings, start)) {
      pureTime_ = lab::PureCaptureTime(*straight);
      interceptTime_ = lab::InterceptCaptureTime(*straight);
    }
  }

  int64_t LastStep() const override { return chase_.Steps(); }

  TFieldScene SceneAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, LastStep());
    const lab::TLabStep& step = chase_.At(k);
    const TChaseField& f = step.State.Field;
    TFieldScene scene;
    scene.Dog.Bounds = ToQt(f.Dog);
    scene.Rabbit.Bounds = ToQt(f.Rabbit);
    scene.Hole = ToQt(f.Hole);
    const QPointF rabbitNow = scene.Rabbit.Bounds.center();
    const QPointF dogNow = scene.Dog.Bounds.center();
    if (k > 0) {
      const lab::TLabStep& before = chase_.At(k - 1);
      scene.Rabbit.HeadingRad =
          HeadingOf(ToQt(before.State.Field.Rabbit).center(), rabbitNow, scene.Rabbit.HeadingRad);
      scene.Dog.HeadingRad = HeadingOf(ToQt(step.PreviousDogCentre), dogNow,
                                       HeadingOf(dogNow, rabbitNow, scene.Dog.HeadingRad));
    } else {
      scene.Dog.HeadingRad = HeadingOf(dogNow, rabbitNow, scene.Dog.HeadingRad);
    }
    // As in the designed window: a rabbit safe in its hole is no longer seen.
    scene.Rabbit.Visible = !(step.Outcome && *step.Outcome == coSafe);
    scene.DogTrail = dogTrail_.mid(0, qsizetype(k));
    scene.RabbitLine = rabbitLine_.mid(0, qsizetype(k) + 1);
    if (!continuous_.Dog.empty()) {
      const size_t at = std::min<size_t>(size_t(k), continuous_.Dog.size() - 1);
      scene.Curve.reserve(qsizetype(at) + 1);
      for (size_t i = 0; i <= at; ++i) scene.Curve.push_back(ToQt(continuous_.Dog[i]));
      scene.CurveDog = ToQt(continuous_.Dog[at]);
      if (at < continuous_.Rabbit.size()) scene.CurveRabbit = ToQt(continuous_.Rabbit[at]);
    }
    if (Pond() && settings_.Centre && settings_.DogSpeed < settings_.RabbitSpeed) {
      const double kr = settings_.Radius * settings_.DogSpeed / settings_.RabbitSpeed;
      scene.Published.push_back({Circle(ToQt(*settings_.Centre), kr),
                                 QObject::tr("the published limit circle k\u00b7R")});
    }
    scene.Apollonius =
        ApolloniusShape(rabbitNow, dogNow, settings_.RabbitSpeed, settings_.DogSpeed);
    if (region_) {
      scene.Region =
          TRegionShape{ToQt(region_->Centre), region_->SemiAlong, region_->SemiAcross,
                       lab::CaptureRegionCovers(*region_, {0, 0}, {kFieldWidth, kFieldHeight})};
    }
    return scene;
  }

  QStringList ReadoutAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, LastStep());
    const lab::TLabStep& step = chase_.At(k);
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(k).arg(LastStep());
    if (k == LastStep()) {
      switch (chase_.EndReason()) {
        case TLabEnd::Outcome:
          lines << QObject::tr("Outcome: %1").arg(OutcomeText(*chase_.Outcome()));
          break;
        case TLabEnd::Cycle:
          lines << QObject::tr("Outcome: none, the chase is locked in a cycle");
          break;
        case TLabEnd::StepLimit:
        case TLabEnd::Running:
          lines << QObject::tr("Outcome: not ended after %1 steps").arg(LastStep());
          break;
      }
    } else {
      lines << QObject::tr("Outcome: under way");
    }
    lines << QObject::tr("Distance: %1 px").arg(step.Distance);
    if (k == LastStep() && settings_.Hungry && chase_.Outcome() != coCaught && closest_) {
      const bool real = settings_.Rounding == lab::TStepRounding::Carry ||
                        settings_.Rounding == lab::TStepRounding::Exact;
      lines << QObject::tr("Closest %1 px at step %2; a hungry dog must come within %3 px")
                   .arg(Number(closest_->second, real ? 2 : 0))
                   .arg(closest_->first)
                   .arg(Number(lab::HungryCaptureDistance(settings_),
                               settings_.CaptureDistance ? 2 : 0));
    }
    lines << ContinuousLines();
    lines << QObject::tr("Mean dog step: %1 px at speed %2")
                 .arg(Number(chase_.MeanStepLength()))
                 .arg(settings_.DogSpeed);
    if (chase_.EndReason() == TLabEnd::Cycle && chase_.CycleStart() && chase_.CycleRepeats()) {
      const int64_t from = *chase_.CycleRepeats();
      const int64_t period = *chase_.CycleStart() - from;
      lines << QObject::tr(
                   "Locked in a cycle: from step %1 the dog and the rabbit repeat the same %2 "
                   "step(s) for ever, so the chase never ends.")
                   .arg(from)
                   .arg(period);
    }
    if (scenario_ && !scenario_->Line.isEmpty()) lines << scenario_->Line;
    return lines;
  }

  TChartData Chart() const override { return Pond() ? PondChart() : DistanceChart(); }

  // The runner's table of the same chase: the scenario's tracks for a scenario's own chase, else
  // the lab chase beside its continuous one.
  QByteArray Csv() const override {
    std::string out;
    if (scenario_) {
      out = lab::ScenarioCsvHeader(scenario_->Scenario, 2) + '\n';
      for (int64_t k = 0; k <= LastStep(); ++k) {
        const lab::TLabState& at = chase_.At(k).State;
        const std::array<TPlanePoint, 2> centres{at.Dog, at.Rabbit};
        out += lab::ScenarioCsvRow(k, centres) + '\n';
      }
      return QByteArray::fromStdString(out);
    }
    out = std::string(lab::ChaseCsvHeader()) + '\n';
    for (int64_t k = 0; k <= LastStep(); ++k) {
      out += lab::ChaseCsvRow(k, chase_.At(k), settings_, continuous_);
      out += '\n';
    }
    return QByteArray::fromStdString(out);
  }

  bool PiecesMovable() const override { return true; }
  // The pointer is into this record and is valid only as long as it lives. The trails and the
  // continuous chase were built once in the constructor and do not follow later changes to the
  // chase.
  TLabChase* LabChase() override { return &chase_; }

 private:
  bool Pond() const { return scenario_ && scenario_->Scenario == lab::TScenario::Pond; }

  // The continuous chase's answer: the chosen law's first, then the closed forms of the other
  // laws for comparison; for the pond at the discrete dog's tag distance, or its limit circle.
  QStringList ContinuousLines() const {
    QStringList lines;
    const QString law = LawTitle(settings_.Law);
    if (Pond()) {
      const double k = double(settings_.DogSpeed) / settings_.RabbitSpeed;
      const double r = settings_.Radius;
      if (k < 1) {
        lines << QObject::tr(
                     "Continuous: the dog settles on the circle of k\u00b7R = %1 px, "
                     "trailing the duck by R\u221a(1\u2212k\u00b2) = %2 px")
                     .arg(Number(k * r), Number(r * std::sqrt(1 - k * k)));
      } else if (continuous_.CaptureTime) {
        lines << QObject::tr(
                     "Continuous: within the %1 px tag distance, as the discrete dog, "
                     "after %2 steps")
                     .arg(lab::kScenarioTagDistance)
                     .arg(Number(*continuous_.CaptureTime));
      } else {
        lines << QObject::tr("Continuous: not within the %1 px tag distance in %2 steps")
                     .arg(lab::kScenarioTagDistance)
                     .arg(Number(2.0 * double(LastStep()) + 100, 0));
      }
      return lines;
    }
    std::optional<double> chosen = continuous_.CaptureTime;
    QStringList others;
    const auto closedForm = [&](lab::TPursuitLaw of, const std::optional<double>& time) {
      if (!time) return;
      if (settings_.Law == of && lab::HasClosedForm(settings_)) {
        chosen = time;
      } else {
        others << QObject::tr("%1 (%2)").arg(Number(*time), LawTitle(of));
      }
    };
    closedForm(lab::TPursuitLaw::Pure, pureTime_);
    closedForm(lab::TPursuitLaw::Intercept, interceptTime_);
    if (chosen) {
      lines << QObject::tr("Continuous (%1): capture after %2 steps").arg(law, Number(*chosen));
      // The closed forms ignore the hole; the integration does not.
      if (continuous_.SafeTime) {
        lines << QObject::tr("but the continuous rabbit reaches its hole first, after %1 steps")
                     .arg(Number(*continuous_.SafeTime));
      }
    } else if (continuous_.SafeTime) {
      lines << QObject::tr("Continuous (%1): the rabbit is safe after %2 steps")
                   .arg(law, Number(*continuous_.SafeTime));
    } else {
      lines << QObject::tr("Continuous (%1): no capture").arg(law);
    }
    if (!others.isEmpty()) {
      lines << QObject::tr("other laws' closed forms: %1").arg(others.join(QStringLiteral(", ")));
    }
    return lines;
  }

  // The distance the readout gives at each step, beside the continuous chase's, with the two
  // distances the designed end test catches at.
  TChartData DistanceChart() const {
    TChartData d;
    d.Title = QObject::tr("Distance between the dog and the rabbit");
    d.Quantity = QObject::tr("distance (px)");
    d.CsvColumn = QStringLiteral("distance");
    d.Discrete.reserve(LastStep() + 1);
    for (int64_t k = 0; k <= LastStep(); ++k) {
      d.Discrete.push_back(QPointF(double(k), chase_.At(k).Distance));
    }
    const size_t n = std::min(continuous_.Dog.size(), continuous_.Rabbit.size());
    d.Continuous.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
      d.Continuous.push_back(
          QPointF(double(i), Between(continuous_.Dog[i], continuous_.Rabbit[i])));
    }
    const int32_t hungry = HungryCatchDistance(settings_.RabbitSpeed, settings_.DogSpeed);
    const int32_t tag = TagDistance(start_.Dog.Width, start_.Rabbit.Width);
    d.Levels = {{double(hungry), QObject::tr("hungry \u2264 %1 px").arg(hungry)},
                {double(tag), QObject::tr("tag < %1 px").arg(tag)}};
    return d;
  }

  // The dog's distance from the centre of the duck's circle, which a slower dog approaches as
  // the circle of radius kR.
  TChartData PondChart() const {
    TChartData d;
    d.Title = QObject::tr("The dog's distance from the pond's centre");
    d.Quantity = QObject::tr("radius (px)");
    d.CsvColumn = QStringLiteral("radius");
    const TPlanePoint centre = settings_.Centre.value_or(TPlanePoint{});
    d.Discrete.reserve(LastStep() + 1);
    for (int64_t k = 0; k <= LastStep(); ++k) {
      const TPoint dog = chase_.At(k).State.Field.DogCentre;
      d.Discrete.push_back(QPointF(double(k), Between({double(dog.X), double(dog.Y)}, centre)));
    }
    d.Continuous.reserve(qsizetype(continuous_.Dog.size()));
    for (size_t i = 0; i < continuous_.Dog.size(); ++i) {
      d.Continuous.push_back(QPointF(double(i), Between(continuous_.Dog[i], centre)));
    }
    const double k = double(settings_.DogSpeed) / settings_.RabbitSpeed;
    d.Levels = {{settings_.Radius, QObject::tr("R = %1 px").arg(Number(settings_.Radius, 0))}};
    if (k < 1) {
      d.Levels.push_back(
          {k * settings_.Radius, QObject::tr("kR = %1 px").arg(Number(k * settings_.Radius, 1))});
    }
    return d;
  }

  lab::TLabSettings settings_;
  TChaseField start_;
  // Run to its end at construction: At() of a recorded step only looks it up.
  mutable TLabChase chase_;
  QVector<QPointF> dogTrail_;
  QVector<QPointF> rabbitLine_;
  lab::TContinuousChase continuous_;
  std::optional<lab::TCaptureRegion> region_;
  std::optional<double> pureTime_;
  std::optional<double> interceptTime_;
  std::optional<TScenarioPart> scenario_;
  std::optional<std::pair<int64_t, double>> closest_;  // step, distance as the end tests read it
};

// A scenario of its own (the fog, the mice): every animal's track, recorded by the scenario's run.
class TTrackRecord final : public TChaseRecord {
 public:
  TTrackRecord(lab::TScenarioResult result, const lab::TScenarioOptions& options)
      : result_(std::move(result)) {
    for (const auto& track : result_.Tracks) {
      last_ = std::max<int64_t>(last_, int64_t(track.size()) - 1);
    }
    last_ = std::max<int64_t>(last_, 0);
    if (result_.Scenario == lab::TScenario::Fog) {
      fog_ = lab::SetUpFog(options);
      // The published path whole: the straight run, then the spiral to the meeting.
      const double meet = lab::FogMeetingTime(*fog_);
      const double r0 = fog_->Distance / (fog_->Ratio + 1);
      const double t0 = r0 / fog_->BoatSpeed;
      QVector<QPointF> path{ToQt(lab::FogContinuousPursuer(*fog_, 0))};
      constexpr int kPieces = 720;
      // For k near 1 the spiral winds out far past the field before it meets the boat: it is
      // drawn until it is some field diagonals from the sighting point.
      constexpr double kFarthest = 4000;  // field pixels
      const double until = std::min(meet, std::max(t0, kFarthest / fog_->BoatSpeed));
      // Even in the spiral's angle, which its time grows exponentially with.
      for (int i = 0; i <= kPieces; ++i) {
        const double t = t0 * std::pow(until / t0, double(i) / kPieces);
        path.push_back(ToQt(lab::FogContinuousPursuer(*fog_, t)));
      }
      published_.push_back({path, QObject::tr("the published path: straight run, then spiral")});
    } else if (result_.Scenario == lab::TScenario::Mice) {
      const int32_t n = options.Mice;
      const double side = options.Side.value_or(lab::DefaultMiceSide(n));
      const double capture = lab::MiceCaptureTime(n, side, lab::kMouseSpeed);
      constexpr int kPieces = 400;
      for (int32_t i = 0; i < n; ++i) {
        QVector<QPointF> spiral;
        // Even in the logarithm of the distance left to the centre, where the turns crowd.
        for (int j = 0; j <= kPieces; ++j) {
          const double left = std::pow(1e-3, double(j) / kPieces);
          spiral.push_back(
              ToQt(lab::ContinuousMouse(n, side, lab::kMouseSpeed, i, capture * (1 - left))));
        }
        published_.push_back({spiral, QObject::tr("the published spirals")});
      }
    }
  }

  int64_t LastStep() const override { return last_; }

  TFieldScene SceneAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, last_);
    TFieldScene scene;
    scene.HoleVisible = false;
    const bool fog = result_.Scenario == lab::TScenario::Fog;
    for (size_t i = 0; i < result_.Tracks.size(); ++i) {
      const auto& track = result_.Tracks[i];
      if (track.empty()) continue;
      const size_t at = std::min<size_t>(size_t(k), track.size() - 1);
      const QPointF now = ToQt(track[at]);
      const double heading =
          at > 0 ? HeadingOf(ToQt(track[at - 1]), now, -M_PI / 2)
                 : (track.size() > 1 ? HeadingOf(now, ToQt(track[1]), -M_PI / 2) : -M_PI / 2);
      if (fog && i == 0) {
        scene.Dog.Bounds = Centred(now, kDesignedDog);
        scene.Dog.HeadingRad = heading;
        for (size_t j = 0; j < at; ++j) scene.DogTrail.push_back(ToQt(track[j]));
      } else if (fog && i == 1) {
        scene.Rabbit.Bounds = Centred(now, kDesignedRabbit);
        scene.Rabbit.HeadingRad = heading;
        for (size_t j = 0; j <= at; ++j) scene.RabbitLine.push_back(ToQt(track[j]));
      } else {
        TAnimal mouse;
        mouse.Bounds = QRectF(now - QPointF(7, 10), QSizeF(14, 20));
        mouse.HeadingRad = heading;
        scene.Others.push_back(mouse);
        QVector<QPointF> line;
        line.reserve(qsizetype(at) + 1);
        for (size_t j = 0; j <= at; ++j) line.push_back(ToQt(track[j]));
        scene.OtherTracks.push_back(std::move(line));
      }
    }
    if (!fog) {
      scene.Dog.Visible = false;
      scene.Rabbit.Visible = false;
    }
    scene.Published = published_;
    if (fog_) {
      scene.Sighting = ToQt(fog_->Sighting);
      // The continuous pursuer up to the present time, and where it and the boat are now.
      const double until = std::min<double>(double(k), lab::FogMeetingTime(*fog_));
      for (int64_t j = 0; double(j) <= until; ++j) {
        scene.Curve.push_back(ToQt(lab::FogContinuousPursuer(*fog_, double(j))));
      }
      scene.CurveDog = ToQt(lab::FogContinuousPursuer(*fog_, until));
      scene.CurveRabbit = ToQt(lab::FogBoat(*fog_, until));
    }
    return scene;
  }

  QStringList ReadoutAt(int64_t k) const override {
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(std::clamp<int64_t>(k, 0, last_)).arg(last_);
    lines << SummaryText(result_);
    return lines;
  }

  // Every animal's track as the runner writes the scenario's table (the mice as mouse1..mouseN).
  QByteArray Csv() const override {
    std::string out = lab::ScenarioCsvHeader(result_.Scenario, result_.Tracks.size()) + '\n';
    std::vector<TPlanePoint> centres(result_.Tracks.size());
    for (int64_t k = 0; k <= last_; ++k) {
      for (size_t i = 0; i < centres.size(); ++i) {
        const auto& track = result_.Tracks[i];
        centres[i] = track.empty() ? TPlanePoint{} : track[std::min(size_t(k), track.size() - 1)];
      }
      out += lab::ScenarioCsvRow(k, centres) + '\n';
    }
    return QByteArray::fromStdString(out);
  }

  // These scenarios are run from their options alone, so the places chosen for the pieces have no
  // effect on them.
  bool PiecesMovable() const override { return false; }

  // The first two tracks' distance (the fog's pursuer and boat, two neighbouring mice); these
  // scenarios record no continuous chase of the lab's.
  TChartData Chart() const override {
    TChartData d;
    const bool fog = result_.Scenario == lab::TScenario::Fog;
    d.Title = fog ? QObject::tr("Distance between the pursuer and the boat")
                  : QObject::tr("Distance between the first two mice");
    d.Quantity = QObject::tr("distance (px)");
    d.CsvColumn = QStringLiteral("distance");
    if (result_.Tracks.size() < 2) return d;
    const auto& a = result_.Tracks[0];
    const auto& b = result_.Tracks[1];
    const size_t n = std::min(a.size(), b.size());
    d.Discrete.reserve(qsizetype(n));
    for (size_t k = 0; k < n; ++k) d.Discrete.push_back(QPointF(double(k), Between(a[k], b[k])));
    return d;
  }

 private:
  static QRectF Centred(QPointF centre, const TShapeBounds& designed) {
    // Halved as doubles, so an odd width stays centred: 15 gives 7.5, where whole-number division
    // would give 7.
    return QRectF(centre - QPointF(designed.Width / 2.0, designed.Height / 2.0),
                  QSizeF(designed.Width, designed.Height));
  }

  lab::TScenarioResult result_;
  int64_t last_ = 0;
  std::optional<lab::TFogSetup> fog_;
  QVector<TPublishedFigure> published_;
};

}  // namespace

// Sizes come from the designed shapes and only the places from the choices, which are top left
// corners, not centres.
TChaseField FieldOf(const TChoices& c) {
  TChaseField f;
  f.Dog = kDesignedDog;
  f.Dog.Left = c.DogAt.x();
  f.Dog.Top = c.DogAt.y();
  f.Rabbit = kDesignedRabbit;
  f.Rabbit.Left = c.RabbitAt.x();
  f.Rabbit.Top = c.RabbitAt.y();
  f.Hole = kDesignedHole;
  f.Hole.Left = c.HoleAt.x();
  f.Hole.Top = c.HoleAt.y();
  return f;
}

// A ratio or count the scenario cannot take gives way to the scenario's own default.
lab::TScenarioOptions ScenarioOptionsOf(const TChoices& c) {
  lab::TScenarioOptions o;
  o.Ratio = c.Ratio;
  o.Mice = c.Mice;
  o.FogHeadingDeg = c.FogHeadingDeg;
  o.Side = c.MiceSide;
  o.Rounding = c.Settings.Rounding;
  o.MaxSteps = kMostSteps;
  o.Lions = c.Lions;
  o.WallRun = c.WallRun;
  while (const auto bad = lab::FirstBadOption(c.Scenario, o)) {
    if (*bad == "ratio" && o.Ratio) {
      o.Ratio.reset();
    } else if (*bad == "mice" && o.Mice != lab::kDefaultMice) {
      o.Mice = lab::kDefaultMice;
    } else if (*bad == "side" && o.Side) {
      o.Side.reset();
    } else if (*bad == "heading" && o.FogHeadingDeg) {
      o.FogHeadingDeg.reset();
    } else if (*bad == "lions" && o.Lions != 1) {
      o.Lions = 1;
    } else {
      break;
    }
  }
  return o;
}

std::unique_ptr<TChaseRecord> RecordChase(const TChoices& c) {
  if (!c.Dogs.empty() || !c.Rabbits.empty()) return RecordPack(c);
  if (c.Strategy != lab::TRabbitStrategy::Path && lab::EntryOf(c.Scenario).LabChase) {
    return RecordEvasion(c);
  }
  // The round scenarios have views of their own; the fog and the mice are drawn as their
  // animals' tracks.
  if (c.Scenario == lab::TScenario::Lake) return RecordLake(ScenarioOptionsOf(c));
  if (c.Scenario == lab::TScenario::Lion) return RecordLion(ScenarioOptionsOf(c));
  if (!lab::EntryOf(c.Scenario).LabChase) {
    const lab::TScenarioOptions o = ScenarioOptionsOf(c);
    return std::make_unique<TTrackRecord>(lab::RunScenario(c.Scenario, o), o);
  }
  // The pond beside its published limiting circle, while its set-up is what the field shows, for
  // the laps its figures read.
  if (const lab::TSetup setup = SetupOf(c); lab::FollowsPond(setup)) {
    return std::make_unique<TLabRecord>(
        c.Settings, FieldOf(c),
        TLabRecord::TScenarioPart{
            lab::TScenario::Pond, lab::SetupSteps(setup),
            SummaryText(lab::RunScenario(lab::TScenario::Pond, ScenarioOptionsOf(c)))});
  }
  return std::make_unique<TLabRecord>(c.Settings, FieldOf(c));
}

QString OutcomeOf(const TChaseRecord& record) {
  return record.ReadoutAt(record.LastStep()).value(1);
}

}  // namespace corvane::labwindow
