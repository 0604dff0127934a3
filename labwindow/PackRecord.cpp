// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackRecord.h"

#include <QObject>
#include <cmath>
#include <vector>

#include "ChaseCsv.h"
#include "Pack.h"
#include "SetupChoices.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

// Plays a chase of several dogs and rabbits to its end once, in the record's constructor, keeping
// a frame of boxes and targets for the start and for each step after it. A step shown is then an
// index into those frames, which give the scene its bodies, headings and trails and the chart its
// distances. Outcomes are not in the frames: they are read from the finished chase, so a rabbit
// counts as out only from its OutAt step on. The CSV runs the chase anew from the kept settings.
QRectF ToQt(const TShapeBounds& b) {
  return QRectF(b.Left, b.Top, b.Width, b.Height);
}

double HeadingOf(QPointF from, QPointF to, double otherwise) {
  const QPointF d = to - from;
  // Without a move atan2(0, 0) would give 0 and turn the animal to face right, so the caller's
  // heading stands. With y growing downwards, a move from (10, 10) to (10, 20) gives pi/2, down
  // the field.
  if (d.isNull()) return otherwise;
  return std::atan2(d.y(), d.x());
}

// Every animal's box at one step, the rabbits first, and how many rabbits were out by then.
struct TPackFrame {
  std::vector<QRectF> Rabbits;
  std::vector<QRectF> Dogs;
  std::vector<int> Targets;  // each dog's target, 0-based
};

class TPackRecord final : public TChaseRecord {
 public:
  explicit TPackRecord(const lab::TPackSettings& p) : pack_(p), chase_(p, kMostSteps) {
    // The start is kept before any step, so frame k is step k and LastStep is at least 0, which
    // the clamps below rely on.
    Keep();
    while (chase_.End() == lab::TPackEnd::Running) {
      chase_.Step();
      Keep();
    }
    hole_ = ToQt(TShapeBounds{p.HoleAt.X, p.HoleAt.Y, kDesignedHole.Width, kDesignedHole.Height});
  }

  int64_t LastStep() const override { return int64_t(frames_.size()) - 1; }

