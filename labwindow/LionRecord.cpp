// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lion and the man as the lab model runs them: the arena, the man's run (along the wall, or
// Besicovitch's legs, each leg's start marked), the radius lion on the radius through him and a
// second lion when chosen, beside the continuous answer.

#include <QObject>
#include <cmath>

#include "Lion.h"
#include "RoundRecords.h"

namespace corvane::labwindow {
namespace {

using roundscene::ToQt;

// Fixed notation, never an exponent: 3.14159 gives "3.14" at the default two decimals and "3" at
// none.
QString Number(double v, int decimals = 2) {
  return QString::number(v, 'f', decimals);
}

double Between(TPlanePoint a, TPlanePoint b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The constructor plays the whole chase once and keeps every position; the other methods only read
// what it stored, so any step can be asked for in any order. A step number is the index into each
// track and into legs_, which all have the same length.
class TLionRecord final : public TChaseRecord {
 public:
  explicit TLionRecord(const lab::TScenarioOptions& o) {
    // Radius and Step are not set here and keep the defaults of TLionSetup. The setup is kept as a
    // member because the scene, the readout and the chart read it again after the chase object is
    // gone.
    setup_.Run = o.WallRun ? lab::TManRun::Wall : lab::TManRun::Besicovitch;
    setup_.Lions = o.Lions;
    setup_.MaxSteps = kMostSteps;
    lab::TLionChase chase(setup_);
    // One track for each piece the chase reports, sized before the first keep() because keep()
    // fills only the tracks that exist.
    tracks_.resize(chase.Now().size());
    const auto keep = [&] {
      for (size_t i = 0; i < tracks_.size(); ++i) tracks_[i].push_back(chase.Now()[i]);
      legs_.push_back(chase.Leg());
    };
    // The start is stored before any move, so index 0 is step 0: a chase of 3 steps leaves 4
    // points and LastStep() is 3. It also means no track is empty, which the clamps in SceneAt and
    // ReadoutAt rely on.
    keep();
    while (!chase.Ended()) {
      chase.Step();
      keep();
    }
    caught_ = chase.Caught();
    legScale_ = chase.LegScale();
  }

  int64_t LastStep() const override { return int64_t(tracks_[0].size()) - 1; }

  TFieldScene SceneAt(int64_t step) const override {
    const size_t k = size_t(std::clamp<int64_t>(step, 0, LastStep()));
    TFieldScene scene;
    scene.HoleVisible = false;
    const auto& man = tracks_[0];
    scene.Rabbit.Bounds = roundscene::Centred(ToQt(man[k]), kDesignedRabbit);
    scene.Rabbit.HeadingRad = roundscene::HeadingAt(man, k);
    // Caught, the man is under the lion.
    scene.Rabbit.Visible = !(caught_ && int64_t(k) == LastStep());
    TRoundScene r;
    r.Centre = ToQt(lab::kSceneCentre);
    r.Rings = {{setup_.Radius, QObject::tr("the arena's wall, radius R")}};
    r.Runs.push_back(
        {roundscene::Polyline(man, k), setup_.Run == lab::TManRun::Wall
                                           ? QObject::tr("the man's run along the wall")
                                           : QObject::tr("the man's run on Besicovitch's path")});
    // Track 0 is the man, so the lions start at 1. The first fills the scene's single Dog place;
    // further ones go to MorePursuers.
    for (size_t i = 1; i < tracks_.size(); ++i) {
      TAnimal lion;
      lion.Bounds = roundscene::Centred(ToQt(tracks_[i][k]), kDesignedDog);
      lion.HeadingRad = roundscene::HeadingAt(tracks_[i], k);
      if (i == 1) {
        scene.Dog = lion;
      } else {
        scene.MorePursuers.push_back(lion);
      }
      r.Runs.push_back({roundscene::Polyline(tracks_[i], k),
                        i == 1 ? QObject::tr("the radius lion's run")
                               : QObject::tr("the second lion's run, straight at him"),
                        true});
    }
    r.RadiusTo = ToQt(man[k]);
    if (setup_.Run == lab::TManRun::Besicovitch) {
      // The marks are gathered afresh from the start up to the step shown, so going back along the
      // timeline takes later ones away. With legs 1, 1, 2, 2, 3 and k = 3, steps 0 and 2 are
      // marked and the label counts 2 so far.
      for (size_t i = 0; i <= k; ++i) {
        if (i == 0 || legs_[i] != legs_[i - 1]) r.LegStarts.push_back(ToQt(man[i]));
      }
      r.LegName = QObject::tr("where each leg c/i begins (%1 so far)").arg(r.LegStarts.size());
    }
    scene.Round = r;
    return scene;
  }

  QStringList ReadoutAt(int64_t step) const override {
    const int64_t k = std::clamp<int64_t>(step, 0, LastStep());
    QStringList lines;
    lines << QObject::tr("Step %1 of %2").arg(k).arg(LastStep());
    if (k < LastStep()) {
      lines << QObject::tr("Outcome: under way");
    } else if (caught_) {
      lines << QObject::tr(
                   "Outcome: the lion catches the man at step %1, in an arena of radius "
                   "%2 px")
                   .arg(LastStep())
                   .arg(Number(setup_.Radius, 0));
    } else {
      lines << QObject::tr("Outcome: the man is free after %1 steps").arg(LastStep());
    }
    lines << QObject::tr("Nearest lion: %1 px").arg(Number(Nearest(size_t(k))));
    if (setup_.Run == lab::TManRun::Besicovitch) {
      const int64_t leg = legs_[size_t(k)];
      // %1 stands twice in the text and the first arg fills both places; the pair after it fills
      // %2 and %3. With c = 60 px, leg 3 reads as c/3 = 20.00 px.
      lines << QObject::tr("Leg %1, of length c/%1 = %2 px (c = %3 px)")
                   .arg(leg)
                   .arg(Number(legScale_ / double(leg)), Number(legScale_));
    }
    if (setup_.Run == lab::TManRun::Wall) {
      lines << QObject::tr("Continuous: the radius lion catches him after \u03c0R/2 = %1 steps")
                   .arg(Number(lab::WallCaptureTime(setup_.Radius)));
    } else if (setup_.Lions > 1) {
      lines << QObject::tr(
          "Continuous: Besicovitch's path escapes one lion; against two it gives no bound");
    } else {
      const lab::TBesicovitchBound b =
          lab::BesicovitchBound(setup_.Radius, lab::kBesicovitchHorizon);
      lines << QObject::tr(
                   "Continuous: never caught; in %1 steps (%2 legs) no lion comes within "
                   "%3 px of him, and he stays within %4 px of the centre")
                   .arg(Number(lab::kBesicovitchHorizon, 0))
                   .arg(b.Legs)
                   .arg(QString::fromStdString(lab::PowerOfTenText(b.Log10Nearest)), Number(b.Farthest));
    }
    return lines;
  }

  // How near the nearest lion is: the discrete lion catches once it is within its move. On the
  // wall beside the continuous radius lion's R (1 - sin(v t / R)), to its catch at pi R / (2 v).
  TChartData Chart() const override {
    TChartData d;
    d.Title = QObject::tr("Distance from the man to the nearest lion");
    d.Quantity = QObject::tr("distance (px)");
    d.CsvColumn = QStringLiteral("distance");
    for (size_t k = 0; k < tracks_[0].size(); ++k) d.Discrete.push_back({double(k), Nearest(k)});
    // The curve follows one radius lion, so it is left out when a second lion could be the nearest
    // in the discrete series.
    if (setup_.Run == lab::TManRun::Wall && setup_.Lions == 1) {
      const double end = lab::WallCaptureTime(setup_.Radius);
      // Samples every whole step and then the capture time itself: an end of 3.4 gives t = 0, 1,
      // 2, 3, 3.4. The exact comparison that stops the loop is sound because std::min hands back
      // end unchanged.
      for (double t = 0;; t = std::min(t + 1, end)) {
        const lab::TWallRun at = lab::ContinuousWallRun(setup_.Radius, t);
        d.Continuous.push_back({t, Between(at.Man, at.Lion)});
        if (t == end) break;
      }
    }
    d.Levels = {{lab::kLionSpeed * setup_.Step, QObject::tr("a move: caught within it")}};
    return d;
  }

  QByteArray Csv() const override { return roundscene::TracksCsv(lab::TScenario::Lion, tracks_); }

  bool PiecesMovable() const override { return false; }

 private:
  // k must be a stored step; nothing is checked here, so callers clamp it or loop within the
  // track. With lions 5 px and 10 px away the result is 5, and with no lion track it would stay
  // infinite.
  double Nearest(size_t k) const {
    double nearest = INFINITY;
    for (size_t i = 1; i < tracks_.size(); ++i) {
      nearest = std::min(nearest, Between(tracks_[0][k], tracks_[i][k]));
    }
    return nearest;
  }

  lab::TLionSetup setup_;
  std::vector<std::vector<TPlanePoint>> tracks_;  // the man, then each lion
  std::vector<int64_t> legs_;                     // the leg he is on after each step
  bool caught_ = false;
  double legScale_ = 0;
};

}  // namespace

// The chase has been played to its end by the time this returns, so the cost of a long one falls
// on this call.
std::unique_ptr<TChaseRecord> RecordLion(const lab::TScenarioOptions& options) {
  return std::make_unique<TLionRecord>(options);
}

}  // namespace corvane::labwindow
