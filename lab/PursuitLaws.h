// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each law points the dog, shared by the discrete chase and the continuous one so both
// follow the same law.

#include <cmath>
#include <optional>

#include "LabSettings.h"
#include "PursuitCurve.h"

namespace corvane::lab {

// The dog's direction of travel (any length, zero only when toward == 0 for Pure) under Pure,
// Intercept or Lead, from `toward` (the rabbit's centre less the dog's) and the rabbit's velocity.
// ProNav's direction is its heading, which the caller carries.
TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint rabbitVelocity);
TPlanePoint LeadTurn(const TLabSettings& s);

// Intercept: the earliest time t > 0 at which a dog at speed `speed` heading straight for
// toward + velocity * t meets a rabbit keeping its velocity; empty when there is none. Inline,
// with LawDirection below, because both sit on every step's chain of dependent arithmetic and a
// call boundary there costs more than their own work.
inline std::optional<double> MeetingTime(TPlanePoint toward, TPlanePoint velocity, double speed) {
  // |toward + velocity t| = speed t:  (v.v - w^2) t^2 + 2 (r.v) t + r.r = 0.
  const double w = std::abs(speed);
  const double a = velocity.X * velocity.X + velocity.Y * velocity.Y - w * w;
  const double b = 2 * (toward.X * velocity.X + toward.Y * velocity.Y);
  const double c = toward.X * toward.X + toward.Y * toward.Y;
  if (c == 0) return 0.0;
  if (std::abs(a) <= 1e-12 * (w * w + 1)) {
    // Equal speeds: a meeting only when the rabbit comes toward the dog.
    if (b < 0) return -c / b;
    return std::nullopt;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  const double root = std::sqrt(disc);
  // The two roots without cancellation: q = -(b + sign(b) root) / 2, t = q / a and c / q.
  const double q = -0.5 * (b + std::copysign(root, b));
  double best = -1;
  for (double t : {q / a, q != 0 ? c / q : -1.0}) {
    if (t > 0 && (best < 0 || t < best)) best = t;
  }
  if (best < 0) return std::nullopt;
  return best;
}

// LawDirection with the lead angle's cosine and sine worked out beforehand (LeadTurn).
inline TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint v,
                                TPlanePoint turn) {
  switch (s.Law) {
    case TPursuitLaw::Intercept:
      if (const std::optional<double> t = MeetingTime(toward, v, s.DogSpeed); t && *t > 0) {
        return {toward.X + v.X * *t, toward.Y + v.Y * *t};
      }
      return toward;
    case TPursuitLaw::Lead: {
      // The side the rabbit moves to, seen from the dog: the sign of toward x v.
      const double cross = toward.X * v.Y - toward.Y * v.X;
      if (cross == 0) return toward;
      const double c = turn.X;
      const double sn = cross > 0 ? turn.Y : -turn.Y;
      return {toward.X * c - toward.Y * sn, toward.X * sn + toward.Y * c};
    }
    case TPursuitLaw::Pure:
    case TPursuitLaw::ProNav:
      break;
  }
  return toward;
}

// The angle of v from +X toward +Y.
double AngleOf(TPlanePoint v);

}  // namespace corvane::lab
