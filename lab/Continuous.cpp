// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Continuous.h"

#include <algorithm>
#include <cmath>

#include "ChoiceTable.h"
#include "PursuitLaws.h"

namespace corvane::lab {
namespace {

TPlanePoint Centre(const TShapeBounds& b) {
  const TPoint c = ShapeCentre(b);
  return {static_cast<double>(c.X), static_cast<double>(c.Y)};
}

// The dog's state in the integration: its centre and, for ProNav, its heading.
struct TOdeState {
  double X = 0;
  double Y = 0;
  double Heading = 0;
};

TOdeState Plus(const TOdeState& a, const TOdeState& d, double h) {
  return {a.X + h * d.X, a.Y + h * d.Y, a.Heading + h * d.Heading};
}

// The law in continuous time, as its entry steers (TLawSteering): the rabbit is where its path
// puts it; a law with a heading of its own runs along it and turns it at its rate (ProNav: N
// times the line of sight's), any other runs where it aims.
class TContinuousLaw {
 public:
  TContinuousLaw(const TLabSettings& s, const TChaseField& start)
      : s_(s),
        steering_(EntryOf(s.Law).Motion.Steering),
        motion_(RabbitMotion(s, RabbitStart(start))),
        turn_(LeadTurn(s)) {}

  TPlanePoint Rabbit(double t) const { return motion_.At(t); }
  TPlanePoint RabbitV(double t) const { return motion_.VelocityAt(t); }

  TPlanePoint DogVelocity(const TOdeState& x, TPlanePoint rabbit, TPlanePoint rabbitV) const {
    const double vd = s_.DogSpeed;
    if (steering_.HeadingRate) return {vd * std::cos(x.Heading), vd * std::sin(x.Heading)};
    const TPlanePoint d = steering_.Aim(s_, {rabbit.X - x.X, rabbit.Y - x.Y}, rabbitV, turn_);
    const double n = std::sqrt(d.X * d.X + d.Y * d.Y);
    if (n == 0) return {};
    return {vd * d.X / n, vd * d.Y / n};
  }

  TOdeState Derivative(double t, const TOdeState& x) const {
    TPlanePoint r;
    TPlanePoint vr;
    motion_.AtAndVelocity(t, r, vr);
    const TPlanePoint v = DogVelocity(x, r, vr);
    TOdeState d{v.X, v.Y, 0};
    if (steering_.HeadingRate) {
      d.Heading = steering_.HeadingRate(s_, {r.X - x.X, r.Y - x.Y}, {vr.X - v.X, vr.Y - v.Y});
    }
    return d;
  }

  // The rate at which the distance falls (positive while closing).
  double ClosingRate(double t, const TOdeState& x) const {
    TPlanePoint r;
    TPlanePoint vr;
    motion_.AtAndVelocity(t, r, vr);
    const TPlanePoint v = DogVelocity(x, r, vr);
    const double rx = r.X - x.X;
    const double ry = r.Y - x.Y;
    const double d = std::sqrt(rx * rx + ry * ry);
    if (d == 0) return 0;
    return -(rx * (vr.X - v.X) + ry * (vr.Y - v.Y)) / d;
  }

  double Distance(double t, const TOdeState& x) const {
    const TPlanePoint r = Rabbit(t);
    return std::sqrt((r.X - x.X) * (r.X - x.X) + (r.Y - x.Y) * (r.Y - x.Y));
  }

 private:
  const TLabSettings& s_;
  const TLawSteering& steering_;
  TRabbitMotion motion_;
  TPlanePoint turn_;
};

// When the rabbit first becomes safe at or after `from`, if before `to`: on North on the
// designed field at the moment its top reaches the designed safe line; elsewhere when its centre
// enters the hole's half-height about the hole's centre (found by bisection inside the step that
// enters it).
class TSafety {
 public:
  TSafety(const TLabSettings& s, const TChaseField& start, const TContinuousLaw& law)
      : hole_(start.Hole),
        law_(law),
        byLine_(s.Path == TRabbitPath::North && SafeByDesignedLine(start)) {
    if (byLine_) {
      if (s.RabbitSpeed > 0) {
        const double l = static_cast<double>(start.Rabbit.Top) - SafeLine(start.Rabbit, start.Hole);
        northTime_ = l > 0 ? l / s.RabbitSpeed : 0;
      } else if (static_cast<double>(start.Rabbit.Top) < SafeLine(start.Rabbit, start.Hole)) {
        northTime_ = 0;
      }
    }
  }

