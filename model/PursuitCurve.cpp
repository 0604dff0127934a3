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
  if (vd <= vr) return std::nullopt;
  const double u0 = dx * s.Course.X + dy * s.Course.Y;
  return (vd * r0 + vr * u0) / (vd * vd - vr * vr);
}

TPlanePoint TargetAt(const TPursuitStart& s, double t) {
  return {s.Target.X + s.Course.X * s.TargetSpeed * t, s.Target.Y + s.Course.Y * s.TargetSpeed * t};
}

TPursuitPath IntegratePursuit(const TPursuitStart& s, double h, double until, double within) {
  TPursuitPath path;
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
    path.Pursuer.push_back(p);
  }
  path.EndTime = t;
  return path;
}

}  // namespace corvane
