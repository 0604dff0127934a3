// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EvasionRecord.h"

#include <QObject>
#include <QVector>
#include <cmath>
#include <numbers>
#include <vector>

#include "ApolloniusOverlay.h"
#include "ChaseCsv.h"
#include "Evasion.h"
#include "FieldDesign.h"
#include "RabbitPath.h"
#include "SetupChoices.h"

namespace corvane::labwindow {
namespace {

// Runs a reacting rabbit's chase twice while the record is built, once in whole steps and once in
// steps of lab::kEvasionTimeStep, and keeps the positions from which scenes, readout and chart are
// later answered. EvasionRefusal puts into words why the choices cannot run; RecordEvasion hands
// that text to the record, which then holds the start and runs nothing. The discrete positions set
// the record's length, and the continuous ones are sampled at whole steps so that one step index
// serves both. The table for the CSV is made by a fresh run from the same settings and start.
QPointF ToQt(TPlanePoint p) {
  return QPointF(p.X, p.Y);
}

// Halving by 2.0 keeps the half pixel of an odd size: a width of 25 around x = 100 starts at 87.5.
QRectF Centred(QPointF centre, const TShapeBounds& designed) {
  return QRectF(centre - QPointF(designed.Width / 2.0, designed.Height / 2.0),
                QSizeF(designed.Width, designed.Height));
}

// Radians from the x axis, turning towards growing y, so a move from (0,0) to (0,5) gives pi/2. A
// piece that has not moved takes `otherwise`, since atan2 of two zeros would turn it to face
// right.
double HeadingOf(QPointF from, QPointF to, double otherwise) {
  const QPointF d = to - from;
  if (d.isNull()) return otherwise;
  return std::atan2(d.y(), d.x());
}

QString Number(double v, int decimals = 2) {
  return QString::number(v, 'f', decimals);
}

double Between(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The designed tag distance the evasion's catch test reads: half the two widths, whole pixels.
constexpr int32_t kEvasionTagPixels = (kDesignedDog.Width + kDesignedRabbit.Width) / 2;
// The halving above drops a fraction: widths of 31 and 20 would give 25, not 25.5.
constexpr double kEvasionTag = kEvasionTagPixels;

QString StrategyText(lab::TRabbitStrategy s, double swerve) {
  switch (s) {
    case lab::TRabbitStrategy::Flee:
      return QObject::tr("the rabbit flees straight away from the dog");
    case lab::TRabbitStrategy::Escape:
      return QObject::tr("the rabbit holds the best straight escape");
    case lab::TRabbitStrategy::Swerve:
      return QObject::tr("the rabbit runs for the hole and swerves within %1 px of the dog")
          .arg(Number(swerve, 0));
    // RecordEvasion is not meant for a rabbit on its path, so this case has no sentence and falls
    // through to the empty string.
    case lab::TRabbitStrategy::Path:
      break;
  }
  return {};
}

// A reacting rabbit's chase, each step's positions kept, beside its continuous chase at the
// whole steps.
class TEvasionRecord final : public TChaseRecord {
 public:
  TEvasionRecord(const lab::TEvasionSettings& s, const TChaseField& start, QString refusal)
      : settings_(s), start_(start), refusal_(std::move(refusal)) {
    // The parameter was moved from in the initialiser list, so the member has to be tested here.
    if (!refusal_.isEmpty()) {
      // Not constructed: the chase needs settings EvasionFault passes.
      const TPoint dog = ShapeCentre(start.Dog);
      // One position for each piece makes LastStep() 0 and gives SceneAt an entry to show; the
      // continuous vectors stay empty.
      dog_.push_back(QPointF(dog.X, dog.Y));
      rabbit_.push_back(ToQt(lab::RabbitStart(start)));
    } else {
      lab::TEvasionChase discrete(s, start, kMostSteps);
      // The start is kept before the first step, so index k holds the positions after k steps and
      // a chase of n steps leaves n + 1 entries.
      Keep(discrete, dog_, rabbit_);
      while (discrete.End() == lab::TEvasionEnd::Running) {
        discrete.Step();
        Keep(discrete, dog_, rabbit_);
      }
      end_ = discrete.End();
      lab::TEvasionChase continuous(s, start, kMostSteps, lab::kEvasionTimeStep);
      // Rounded, because a quotient a hair under the whole number would be truncated to one move
      // too few. A time step of 0.01 would give 100 moves per whole step.
      const int64_t perStep = std::llround(1 / lab::kEvasionTimeStep);
      Keep(continuous, curveDog_, curveRabbit_);
      while (continuous.End() == lab::TEvasionEnd::Running) {
        continuous.Step();
        // The second test keeps the final positions when the chase ends between whole steps: with
        // 100 moves per step and an end after 250, moves 0, 100, 200 and 250 are kept. A single
        // condition also keeps an end on a whole step from being stored twice.
        if (continuous.Moves() % perStep == 0 || continuous.End() != lab::TEvasionEnd::Running) {
          Keep(continuous, curveDog_, curveRabbit_);
        }
      }
      continuousEnd_ = continuous.End();
      continuousTime_ = continuous.Time();
      closedForm_ = lab::EvasionClosedForm(s, start);
      escape_ = discrete.EscapeCourse();
    }
  }

  // Both branches of the constructor keep at least one position, so this is 0 or more, as the
  // clamps in SceneAt and ReadoutAt require.
  int64_t LastStep() const override { return int64_t(dog_.size()) - 1; }

  TFieldScene SceneAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, LastStep());
    TFieldScene scene;
    const QPointF dog = dog_[size_t(k)];
    const QPointF rabbit = rabbit_[size_t(k)];
    scene.Dog.Bounds = Centred(dog, kDesignedDog);
    scene.Rabbit.Bounds = Centred(rabbit, kDesignedRabbit);
    scene.Hole = QRectF(start_.Hole.Left, start_.Hole.Top, start_.Hole.Width, start_.Hole.Height);
    // Headings come from the move that led to step k. The start has no such move, so there the dog
    // faces the rabbit and the rabbit keeps the scene's default heading.
    if (k > 0) {
      scene.Dog.HeadingRad = HeadingOf(dog_[size_t(k) - 1], dog, scene.Dog.HeadingRad);
      scene.Rabbit.HeadingRad = HeadingOf(rabbit_[size_t(k) - 1], rabbit, scene.Rabbit.HeadingRad);
    } else {
      scene.Dog.HeadingRad = HeadingOf(dog, rabbit, scene.Dog.HeadingRad);
    }
    // The rabbit disappears at the last step of a chase it survives; at earlier steps, or after
    // any other end, it is drawn.
    scene.Rabbit.Visible = !(k == LastStep() && end_ == lab::TEvasionEnd::Safe);
    // The trail stops short of the dog's present position while the rabbit's line includes its
    // own: at k = 3 they have 3 and 4 points.
    for (int64_t j = 0; j < k; ++j) scene.DogTrail.push_back(dog_[size_t(j)]);
    for (int64_t j = 0; j <= k; ++j) scene.RabbitLine.push_back(rabbit_[size_t(j)]);
    // A refused record has no continuous positions, and size() - 1 on the empty vector would wrap
    // round to a huge index.
    if (!curveDog_.empty()) {
      // The continuous chase may end sooner than the discrete one; its curve then rests at its
      // last entry. With 40 entries, step 50 shows entry 39.
      const size_t at = std::min<size_t>(size_t(k), curveDog_.size() - 1);
      for (size_t i = 0; i <= at; ++i) scene.Curve.push_back(curveDog_[i]);
      scene.CurveDog = curveDog_[at];
      scene.CurveRabbit = curveRabbit_[at];
    }
    scene.Apollonius =
        ApolloniusShape(rabbit, dog, settings_.Lab.RabbitSpeed, settings_.Lab.DogSpeed);
    return scene;
  }

