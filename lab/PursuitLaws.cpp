// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PursuitLaws.h"

#include <cmath>
#include <numbers>

namespace corvane::lab {

// Works out the lead angle's cosine and sine apart from the direction, so a caller making many
// steps can compute them once; the three-argument LawDirection recomputes them per call.
TPlanePoint LeadTurn(const TLabSettings& s) {
  const double a = s.LeadAngleDeg * std::numbers::pi / 180;
  return {std::cos(a), std::sin(a)};
}

TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint v) {
  return LawDirection(s, toward, v, LeadTurn(s));
}

double AngleOf(TPlanePoint v) {
  return std::atan2(v.Y, v.X);
}

}  // namespace corvane::lab
