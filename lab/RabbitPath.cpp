// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RabbitPath.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "FieldDesign.h"

namespace corvane::lab {
namespace {

// Places the rabbit in time and tells whether it is safe. RabbitMotion turns the settings and a
// start into a path's constants, which TRabbitMotion evaluates at a given time; RabbitAt and
// RabbitVelocity rebuild them on each call. TCircleSteps keeps one step worked out ahead, and the
// safety tests stand apart from the motion.
constexpr double kDegree = std::numbers::pi / 180;

// The angle, from +X toward +Y, of the rabbit's start seen from the circle's centre.
double StartAngle(const TLabSettings& s, TPlanePoint r) {
  const TPlanePoint c = CircleCentre(s, r);
  if (r.X == c.X && r.Y == c.Y) return 0;
  return std::atan2(r.Y - c.Y, r.X - c.X);
}

}  // namespace

TPlanePoint RabbitStart(const TChaseField& start) {
  const TPoint c = ShapeCentre(start.Rabbit);
  return {static_cast<double>(c.X), static_cast<double>(c.Y)};
}

TPlanePoint CircleCentre(const TLabSettings& s, TPlanePoint r) {
  if (s.Centre) return *s.Centre;
  return {r.X - s.Radius, r.Y};
}

TPlanePoint StraightCourse(const TLabSettings& s) {
  if (s.Path == TRabbitPath::Line) {
    const double h = s.HeadingDeg * kDegree;
    // Headings run clockwise from north with Y growing downward: 0 gives (0, -1) and 90 gives (1,
    // 0), up to rounding.
    return {std::sin(h), -std::cos(h)};
  }
  return {0, -1};
}

TRabbitMotion RabbitMotion(const TLabSettings& s, TPlanePoint origin) {
  TRabbitMotion m;
  m.Path = s.Path;
  m.Origin = origin;
  m.Speed = s.RabbitSpeed;
  if (s.Path == TRabbitPath::Circle) {
    m.Centre = CircleCentre(s, origin);
    // Must not be zero, as the angular rate divides by it.
    m.Radius = s.Radius;
    m.Phase0 = StartAngle(s, origin);
    // Counter-clockwise on the screen, whose Y grows downward, is the angle decreasing.
    m.AngularRate = -m.Speed / s.Radius;
  } else {
    const TPlanePoint u = StraightCourse(s);
    m.Velocity0 = {u.X * m.Speed, u.Y * m.Speed};
  }
  return m;
}

void TRabbitMotion::AtAndVelocity(double t, TPlanePoint& at, TPlanePoint& velocity) const {
  if (Path == TRabbitPath::Circle) {
    const double phi = Phase0 + AngularRate * t;
    const double c = std::cos(phi);
    const double sn = std::sin(phi);
    at = {Centre.X + Radius * c, Centre.Y + Radius * sn};
    // The derivative of the position: Radius times AngularRate is -Speed, which flips the usual
    // signs. At angle 0 the rabbit moves by (0, -Speed), straight up the screen.
    velocity = {Speed * sn, -Speed * c};
    return;
  }
  at = {Origin.X + Velocity0.X * t, Origin.Y + Velocity0.Y * t};
  velocity = Velocity0;
}

void TCircleSteps::At(int64_t k, TPlanePoint& at, TPlanePoint& velocity) {
  // Steps asked for in order find their place ready from the call before; a first call or a jump
  // works it out here. Both ways make the same call with the same step, so the results agree to
  // the bit. The initial -1 matches no step counted from 0.
  if (k == ahead_) {
    at = aheadAt_;
    velocity = aheadVelocity_;
  } else {
    motion_.AtAndVelocity(static_cast<double>(k), at, velocity);
  }
  if (k == std::numeric_limits<int64_t>::max()) return;  // no step after it to work out
  motion_.AtAndVelocity(static_cast<double>(k + 1), aheadAt_, aheadVelocity_);
  ahead_ = k + 1;
}

TPlanePoint TRabbitMotion::At(double t) const {
  if (Path == TRabbitPath::Circle) {
    const double phi = Phase0 + AngularRate * t;
    return {Centre.X + Radius * std::cos(phi), Centre.Y + Radius * std::sin(phi)};
  }
  return {Origin.X + Velocity0.X * t, Origin.Y + Velocity0.Y * t};
}

TPlanePoint TRabbitMotion::VelocityAt(double t) const {
  if (Path == TRabbitPath::Circle) {
    const double phi = Phase0 + AngularRate * t;
    return {Speed * std::sin(phi), -Speed * std::cos(phi)};
  }
  return Velocity0;
}

TPlanePoint RabbitAt(const TLabSettings& s, TPlanePoint r, double t) {
  return RabbitMotion(s, r).At(t);
}

TPlanePoint RabbitAt(const TLabSettings& s, const TChaseField& start, double t) {
  return RabbitAt(s, RabbitStart(start), t);
}

TPlanePoint RabbitVelocity(const TLabSettings& s, TPlanePoint r, double t) {
  return RabbitMotion(s, r).VelocityAt(t);
}

bool SafeOffNorth(TPlanePoint rabbit, const TShapeBounds& hole) {
  const TPoint h = ShapeCentre(hole);
  // Dividing by 2.0 keeps the half pixel of an odd height: 15 gives 7.5. A rabbit exactly that far
  // from the centre still counts as safe.
  const double half = hole.Height / 2.0;
  const double dx = rabbit.X - h.X;
  const double dy = rabbit.Y - h.Y;
  return dx * dx + dy * dy <= half * half;
}

bool SafeByDesignedLine(TPlanePoint rabbitOrigin, const TShapeBounds& rabbit,
                        const TShapeBounds& hole) {
  const TPoint designed = ShapeCentre(kDesignedRabbit);
  // Exact comparison of doubles works because RabbitStart makes them from whole pixels; an origin
  // off by any fraction does not match.
  return rabbitOrigin.X == designed.X && rabbitOrigin.Y == designed.Y &&
         rabbit.Width == kDesignedRabbit.Width && rabbit.Height == kDesignedRabbit.Height &&
         hole == kDesignedHole;
}

bool SafeByDesignedLine(const TChaseField& start) {
  return SafeByDesignedLine(RabbitStart(start), start.Rabbit, start.Hole);
}

}  // namespace corvane::lab
