// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Evasion.h"

#include <cmath>
#include <cstdint>

#include "ChoiceTable.h"
#include "FieldDesign.h"
#include "PursuitLaws.h"
#include "RabbitPath.h"

namespace corvane::lab {
namespace {

// The designed tag distance, half the two widths in whole pixels, as the scenarios take it.
constexpr int32_t kTagPixels = (kDesignedDog.Width + kDesignedRabbit.Width) / 2;
constexpr double kTagDistance = kTagPixels;

double Length(TPlanePoint p) {
  return std::hypot(p.X, p.Y);
}

TPlanePoint Unit(TPlanePoint p) {
  const double d = Length(p);
  if (d == 0) return {0, -1};  // north, as the designed rabbit runs
  return {p.X / d, p.Y / d};
}

TPlanePoint Less(TPlanePoint a, TPlanePoint b) {
  return {a.X - b.X, a.Y - b.Y};
}

TPlanePoint HoleCentre(const TChaseField& f) {
  const TPoint h = ShapeCentre(f.Hole);
  return {static_cast<double>(h.X), static_cast<double>(h.Y)};
}

// The earliest t in [0, until] at which from + u t comes within reach of centre, if any.
std::optional<double> Entry(TPlanePoint from, TPlanePoint u, TPlanePoint centre, double reach,
                            double until) {
  // With u of length 1, the distance at t is within reach where t^2 + 2bt + c <= 0. From (0, 10)
  // heading (0, -1) to a reach of 4 about (0, 0), b = -10, c = 84 and disc = 16, so t = 10 - 4 =
  // 6.
  const TPlanePoint w = Less(from, centre);
  const double b = w.X * u.X + w.Y * u.Y;
  const double c = w.X * w.X + w.Y * w.Y - reach * reach;
  if (c <= 0) return 0.0;
  const double disc = b * b - c;
  if (disc < 0) return std::nullopt;
  // The smaller root is where the line enters the circle. As c > 0 here, both roots share a sign,
  // so a negative t means the circle lies behind.
  const double t = -b - std::sqrt(disc);
  if (t < 0 || t > until) return std::nullopt;
  return t;
}

}  // namespace

// The circle of points both reach at the same moment, the rabbit being first to those inside.
// Needs vd > vr and two distinct places, or the divisions fail. Rabbit (0, 0), dog (0, 30), speeds
// 1 and 2: span = 3, beyond = 10, so centre (0, -10) and radius 20; at (0, 10) the rabbit has run
// 10 and the dog 20.
TApollonius ApolloniusCircle(TPlanePoint rabbit, TPlanePoint dog, double vr, double vd) {
  const TPlanePoint away = Less(rabbit, dog);
  const double d = Length(away);
  const double span = vd * vd - vr * vr;
  const double beyond = d * vr * vr / span;
  return {{rabbit.X + away.X / d * beyond, rabbit.Y + away.Y / d * beyond}, d * vr * vd / span};
}

TPlanePoint EscapeHeading(TPlanePoint rabbit, TPlanePoint dog, double vr, double vd,
                          TPlanePoint hole) {
  const TApollonius a = ApolloniusCircle(rabbit, dog, vr, vd);
  // A hole centre strictly inside the circle is one the rabbit reaches first, so it runs straight
  // there. Otherwise it heads for the circle's centre, which lies on the line directly away from
  // the dog.
  if (Length(Less(hole, a.Centre)) < a.Radius) return Unit(Less(hole, rabbit));
  return Unit(Less(a.Centre, rabbit));
}

std::optional<std::string_view> EvasionFault(const TEvasionSettings& s) {
  if (s.Strategy == TRabbitStrategy::Path) return "strategy";
  if (s.Lab.Law == TPursuitLaw::ProNav) return "law";
  // Equal speeds are refused too: they would make the span that ApolloniusCircle divides by zero.
  if (s.Strategy == TRabbitStrategy::Escape &&
      !(s.Lab.RabbitSpeed > 0 && s.Lab.RabbitSpeed < s.Lab.DogSpeed)) {
    return "speeds";
  }
  // Checked whatever the strategy, not just for Swerve.
  for (const TNumberChoice& c : EntryOf(TRabbitStrategy::Swerve).Numbers) {
    if (c.Option == "swerve-distance" && !Allows(c, s.SwerveDistance)) return c.Option;
  }
  if (s.Lab.Law == TPursuitLaw::Lead &&
      !(s.Lab.LeadAngleDeg >= kMinLeadAngleDeg && s.Lab.LeadAngleDeg <= kMaxLeadAngleDeg)) {
    return "lead-angle";
  }
  return std::nullopt;
}

// Moves are counted in time steps, rounded up: 100 steps at a time step of 0.25 are 400 moves. The
// settings' rounding holds only at a time step of 1; any other moves exactly.
TEvasionChase::TEvasionChase(const TEvasionSettings& s, const TChaseField& start, int64_t maxSteps,
                             double timeStep)
    : S_(s),
      Rounding_(timeStep == 1 ? s.Lab.Rounding : TStepRounding::Exact),
      TimeStep_(timeStep),
      MaxMoves_(static_cast<int64_t>(std::ceil(static_cast<double>(maxSteps) / timeStep))),
      Hole_(HoleCentre(start)),
      HoleReach_(start.Hole.Height / 2.0),
      LeadTurn_(lab::LeadTurn(s.Lab)) {
  const TPoint dog = ShapeCentre(start.Dog);
  Dog_ = PlaceMover({static_cast<double>(dog.X), static_cast<double>(dog.Y)}, Rounding_);
  Rabbit_ = PlaceMover(RabbitStart(start), Rounding_);
  // Chosen once from the starting places and kept, so an escaping rabbit runs one straight course.
  if (s.Strategy == TRabbitStrategy::Escape) {
    Escape_ = EscapeHeading(Rabbit_.At, Dog_.At, s.Lab.RabbitSpeed, s.Lab.DogSpeed, Hole_);
  }
  if (Length(Less(Dog_.At, Rabbit_.At)) <= kTagDistance) End_ = TEvasionEnd::Caught;
}

void TEvasionChase::Step() {
  if (End_ != TEvasionEnd::Running) return;
  // Met only when the limit allows no move at all; otherwise the test after the last move has
  // already ended the chase.
  if (Moves_ >= MaxMoves_) {
    End_ = TEvasionEnd::StepLimit;
    return;
  }
  ++Moves_;
  const TPlanePoint rabbit = Rabbit_.At;
  const TPlanePoint fromDog = Less(rabbit, Dog_.At);
  TPlanePoint heading;
  switch (S_.Strategy) {
    case TRabbitStrategy::Path:
    case TRabbitStrategy::Flee:
      heading = Unit(fromDog);
      break;
    case TRabbitStrategy::Escape:
      heading = Escape_;
      break;
    case TRabbitStrategy::Swerve: {
      const TPlanePoint toHole = Unit(Less(Hole_, rabbit));
      heading = toHole;
      // Judged afresh each move, so the rabbit turns back to the hole once the gap exceeds the
      // distance.
      if (Length(fromDog) <= S_.SwerveDistance) {
        // At right angles to the line of sight, on the side the hole lies.
        const TPlanePoint u = Unit(fromDog);
        // With the dog due south, u = (0, -1) gives side (1, 0), east; a hole to the west makes
        // the product negative and flips it.
        TPlanePoint side{-u.Y, u.X};
        if (side.X * toHole.X + side.Y * toHole.Y < 0) side = {-side.X, -side.Y};
        heading = side;
      }
      break;
    }
  }
  const double vr = S_.Lab.RabbitSpeed * TimeStep_;
  // The rabbit moves first, so the dog then aims at its new place.
  MoveBy(Rabbit_, {heading.X * vr, heading.Y * vr}, Rounding_);
  // The rabbit's velocity in pixels a step, as the law reads it whatever the time step.
  const TPlanePoint moved = Less(Rabbit_.At, rabbit);
  const TPlanePoint velocity{moved.X / TimeStep_, moved.Y / TimeStep_};
  const TPlanePoint toward = Less(Rabbit_.At, Dog_.At);
  const TPlanePoint course = Unit(LawDirection(S_.Lab, toward, velocity, LeadTurn_));
  const double vd = S_.Lab.DogSpeed * TimeStep_;
  MoveBy(Dog_, {course.X * vd, course.Y * vd}, Rounding_);
  // The order decides ties: a tag beats reaching the hole in the same move, and either beats the
  // step limit.
  if (Length(Less(Dog_.At, Rabbit_.At)) <= kTagDistance) {
    End_ = TEvasionEnd::Caught;
  } else if (Length(Less(Rabbit_.At, Hole_)) <= HoleReach_) {
    End_ = TEvasionEnd::Safe;
  } else if (Moves_ >= MaxMoves_) {
    End_ = TEvasionEnd::StepLimit;
  }
}

void TEvasionChase::RunToEnd() {
  while (End_ == TEvasionEnd::Running) Step();
}

// Times are in steps of continuous motion, without rounding. Empty where the rabbit's course may
// bend, the law is another one, or neither end comes.
std::optional<TEvasionClosedForm> EvasionClosedForm(const TEvasionSettings& s,
                                                    const TChaseField& start) {
  const bool straightDog = s.Lab.Law == TPursuitLaw::Pure || s.Lab.Law == TPursuitLaw::Intercept;
  if (!straightDog || s.Strategy == TRabbitStrategy::Swerve ||
      s.Strategy == TRabbitStrategy::Path) {
    return std::nullopt;
  }
  const TPoint d = ShapeCentre(start.Dog);
  const TPlanePoint dog{static_cast<double>(d.X), static_cast<double>(d.Y)};
  const TPlanePoint rabbit = RabbitStart(start);
  const TPlanePoint hole = HoleCentre(start);
  const double reach = start.Hole.Height / 2.0;
  const double vr = s.Lab.RabbitSpeed;
  const double vd = s.Lab.DogSpeed;
  if (vr <= 0 || vd <= 0) return std::nullopt;
  const double gap = Length(Less(rabbit, dog));
  if (gap <= kTagDistance) return TEvasionClosedForm{false, 0};
  TPlanePoint u = Unit(Less(rabbit, dog));
  if (s.Strategy == TRabbitStrategy::Escape) {
    u = EscapeHeading(rabbit, dog, vr, vd, hole);
    const TApollonius circle = ApolloniusCircle(rabbit, dog, vr, vd);
    if (Length(Less(hole, circle.Centre)) < circle.Radius) {
      // The run stops at the edge of the hole's reach: 100 pixels away with a reach of 10 at speed
      // 3 takes 30 steps. A start already within reach gives 0.
      return TEvasionClosedForm{true, std::max(0.0, Length(Less(hole, rabbit)) - reach) / vr};
    }
  }
  // On the line away from the dog, unless the hole lies on the way: a rabbit at vr >= vd is
  // never tagged.
  const double capture = vd > vr ? (gap - kTagDistance) / (vd - vr) : INFINITY;
  // Entry measures distance, hence the limit capture * vr and the division by vr. A gap 60 beyond
  // the tag distance at speeds 5 and 3 closes in 30 steps, so the hole must be entered within 90
  // pixels.
  if (const auto t = Entry(rabbit, u, hole, reach, capture * vr); t) {
    return TEvasionClosedForm{true, *t / vr};
  }
  if (!std::isfinite(capture)) return std::nullopt;
  return TEvasionClosedForm{false, capture};
}

}  // namespace corvane::lab
