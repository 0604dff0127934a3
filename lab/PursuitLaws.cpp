// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PursuitLaws.h"

#include <cmath>
#include <numbers>

#include "ChoiceTable.h"

namespace corvane::lab {
// N times the line of sight's rate, d(lambda)/dt = (r x r') / |r|^2; 0 where the dog is on the
// rabbit.
double ProNavHeadingRate(const TLabSettings& s, TPlanePoint r, TPlanePoint relativeV) {
  const double r2 = r.X * r.X + r.Y * r.Y;
  if (!(r2 > 0)) return 0;
  return s.NavConstant * (r.X * relativeV.Y - r.Y * relativeV.X) / r2;
}

// Works out the lead angle's cosine and sine apart from the direction, so a caller making many
// steps can compute them once; the three-argument LawDirection recomputes them per call.
TPlanePoint LeadTurn(const TLabSettings& s) {
  const double a = s.LeadAngleDeg * std::numbers::pi / 180;
  return {std::cos(a), std::sin(a)};
}

TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint v,
                         TPlanePoint turn) {
  return EntryOf(s.Law).Motion.Steering.Aim(s, toward, v, turn);
}

TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint v) {
  return LawDirection(s, toward, v, LeadTurn(s));
}

double AngleOf(TPlanePoint v) {
  return std::atan2(v.Y, v.X);
}

}  // namespace corvane::lab
