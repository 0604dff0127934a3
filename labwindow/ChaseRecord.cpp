// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseRecord.h"

#include <QObject>
#include <QVector>
#include <cmath>

#include "ChaseCsv.h"
#include "ChoiceTable.h"
#include "Continuous.h"
#include "FieldDesign.h"
#include "Scenarios.h"

namespace corvane::labwindow {
namespace {

using lab::TLabChase;
using lab::TLabEnd;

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
  const QPointF d = to - from;
  if (d.isNull()) return otherwise;
  return std::atan2(d.y(), d.x());
}

QString Number(double v, int decimals = 2) {
  return QString::number(v, 'f', decimals);
}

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
  return {};
}

// A chase of the lab: the designed one, the pond, or any law, path and rounding.
class TLabRecord final : public TChaseRecord {
 public:
  // `scenarioLine` is the scenario's own result beside its published one, for the pond.
  TLabRecord(const lab::TLabSettings& settings, const TChaseField& start, QString scenarioLine = {})
      : settings_(settings),
        start_(start),
        chase_(settings, start, kMostSteps),
        scenarioLine_(std::move(scenarioLine)) {
    chase_.RunToEnd();
    const int64_t last = chase_.Steps();
    dogTrail_.reserve(last);
    rabbitLine_.reserve(last + 1);
    for (int64_t k = 0; k <= last; ++k) {
      const lab::TLabStep& step = chase_.At(k);
      if (k > 0) dogTrail_.push_back(ToQt(step.PreviousDogCentre));
      const TShapeBounds& r = step.State.Field.Rabbit;
      // The bottom centre, by the designed whole-pixel rule.
      const int32_t bottomCentre = r.Left + r.Width / 2;
      rabbitLine_.push_back(QPointF(bottomCentre, r.Top + r.Height));
    }
    // The continuous chase past the discrete one's end, so that a later capture is still told.
    continuous_ = lab::IntegrateContinuous(settings, start, 2.0 * double(last) + 100);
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
    if (region_) {
      scene.Region = TRegionShape{ToQt(region_->Centre), region_->SemiAlong, region_->SemiAcross};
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
    QStringList times;
    if (pureTime_) times << QObject::tr("pure %1").arg(Number(*pureTime_));
    if (interceptTime_) times << QObject::tr("intercept %1").arg(Number(*interceptTime_));
    if (continuous_.CaptureTime && !lab::HasClosedForm(settings_)) {
      times << QObject::tr("%1 %2").arg(QString::fromLatin1(lab::LawName(settings_.Law).data()),
                                        Number(*continuous_.CaptureTime));
    }
    if (times.isEmpty()) {
      lines << (continuous_.SafeTime ? QObject::tr("Continuous: the rabbit is safe after %1 steps")
                                           .arg(Number(*continuous_.SafeTime))
                                     : QObject::tr("Continuous: no capture"));
    } else {
      lines
          << QObject::tr("Continuous capture after %1 steps").arg(times.join(QStringLiteral(", ")));
      // The closed forms ignore the hole; the integration does not.
      if (continuous_.SafeTime) {
        lines << QObject::tr("but the continuous rabbit reaches its hole first, after %1 steps")
                     .arg(Number(*continuous_.SafeTime));
      }
    }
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
    if (!scenarioLine_.isEmpty()) lines << scenarioLine_;
    return lines;
  }

  QByteArray Csv() const override {
    std::string out(lab::ChaseCsvHeader());
    out += '\n';
    for (int64_t k = 0; k <= LastStep(); ++k) {
      out += lab::ChaseCsvRow(k, chase_.At(k), settings_, continuous_);
      out += '\n';
    }
    return QByteArray::fromStdString(out);
  }

  bool PiecesMovable() const override { return true; }
  TLabChase* LabChase() override { return &chase_; }

 private:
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
  QString scenarioLine_;
};

// A scenario of its own (the fog, the mice): every animal's track, recorded by the scenario's run.
class TTrackRecord final : public TChaseRecord {
 public:
  explicit TTrackRecord(lab::TScenarioResult result) : result_(std::move(result)) {
    for (const auto& track : result_.Tracks) {
      last_ = std::max<int64_t>(last_, int64_t(track.size()) - 1);
    }
    last_ = std::max<int64_t>(last_, 0);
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
    return scene;
  }