  std::optional<double> Within(double from, double to) const {
    if (byLine_) {
      if (northTime_ && *northTime_ <= to) return *northTime_;
      return std::nullopt;
    }
    if (SafeOffNorth(law_.Rabbit(from), hole_)) return from;
    if (!SafeOffNorth(law_.Rabbit(to), hole_)) return std::nullopt;
    double lo = from;
    double hi = to;
    for (int i = 0; i < 50; ++i) {
      const double mid = (lo + hi) / 2;
      (SafeOffNorth(law_.Rabbit(mid), hole_) ? hi : lo) = mid;
    }
    return hi;
  }

 private:
  TShapeBounds hole_;
  const TContinuousLaw& law_;
  bool byLine_;
  std::optional<double> northTime_;
};

// The integration shared by the sampled chase and the map's outcome. A step that brings the dog
// within two steps' travel of the rabbit ends in a straight run: the capture time is taken as
// the distance over the closing rate there, where the law's direction is about to become
// singular.
TContinuousChase Integrate(const TLabSettings& s, const TChaseField& start, double until,
                           double within, double h, bool sample) {
  TContinuousChase c;
  const TContinuousLaw law(s, start);
  const TSafety safety(s, start, law);
  const TPlanePoint dog0 = Centre(start.Dog);
  const TPlanePoint rabbit0 = law.Rabbit(0);
  TOdeState x{dog0.X, dog0.Y, std::atan2(rabbit0.Y - dog0.Y, rabbit0.X - dog0.X)};
  const auto keep = [&](double t, const TOdeState& at) {
    if (!sample) return;
    c.Dog.push_back({at.X, at.Y});
    c.Rabbit.push_back(law.Rabbit(t));
  };
  keep(0, x);
  // Near the rabbit the law turns ever faster: a step there covers at most a quarter of the gap
  // at the two's closing speed, down to h / 4096, and within that floor's travel of the rabbit
  // the rest is taken as a straight run at the closing rate. So no step passes the rabbit, and
  // the curve's end is followed as finely as its start.
  const double speeds =
      std::abs(static_cast<double>(s.DogSpeed)) + std::abs(static_cast<double>(s.RabbitSpeed));
  const double shortest = h / 4096;
  const double guard = 2 * speeds * shortest;
  const auto steps = static_cast<int64_t>(std::ceil(std::max(until, 0.0) / h));
  const auto perSample = static_cast<int64_t>(std::llround(1 / h));
  double t = 0;
  double before = 0;  // the last step's start: safety is looked for since then
  double dBefore = law.Distance(0, x);
  int64_t whole = 0;  // steps of h completed; time is whole * h at each, without drift
  bool first = true;
  int64_t shortened = 0;
  for (;;) {
    // Either end at this time, or go on.
    const double d = law.Distance(t, x);
    if (d <= within) {
      // Crossed in the last step: between its ends, linearly.
      c.CaptureTime =
          first || dBefore <= d ? t : before + (dBefore - within) / (dBefore - d) * (t - before);
    } else if (d <= within + guard) {
      const double rate = law.ClosingRate(t, x);
      if (rate > 0) c.CaptureTime = t + (d - within) / rate;
    }
    first = false;
    dBefore = d;
    const std::optional<double> safe =
        safety.Within(before, c.CaptureTime ? std::max(*c.CaptureTime, t) : t);
    if (safe && (!c.CaptureTime || *safe < *c.CaptureTime)) {
      c.CaptureTime.reset();
      c.SafeTime = safe;
      c.Outcome = TContinuousOutcome::Safe;
      return c;
    }
    if (c.CaptureTime) {
      c.CaptureAt = law.Rabbit(*c.CaptureTime);
      c.Outcome = TContinuousOutcome::Caught;
      return c;
    }
    if (whole >= steps) return c;
    const double toWhole = static_cast<double>(whole + 1) * h - t;
    const double near = speeds > 0 ? (d - within) / (4 * speeds) : toWhole;
    const double hh = std::min(toWhole, std::max(near, shortest));
    const TOdeState k1 = law.Derivative(t, x);
    const TOdeState k2 = law.Derivative(t + hh / 2, Plus(x, k1, hh / 2));
    const TOdeState k3 = law.Derivative(t + hh / 2, Plus(x, k2, hh / 2));
    const TOdeState k4 = law.Derivative(t + hh, Plus(x, k3, hh));
    x.X += hh / 6 * (k1.X + 2 * k2.X + 2 * k3.X + k4.X);
    x.Y += hh / 6 * (k1.Y + 2 * k2.Y + 2 * k3.Y + k4.Y);
    x.Heading += hh / 6 * (k1.Heading + 2 * k2.Heading + 2 * k3.Heading + k4.Heading);
    before = t;
    if (hh == toWhole) {
      ++whole;
      t = static_cast<double>(whole) * h;
      if (perSample > 0 && whole % perSample == 0) keep(t, x);
    } else {
      t += hh;
      if (++shortened > kMostShortenedSteps) return c;
    }
  }
}

// The outcome alone, by the Dormand-Prince pair of orders 5 and 4 with the step chosen for a
// local error of kMapTolerance pixels: far from the rabbit the pursuit curve is smooth and the
// steps grow long, near it they shrink. A step never covers more than the gap left to the
// rabbit at the two's closing speed, nor more than the hole's half-height along the rabbit's
// path, so neither the capture nor the hole can be stepped over; within one step's travel of the
// rabbit the rest is taken as a straight run at the closing rate.
TContinuousOutcome IntegrateOutcome(const TLabSettings& s, const TChaseField& start, double until) {
  const TContinuousLaw law(s, start);
  const TSafety safety(s, start, law);
  const TPlanePoint dog0 = Centre(start.Dog);
  const TPlanePoint rabbit0 = law.Rabbit(0);
  TOdeState x{dog0.X, dog0.Y, std::atan2(rabbit0.Y - dog0.Y, rabbit0.X - dog0.X)};
  const double vd = std::abs(static_cast<double>(s.DogSpeed));
  const double vr = std::abs(static_cast<double>(s.RabbitSpeed));
  // Within one step's travel the path is straight to well under a pixel: the rest is a run.
  const double guard = vd;
  const double holeStep = vr > 0 ? start.Hole.Height / (2 * vr) : 1e300;
  // The tableau's error weights: the fifth-order row less the fourth-order one.
  constexpr double e1 = 71.0 / 57600, e3 = -71.0 / 16695, e4 = 71.0 / 1920, e5 = -17253.0 / 339200,
                   e6 = 22.0 / 525, e7 = -1.0 / 40;
  double t = 0;
  double h = 1;
  TOdeState k1 = law.Derivative(t, x);
  for (;;) {
    const double d = law.Distance(t, x);
    std::optional<double> caught;
    if (d == 0) {
      caught = t;
    } else if (d <= guard) {
      const double rate = law.ClosingRate(t, x);
      if (rate > 0) caught = t + d / rate;
    }
    if (const std::optional<double> safe = safety.Within(t, caught ? std::max(*caught, t) : t);
        safe && (!caught || *safe < *caught)) {
      return TContinuousOutcome::Safe;
    }
    if (caught) return TContinuousOutcome::Caught;
    if (t >= until) return TContinuousOutcome::NeverEnds;
    const double reach = std::max(kMapMinStep, (d - guard / 2) / (vd + vr));
    h = std::min({h, reach, holeStep, until - t});
    h = std::max(h, std::min(kMapMinStep, until - t));
    for (;;) {
      const TOdeState k2 = law.Derivative(t + h / 5, Plus(x, k1, h / 5));
      const TOdeState y3{x.X + h * (3.0 / 40 * k1.X + 9.0 / 40 * k2.X),
                         x.Y + h * (3.0 / 40 * k1.Y + 9.0 / 40 * k2.Y),
                         x.Heading + h * (3.0 / 40 * k1.Heading + 9.0 / 40 * k2.Heading)};
      const TOdeState k3 = law.Derivative(t + 3 * h / 10, y3);
      const auto comb4 = [&](double a1, double a2, double a3, auto get) {
        return get(x) + h * (a1 * get(k1) + a2 * get(k2) + a3 * get(k3));
      };
      const auto gx = [](const TOdeState& v) { return v.X; };
      const auto gy = [](const TOdeState& v) { return v.Y; };
      const auto gh = [](const TOdeState& v) { return v.Heading; };
      const TOdeState y4{comb4(44.0 / 45, -56.0 / 15, 32.0 / 9, gx),
                         comb4(44.0 / 45, -56.0 / 15, 32.0 / 9, gy),
                         comb4(44.0 / 45, -56.0 / 15, 32.0 / 9, gh)};
      const TOdeState k4 = law.Derivative(t + 4 * h / 5, y4);
      const auto comb5 = [&](auto get) {
        return get(x) + h * (19372.0 / 6561 * get(k1) - 25360.0 / 2187 * get(k2) +
                             64448.0 / 6561 * get(k3) - 212.0 / 729 * get(k4));
      };
      const TOdeState k5 = law.Derivative(t + 8 * h / 9, {comb5(gx), comb5(gy), comb5(gh)});
      const auto comb6 = [&](auto get) {
        return get(x) +
               h * (9017.0 / 3168 * get(k1) - 355.0 / 33 * get(k2) + 46732.0 / 5247 * get(k3) +
                    49.0 / 176 * get(k4) - 5103.0 / 18656 * get(k5));
      };
      const TOdeState k6 = law.Derivative(t + h, {comb6(gx), comb6(gy), comb6(gh)});
      const auto next = [&](auto get) {
        return get(x) + h * (35.0 / 384 * get(k1) + 500.0 / 1113 * get(k3) + 125.0 / 192 * get(k4) -
                             2187.0 / 6784 * get(k5) + 11.0 / 84 * get(k6));
      };
      const TOdeState y{next(gx), next(gy), next(gh)};
      const TOdeState k7 = law.Derivative(t + h, y);
      const auto error = [&](auto get) {
        return h * (e1 * get(k1) + e3 * get(k3) + e4 * get(k4) + e5 * get(k5) + e6 * get(k6) +
                    e7 * get(k7));
      };
      // A heading's error moves the dog by about its speed times the error for every step to
      // come; ten steps of it are weighed against the places' errors.
      const double err = std::max(
          {std::abs(error(gx)), std::abs(error(gy)), 10 * std::max(vd, 1.0) * std::abs(error(gh))});
      // The usual (tol / err)^(1/5), taken as the fourth root: a touch more cautious, and two
      // square roots instead of a power.
      const double grow = err > 0 ? 0.9 * std::sqrt(std::sqrt(kMapTolerance / err)) : 5.0;
      if (err <= kMapTolerance || h <= kMapMinStep) {
        t += h;
        x = y;
        k1 = k7;  // the last stage is the next step's first
        h *= std::clamp(grow, 0.2, 5.0);
        break;
      }
      h = std::max(kMapMinStep, h * std::clamp(grow, 0.2, 1.0));
    }
  }
}

}  // namespace

TContinuousChase IntegrateContinuous(const TLabSettings& s, const TChaseField& start, double until,
                                     double within) {
  return Integrate(s, start, until, within, kIntegrationStep, true);
}

std::optional<TPursuitStart> StraightStart(const TLabSettings& s, const TChaseField& start) {
  if (!EntryOf(s.Path).Straight) return std::nullopt;
  TPursuitStart p;
  p.Pursuer = Centre(start.Dog);
  p.Target = RabbitStart(start);
  p.Course = StraightCourse(s);
  p.PursuerSpeed = s.DogSpeed;
  p.TargetSpeed = s.RabbitSpeed;
  return p;
}

std::optional<double> PureCaptureTime(const TPursuitStart& s) {
  return IdealCaptureTime(s);
}

std::optional<double> InterceptCaptureTime(const TPursuitStart& s) {
  const double vd = s.PursuerSpeed;
  const double vr = s.TargetSpeed;
  const double dx = s.Target.X - s.Pursuer.X;
  const double dy = s.Target.Y - s.Pursuer.Y;
  // A dog of no speed stands; one of negative speed runs away from the meeting point its law
  // aims at (the law meets the rabbit at the speed's size). Either closes on the rabbit only when
  // the rabbit runs straight at it along the line between them, which pure pursuit's closed form
  // covers: there both laws point the dog along that line.
  if (vd <= 0) return IdealCaptureTime(s);
  if (vd > std::abs(vr)) {
    // The collision course: |r0 + vr c t| = vd t has one positive root.
    const double r0sq = dx * dx + dy * dy;
    const double u0 = dx * s.Course.X + dy * s.Course.Y;
    return (vr * u0 + std::sqrt(vr * vr * u0 * u0 + (vd * vd - vr * vr) * r0sq)) /
           (vd * vd - vr * vr);
  }
  // A rabbit as fast or faster: a meeting point only when it comes toward the dog; where there
  // is none the law falls back on pure pursuit, which cannot catch it either.
  return MeetingTime({dx, dy}, {s.Course.X * vr, s.Course.Y * vr}, vd);
}

bool HasClosedForm(const TLabSettings& s) {
  return EntryOf(s.Path).Straight && EntryOf(s.Law).ClosedForm != nullptr;
}

std::optional<double> ClosedFormCaptureTime(const TLabSettings& s, const TChaseField& start) {
  if (!HasClosedForm(s)) return std::nullopt;
  const std::optional<TPursuitStart> p = StraightStart(s, start);
  if (!p) return std::nullopt;
  return EntryOf(s.Law).ClosedForm(*p);
}

// The capture region. Put the point where the rabbit becomes safe at the origin, a along its
// path (north positive) and b across it, the rabbit starting L south of it at speed vr, the dog
// at (a, b) at speed vd. The rabbit is safe at time L / vr.
//
// Pure: the vector from the dog to the rabbit is (-(L + a), -b), so r0 = sqrt((L + a)^2 + b^2)
// and u0 = -(L + a); capture comes at T = (vd r0 + vr u0) / (vd^2 - vr^2), before safety when
//   vd r0 - vr (L + a) < (vd^2 - vr^2) L / vr,  that is  vd r0 < vd^2 L / vr + vr a.
// The right side is positive wherever |a| < vd L / vr, so squaring keeps the inequality:
//   vd^2 (L^2 + 2 L a + a^2 + b^2) < vd^4 L^2 / vr^2 + 2 vd^2 L a + vr^2 a^2
//   (vd^2 - vr^2) a^2 + vd^2 b^2 < vd^2 L^2 (vd^2 - vr^2) / vr^2
//   a^2 / (vd L / vr)^2 + b^2 / ((L / vr) sqrt(vd^2 - vr^2))^2 < 1:
// an ellipse about the safe point, semi-axes vd L / vr along the path and
// (L / vr) sqrt(vd^2 - vr^2) across it.
//
// Intercept: dog and rabbit run straight to the meeting point. f(t) = |R(t) - D| - vd t is
// convex, positive at 0, and falls at least at vd - vr > 0 after its root, so the meeting comes
// before L / vr exactly when f(L / vr) < 0: when the dog is within vd L / vr of the safe point,
// a circle.
std::optional<TCaptureRegion> ContinuousCaptureRegion(const TLabSettings& s,
                                                      const TChaseField& start) {
  const TCaptureShape shape = EntryOf(s.Law).Region;
  if (s.Path != TRabbitPath::North || shape == TCaptureShape::None) return std::nullopt;
  const double vd = s.DogSpeed;
  const double vr = s.RabbitSpeed;
  if (!(vd > vr && vr > 0)) return std::nullopt;
  // On the designed field the rabbit's run to the designed safe line; off it, to where its
  // centre enters the hole, and a hole off its path leaves it never safe, the dog catching it
  // from everywhere.
  double l = 0;
  if (SafeByDesignedLine(start)) {
    l = static_cast<double>(start.Rabbit.Top) - SafeLine(start.Rabbit, start.Hole);
  } else {
    const std::optional<double> safe = StraightSafeTime(s, start);
    if (!safe) return std::nullopt;
    l = vr * *safe;
  }
  if (!(l > 0)) return std::nullopt;
  const TPlanePoint r0 = RabbitStart(start);
  TCaptureRegion region;
  region.IsCircle = shape == TCaptureShape::Circle;
  region.Centre = {r0.X, r0.Y - l};
  region.SemiAlong = vd * l / vr;
  region.SemiAcross = region.IsCircle ? region.SemiAlong : l / vr * std::sqrt(vd * vd - vr * vr);
  return region;
}

bool InsideCaptureRegion(const TCaptureRegion& region, TPlanePoint dogCentre) {
  const double a = (dogCentre.X - region.Centre.X) / region.SemiAcross;
  const double b = (dogCentre.Y - region.Centre.Y) / region.SemiAlong;
  return a * a + b * b < 1;
}

bool CaptureRegionCovers(const TCaptureRegion& region, TPlanePoint topLeft,
                         TPlanePoint bottomRight) {
  for (const double x : {topLeft.X, bottomRight.X}) {
    for (const double y : {topLeft.Y, bottomRight.Y}) {
      if (!InsideCaptureRegion(region, {x, y})) return false;
    }
  }
  return true;
}

std::optional<double> StraightSafeTime(const TLabSettings& s, const TChaseField& start) {
  if (s.Path == TRabbitPath::Circle) return std::nullopt;
  if (s.Path == TRabbitPath::North && SafeByDesignedLine(start)) {
    const double gap = static_cast<double>(start.Rabbit.Top) - SafeLine(start.Rabbit, start.Hole);
    if (gap < 0) return 0.0;
    if (s.RabbitSpeed <= 0) return std::nullopt;
    return gap / s.RabbitSpeed;
  }
  // |o + v t - h| = half: (v.v) t^2 + 2 (w.v) t + w.w - half^2 = 0 with w = o - h.
  const TRabbitMotion m = RabbitMotion(s, RabbitStart(start));
  const TPoint hole = ShapeCentre(start.Hole);
  const double half = start.Hole.Height / 2.0;
  const double wx = m.Origin.X - hole.X;
  const double wy = m.Origin.Y - hole.Y;
  const double c = wx * wx + wy * wy - half * half;
  if (c <= 0) return 0.0;
  const double a = m.Velocity0.X * m.Velocity0.X + m.Velocity0.Y * m.Velocity0.Y;
  const double b = 2 * (wx * m.Velocity0.X + wy * m.Velocity0.Y);
  if (a == 0 || b >= 0) return std::nullopt;  // standing, or moving away from the hole
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;  // passes the hole by
  return (-b - std::sqrt(disc)) / (2 * a);
}

namespace {

// The outcome where a region or the closed forms decide it; empty where only an integration can.
std::optional<TContinuousOutcome> OutcomeWithoutIntegration(const TLabSettings& s,
                                                            const TChaseField& start,
                                                            double until) {
  if (const std::optional<TCaptureRegion> region = ContinuousCaptureRegion(s, start)) {
    return InsideCaptureRegion(*region, Centre(start.Dog)) ? TContinuousOutcome::Caught
                                                           : TContinuousOutcome::Safe;
  }
  if (HasClosedForm(s)) {
    // Whichever comes first of the capture and the rabbit's safety, both in closed form.
    const std::optional<double> caught = ClosedFormCaptureTime(s, start);
    const std::optional<double> safe = StraightSafeTime(s, start);
    if (caught && *caught <= until && (!safe || *caught < *safe)) {
      return TContinuousOutcome::Caught;
    }
    if (safe && *safe <= until) return TContinuousOutcome::Safe;
    return TContinuousOutcome::NeverEnds;
  }
  return std::nullopt;
}

}  // namespace

TContinuousOutcome ContinuousOutcome(const TLabSettings& s, const TChaseField& start, double until,
                                     double step) {
  if (const auto known = OutcomeWithoutIntegration(s, start, until)) return *known;
  return Integrate(s, start, until, 0, step, false).Outcome;
}

TContinuousOutcome ContinuousMapOutcome(const TLabSettings& s, const TChaseField& start,
                                        double until) {
  if (const auto known = OutcomeWithoutIntegration(s, start, until)) return *known;
  return IntegrateOutcome(s, start, until);
}

}  // namespace corvane::lab
