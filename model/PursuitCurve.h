// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

namespace corvane {

// The ideal pursuit of the textbook: a target moving in a straight line at speed vr and a
// pursuer always heading straight at it at speed vd, in continuous time (one time unit is one
// chase step, speeds in pixels per step).
struct TPlanePoint {
  double X = 0;
  double Y = 0;
  friend constexpr bool operator==(TPlanePoint, TPlanePoint) = default;
};

struct TPursuitStart {
  TPlanePoint Pursuer;
  TPlanePoint Target;
  TPlanePoint Course{0, -1};  // the target's direction of travel, a unit vector (north)
  double PursuerSpeed = 0;
  double TargetSpeed = 0;
};

// vd * r + vr * u falls at the constant rate vd^2 - vr^2, where r is the distance and u the
// component along the target's course of the vector from pursuer to target; so the capture
// comes at T = (vd * r0 + vr * u0) / (vd^2 - vr^2), for a target running either way along its
// course (vr of either sign). That needs vd > |vr|: otherwise the target is never caught, unless
// it runs straight at the pursuer, when the two meet at r0 / (vd + |vr|) if that closes at all.
std::optional<double> IdealCaptureTime(const TPursuitStart& s);

TPlanePoint TargetAt(const TPursuitStart& s, double t);

// The pursuer's path by fourth-order Runge-Kutta with step h, until it comes within `within` of
// the target or time runs out. The path holds the start, every keepEvery-th step after it and,
// last, where it stopped.
struct TPursuitPath {
  std::vector<TPlanePoint> Pursuer;
  double EndTime = 0;
  bool Caught = false;
};
TPursuitPath IntegratePursuit(const TPursuitStart& s, double h, double until, double within,
                              int keepEvery = 1);

}  // namespace corvane
