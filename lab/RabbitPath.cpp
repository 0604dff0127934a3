// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RabbitPath.h"

#include <cmath>
#include <numbers>

namespace corvane::lab {
namespace {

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
    return {std::sin(h), -std::cos(h)};
  }
  return {0, -1};
}

TPlanePoint RabbitAt(const TLabSettings& s, TPlanePoint r, double t) {
  const double v = s.RabbitSpeed;
  if (s.Path == TRabbitPath::Circle) {
    // Counter-clockwise on the screen, whose Y grows downward, is the angle decreasing.
    const TPlanePoint c = CircleCentre(s, r);
    const double phi = StartAngle(s, r) - v / s.Radius * t;
    return {c.X + s.Radius * std::cos(phi), c.Y + s.Radius * std::sin(phi)};
  }
  const TPlanePoint u = StraightCourse(s);
  return {r.X + u.X * v * t, r.Y + u.Y * v * t};
}

TPlanePoint RabbitAt(const TLabSettings& s, const TChaseField& start, double t) {
  return RabbitAt(s, RabbitStart(start), t);
}

TPlanePoint RabbitVelocity(const TLabSettings& s, TPlanePoint r, double t) {
  const double v = s.RabbitSpeed;
  if (s.Path == TRabbitPath::Circle) {
    const double phi = StartAngle(s, r) - v / s.Radius * t;
    return {v * std::sin(phi), -v * std::cos(phi)};
  }
  const TPlanePoint u = StraightCourse(s);
  return {u.X * v, u.Y * v};
}

bool SafeOffNorth(TPlanePoint rabbit, const TShapeBounds& hole) {
  const TPoint h = ShapeCentre(hole);
  const double half = hole.Height / 2.0;
  return std::hypot(rabbit.X - h.X, rabbit.Y - h.Y) <= half;
}

}  // namespace corvane::lab