  QStringList ReadoutAt(int64_t k) const override {
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(std::clamp<int64_t>(k, 0, last_)).arg(last_);
    lines << QString::fromStdString(result_.Line);
    return lines;
  }

  // The first two tracks (the fog's pursuer and boat; two of the mice), in the table's columns:
  // the chased animal first, as the rabbit is.
  QByteArray Csv() const override {
    std::string out(lab::ChaseCsvHeader());
    out += '\n';
    if (result_.Tracks.size() >= 2 && !result_.Tracks[0].empty() && !result_.Tracks[1].empty()) {
      const auto& chaser = result_.Tracks[0];
      const auto& chased = result_.Tracks[1];
      for (int64_t k = 0; k <= last_; ++k) {
        const TPlanePoint d = chaser[std::min<size_t>(size_t(k), chaser.size() - 1)];
        const TPlanePoint r = chased[std::min<size_t>(size_t(k), chased.size() - 1)];
        out +=
            lab::ChaseCsvRow(k, r, d, std::hypot(d.X - r.X, d.Y - r.Y), std::nullopt, std::nullopt);
        out += '\n';
      }
    }
    return QByteArray::fromStdString(out);
  }

  bool PiecesMovable() const override { return false; }

 private:
  static QRectF Centred(QPointF centre, const TShapeBounds& designed) {
    return QRectF(centre - QPointF(designed.Width / 2.0, designed.Height / 2.0),
                  QSizeF(designed.Width, designed.Height));
  }

  lab::TScenarioResult result_;
  int64_t last_ = 0;
};

}  // namespace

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
  o.Rounding = c.Settings.Rounding;
  o.MaxSteps = kMostSteps;
  while (const auto bad = lab::FirstBadOption(c.Scenario, o)) {
    if (*bad == "ratio" && o.Ratio) {
      o.Ratio.reset();
    } else if (*bad == "mice" && o.Mice != lab::kDefaultMice) {
      o.Mice = lab::kDefaultMice;
    } else {
      break;
    }
  }
  return o;
}

std::unique_ptr<TChaseRecord> RecordChase(const TChoices& c) {
  if (!lab::EntryOf(c.Scenario).LabChase) {
    return std::make_unique<TTrackRecord>(lab::RunScenario(c.Scenario, ScenarioOptionsOf(c)));
  }
  // The pond beside its published limiting circle, while its set-up is what the field shows.
  if (c.Scenario == lab::TScenario::Pond) {
    lab::TScenarioOptions o = ScenarioOptionsOf(c);
    const lab::TScenarioSetup setup = lab::SetUpScenario(lab::TScenario::Pond, o);
    const TChaseField field = FieldOf(c);
    if (lab::SameMotion(lab::BeginLabChase(setup.Settings, setup.Field),
                        lab::BeginLabChase(c.Settings, field)) &&
        setup.Settings.RabbitSpeed == c.Settings.RabbitSpeed &&
        setup.Settings.DogSpeed == c.Settings.DogSpeed && setup.Settings.Law == c.Settings.Law) {
      return std::make_unique<TLabRecord>(
          c.Settings, field,
          QString::fromStdString(lab::RunScenario(lab::TScenario::Pond, o).Line));
    }
  }
  return std::make_unique<TLabRecord>(c.Settings, FieldOf(c));
}

QString OutcomeOf(const TChaseRecord& record) {
  return record.ReadoutAt(record.LastStep()).value(1);
}

}  // namespace corvane::labwindow