  QStringList ReadoutAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, LastStep());
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(k).arg(LastStep());
    // The lines further down report results of the two runs, which a refused record does not have.
    if (!refusal_.isEmpty()) {
      lines << QObject::tr("Outcome: not run: %1").arg(refusal_);
      return lines;
    }
    if (k < LastStep()) {
      lines << QObject::tr("Outcome: under way");
    } else {
      lines << QObject::tr("Outcome: %1").arg(EndText(end_, LastStep()));
    }
    lines
        << QObject::tr("Distance: %1 px").arg(Number(Between(dog_[size_t(k)], rabbit_[size_t(k)])));
    lines << StrategyText(settings_.Strategy, settings_.SwerveDistance);
    lines << QObject::tr("Continuous: %1 after %2 steps")
                 .arg(ContinuousEndText(continuousEnd_), Number(continuousTime_));
    if (closedForm_) {
      lines << QObject::tr("closed form: %1 after %2 steps")
                   .arg(closedForm_->Safe ? QObject::tr("safe") : QObject::tr("caught"),
                        Number(closedForm_->Time));
    }
    if (settings_.Strategy == lab::TRabbitStrategy::Escape) {
      // Degrees clockwise from straight up: y is negated because it grows downwards, and adding
      // 360 before fmod removes negative angles. A course of (-1, 0) gives -90 and so 270; (0, -1)
      // gives 0.
      const double heading =
          std::fmod(std::atan2(escape_.X, -escape_.Y) * 180 / std::numbers::pi + 360, 360);
      // Taken from entry 0 whatever k is, unlike the shape in SceneAt, which follows the step
      // shown.
      const TApolloniusShape a =
          ApolloniusShape(rabbit_[0], dog_[0], settings_.Lab.RabbitSpeed, settings_.Lab.DogSpeed);
      lines << QObject::tr(
                   "Apollonius circle at the start: centre %1,%2, radius %3 px; heading "
                   "%4\u00b0")
                   .arg(Number(a.Centre.x()), Number(a.Centre.y()), Number(a.Radius),
                        Number(heading, 1));
    }
    return lines;
  }

  TChartData Chart() const override {
    TChartData d;
    d.Title = QObject::tr("Distance between the dog and the rabbit");
    d.Quantity = QObject::tr("distance (px)");
    d.CsvColumn = QStringLiteral("distance");
    // The index serves as the horizontal value, so point k of either line stands at k; the lines
    // may differ in length.
    for (size_t k = 0; k < dog_.size(); ++k) {
      d.Discrete.push_back(QPointF(double(k), Between(dog_[k], rabbit_[k])));
    }
    for (size_t k = 0; k < curveDog_.size(); ++k) {
      d.Continuous.push_back(QPointF(double(k), Between(curveDog_[k], curveRabbit_[k])));
    }
    d.Levels = {{kEvasionTag, QObject::tr("tag \u2264 %1 px").arg(Number(kEvasionTag, 0))}};
    return d;
  }

  // The runner's table of the same chase (lab::EvasionCsv), run again for it since the record
  // keeps only what it draws; a refused chase has no step to write.
  QByteArray Csv() const override {
    if (!refusal_.isEmpty())
      return QByteArray(lab::ChaseCsvHeader().data(), qsizetype(lab::ChaseCsvHeader().size())) +
             '\n';
    // Settings, start and step limit must match those given to the discrete chase in the
    // constructor, or the table would describe another chase.
    return QByteArray::fromStdString(lab::EvasionCsv(settings_, start_, kMostSteps));
  }

  bool PiecesMovable() const override { return true; }

 private:
  // Appends to both vectors together, so they stay equally long; SceneAt and Chart check the dog's
  // size alone and index both.
  static void Keep(const lab::TEvasionChase& c, std::vector<QPointF>& dog,
                   std::vector<QPointF>& rabbit) {
    dog.push_back(ToQt(c.Dog()));
    rabbit.push_back(ToQt(c.Rabbit()));
  }

  static QString EndText(lab::TEvasionEnd end, int64_t steps) {
    switch (end) {
      case lab::TEvasionEnd::Caught:
        return QObject::tr("the dog tagged the rabbit");
      case lab::TEvasionEnd::Safe:
        return QObject::tr("the rabbit is safe in its hole");
      case lab::TEvasionEnd::Running:
      case lab::TEvasionEnd::StepLimit:
        break;
    }
    return QObject::tr("not ended after %1 steps").arg(steps);
  }

  static QString ContinuousEndText(lab::TEvasionEnd end) {
    switch (end) {
      case lab::TEvasionEnd::Caught:
        return QObject::tr("caught");
      case lab::TEvasionEnd::Safe:
        return QObject::tr("safe");
      case lab::TEvasionEnd::Running:
      case lab::TEvasionEnd::StepLimit:
        break;
    }
    return QObject::tr("still running");
  }

  lab::TEvasionSettings settings_;
  TChaseField start_;
  QString refusal_;
  std::vector<QPointF> dog_;
  std::vector<QPointF> rabbit_;
  std::vector<QPointF> curveDog_;  // the continuous chase at every whole step
  std::vector<QPointF> curveRabbit_;
  lab::TEvasionEnd end_ = lab::TEvasionEnd::Running;
  lab::TEvasionEnd continuousEnd_ = lab::TEvasionEnd::Running;
  double continuousTime_ = 0;
  // Empty for a refused chase too, which leaves its line out of the readout.
  std::optional<lab::TEvasionClosedForm> closedForm_;
  TPlanePoint escape_{0, -1};
};

}  // namespace

// The tests run in order and the first that applies gives the sentence, so a hungry dog is
// reported before any fault in the settings.
QString EvasionRefusal(const TChoices& c) {
  if (c.Strategy == lab::TRabbitStrategy::Path) return {};
  if (c.Settings.Hungry)
    return QObject::tr("a rabbit that flees is chased by a dog that is not hungry");
  const auto fault = lab::EvasionFault(lab::SetupEvasion(SetupOf(c)));
  if (!fault) return {};
  // The fault is recognised by its text, so these literals must match what lab::EvasionFault
  // returns; any other text is put into the general sentence as it stands.
  if (*fault == "law")
    return QObject::tr("a rabbit cannot flee a dog under pronav: pick another law");
  if (*fault == "speeds") {
    return QObject::tr("the best straight escape needs the rabbit running, slower than the dog");
  }
  return QObject::tr("the %1 is out of its range")
      .arg(QString::fromLatin1(fault->data(), qsizetype(fault->size())));
}

std::unique_ptr<TChaseRecord> RecordEvasion(const TChoices& c) {
  return std::make_unique<TEvasionRecord>(lab::SetupEvasion(SetupOf(c)), FieldOf(c),
                                          EvasionRefusal(c));
}

}  // namespace corvane::labwindow
