// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PursuitCurve.h"

#include <cmath>

namespace corvane {

std::optional<double> IdealCaptureTime(const TPursuitStart& s) {
  const double vd = s.PursuerSpeed;
  const double vr = s.TargetSpeed;
  const double dx = s.Target.X - s.Pursuer.X;
  const double dy = s.Target.Y - s.Pursuer.Y;
  const double r0 = std::hypot(dx, dy);
  if (r0 == 0) return 0.0;
  // The target's speed and course taken together: a negative speed runs the course backwards.
  const double u0 = dx * s.Course.X + dy * s.Course.Y;
  const double w = std::abs(vr);
  const double towards = vr < 0 ? u0 : -u0;  // how far the target's motion points at the pursuer
  // A target running straight at the pursuer stays on the line between them, which closes at
  // vd + |vr| whatever the two speeds are.
  if (w > 0 && towards == r0) {
    if (vd + w <= 0) return std::nullopt;
    return r0 / (vd + w);
  }
  if (vd <= w) return std::nullopt;
  return (vd * r0 + vr * u0) / (vd * vd - vr * vr);
}

TPlanePoint TargetAt(const TPursuitStart& s, double t) {
  return {s.Target.X + s.Course.X * s.TargetSpeed * t, s.Target.Y + s.Course.Y * s.TargetSpeed * t};
}

TPursuitPath IntegratePursuit(const TPursuitStart& s, double h, double until, double within,
                              int keepEvery) {
  TPursuitPath path;
  int sinceKept = 0;
  TPlanePoint p = s.Pursuer;
  path.Pursuer.push_back(p);
  // dp/dt = vd * (target(t) - p) / |target(t) - p|
  const auto velocity = [&](double t, TPlanePoint at) {
    const TPlanePoint target = TargetAt(s, t);
    const double dx = target.X - at.X;
    const double dy = target.Y - at.Y;
    const double r = std::hypot(dx, dy);
    if (r == 0) return TPlanePoint{};
    return TPlanePoint{s.PursuerSpeed * dx / r, s.PursuerSpeed * dy / r};
  };
  double t = 0;
  while (t < until) {
    const TPlanePoint target = TargetAt(s, t);
    const double r = std::hypot(target.X - p.X, target.Y - p.Y);
    if (r <= within) {
      path.Caught = true;
      break;
    }
    const TPlanePoint k1 = velocity(t, p);
    const TPlanePoint k2 = velocity(t + h / 2, {p.X + h / 2 * k1.X, p.Y + h / 2 * k1.Y});
    const TPlanePoint k3 = velocity(t + h / 2, {p.X + h / 2 * k2.X, p.Y + h / 2 * k2.Y});
    const TPlanePoint k4 = velocity(t + h, {p.X + h * k3.X, p.Y + h * k3.Y});
    p.X += h / 6 * (k1.X + 2 * k2.X + 2 * k3.X + k4.X);
    p.Y += h / 6 * (k1.Y + 2 * k2.Y + 2 * k3.Y + k4.Y);
    t += h;
    if (++sinceKept == keepEvery) {
      path.Pursuer.push_back(p);
      sinceKept = 0;
    }
  }
  if (sinceKept != 0) path.Pursuer.push_back(p);
  path.EndTime = t;
  return path;
}

}  // namespace corvane