  TFieldScene SceneAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, LastStep());
    TFieldScene scene;
    // The scene's single dog and rabbit are hidden, as the animals go into scene.Pack instead.
    scene.Dog.Visible = false;
    scene.Rabbit.Visible = false;
    scene.Hole = hole_;
    const TPackFrame& now = frames_[size_t(k)];
    for (size_t r = 0; r < now.Rabbits.size(); ++r) {
      TPackAnimal a;
      a.Number = int(r) + 1;
      a.Body.Bounds = now.Rabbits[r];
      if (k > 0) {
        a.Body.HeadingRad = HeadingOf(frames_[size_t(k) - 1].Rabbits[r].center(),
                                      now.Rabbits[r].center(), a.Body.HeadingRad);
      }
      // This is the rabbit's state at the end of the chase, not at step k, hence the test of
      // OutAt: a rabbit safe at step 57 is still seen at 56 and gone from 57 on. A tagged or
      // caught one stays in sight.
      const lab::TPackRabbitState& end = chase_.Rabbits()[r];
      a.Body.Visible = !(end.Outcome && *end.Outcome == coSafe && end.OutAt <= k);
      for (int64_t j = 0; j <= k; ++j) a.Trail.push_back(frames_[size_t(j)].Rabbits[r].center());
      scene.Pack.push_back(std::move(a));
    }
    for (size_t d = 0; d < now.Dogs.size(); ++d) {
      TPackAnimal a;
      a.Dog = true;
      a.Number = int(d) + 1;
      a.Body.Bounds = now.Dogs[d];
      // A negative target falls back to the first rabbit, so the index stays valid.
      const QPointF target = now.Rabbits[size_t(std::max(0, now.Targets[d]))].center();
      // A dog faces the way it last moved; at the start, or after a step without a move, it faces
      // its target.
      a.Body.HeadingRad =
          k > 0 ? HeadingOf(frames_[size_t(k) - 1].Dogs[d].center(), now.Dogs[d].center(),
                            HeadingOf(now.Dogs[d].center(), target, a.Body.HeadingRad))
                : HeadingOf(now.Dogs[d].center(), target, a.Body.HeadingRad);
      // Step k itself is left out, unlike in a rabbit's trail: at step 3 a dog has three dots,
      // from steps 0 to 2, and at step 0 none.
      for (int64_t j = 0; j < k; ++j) a.Trail.push_back(frames_[size_t(j)].Dogs[d].center());
      scene.Pack.push_back(std::move(a));
    }
    return scene;
  }

  QStringList ReadoutAt(int64_t k) const override {
    k = std::clamp<int64_t>(k, 0, LastStep());
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(k).arg(LastStep());
    if (k < LastStep()) {
      lines << QObject::tr("Outcome: under way");
    } else if (chase_.End() == lab::TPackEnd::AllOut) {
      lines << QObject::tr("Outcome: every rabbit is out");
    } else {
      lines << QObject::tr("Outcome: not ended after %1 steps").arg(LastStep());
    }
    for (size_t r = 0; r < chase_.Rabbits().size(); ++r) {
      const lab::TPackRabbitState& s = chase_.Rabbits()[r];
      const bool out = s.Outcome && s.OutAt <= k;
      lines << PackRabbitText(int(r) + 1, out ? s.Outcome : std::nullopt, s.OutAt, s.CaughtBy);
    }
    for (size_t d = 0; d < chase_.Dogs().size(); ++d) {
      int caught = 0;
      for (const lab::TPackRabbitState& s : chase_.Rabbits()) {
        // CaughtBy counts dogs from 0, and a catch is added only once the step shown has reached
        // it.
        if (s.CaughtBy == int(d) && s.OutAt <= k) ++caught;
      }
      lines << QObject::tr("dog %1: caught %2").arg(d + 1).arg(caught);
    }
    return lines;
  }

  // The first rabbit's distance to the nearest dog, while it runs.
  TChartData Chart() const override {
    TChartData d;
    d.Title = QObject::tr("Distance between rabbit 1 and the nearest dog");
    d.Quantity = QObject::tr("distance (px)");
    d.CsvColumn = QStringLiteral("distance");
    const lab::TPackRabbitState& first = chase_.Rabbits().front();
    for (size_t k = 0; k < frames_.size(); ++k) {
      // The step the rabbit goes out at is still charted: out at step 57, it has 58 points, 0 to
      // 57.
      if (first.Outcome && int64_t(k) > first.OutAt) break;
      double nearest = INFINITY;
      for (const QRectF& dog : frames_[k].Dogs) {
        const QPointF gap = dog.center() - frames_[k].Rabbits.front().center();
        nearest = std::min(nearest, std::hypot(gap.x(), gap.y()));
      }
      d.Discrete.push_back(QPointF(double(k), nearest));
    }
    return d;
  }

  // The runner's table of the same chase (lab::PackCsv): the chase is run again for it, since the
  // record keeps only what it draws.
  QByteArray Csv() const override {
    return QByteArray::fromStdString(lab::PackCsv(pack_, kMostSteps));
  }

  // The pieces are the set-up's list: moved in its file, not by a drag.
  bool PiecesMovable() const override { return false; }

 private:
  void Keep() {
    TPackFrame f;
    for (const lab::TPackRabbitState& r : chase_.Rabbits()) {
      f.Rabbits.push_back(ToQt(r.State.Field.Rabbit));
    }
    for (const lab::TPackDogState& d : chase_.Dogs()) {
      f.Dogs.push_back(ToQt(d.State.Field.Dog));
      f.Targets.push_back(d.Target);
    }
    frames_.push_back(std::move(f));
  }

  lab::TPackSettings pack_;
  lab::TPackChase chase_;
  // Indexed by step. SceneAt looks up an animal in the frame before by the same index, so the
  // animals' order must not change between frames.
  std::vector<TPackFrame> frames_;
  QRectF hole_;
};

}  // namespace

// outAt and caughtBy are read only when there is an outcome. caughtBy counts from 0 and the text
// from 1, so caughtBy 0 reads as dog 1.
QString PackRabbitText(int number, const std::optional<TChaseOutcome>& outcome, int64_t outAt,
                       int caughtBy) {
  if (!outcome) return QObject::tr("rabbit %1: running").arg(number);
  switch (*outcome) {
    case coTagged:
      return QObject::tr("rabbit %1: tagged by dog %2 at step %3")
          .arg(number)
          .arg(caughtBy + 1)
          .arg(outAt);
    case coCaught:
      return QObject::tr("rabbit %1: caught by the hungry dog %2 at step %3")
          .arg(number)
          .arg(caughtBy + 1)
          .arg(outAt);
    case coSafe:
      return QObject::tr("rabbit %1: safe in the hole at step %2").arg(number).arg(outAt);
    case coInterrupted:
      break;
  }
  return QObject::tr("rabbit %1: out at step %2").arg(number).arg(outAt);
}

// The whole chase is played before this returns, so the call takes as long as the chase does.
std::unique_ptr<TChaseRecord> RecordPack(const TChoices& c) {
  return std::make_unique<TPackRecord>(lab::SetupPack(SetupOf(c)));
}

}  // namespace corvane::labwindow
