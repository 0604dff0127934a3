// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each law points the dog, shared by the discrete chase and the continuous one so both
// follow the same law.

#include <cmath>
#include <numbers>
#include <optional>

#include "LabChase.h"
#include "LabSettings.h"
#include "PursuitCurve.h"

namespace corvane::lab {

// How one law steers the dog. The law's entry in the table of choices (ChoiceTable.h) holds it,
// so the lab's step and the continuous reference both follow the law's entry: a new law is one
// entry with these functions, and its tests.
struct TLawSteering {
  // Where the dog heads (any length, zero only for a zero `toward`) from `toward` (the rabbit's
  // centre less the dog's), the rabbit's velocity v and the lead angle's cosine and sine (turn,
  // LeadTurn). A law that steers by a heading of its own gives its line of sight, toward.
  using TAim = TPlanePoint (*)(const TLabSettings& s, TPlanePoint toward, TPlanePoint v,
                               TPlanePoint turn);
  TAim Aim = nullptr;
  // For a law that steers by a heading of its own (ProNav), null for one that heads by Aim. Turn:
  // the lab step's turn of the state's Heading, LineOfSight and SightVector for a line of sight
  // `toward` (not zero). HeadingRate: the continuous law's rate of turn, from the line of sight r
  // and the rabbit's velocity less the dog's. The dog then runs along its heading, a unit vector.
  using TTurn = void (*)(TLabState& state, const TLabSettings& s, TPlanePoint toward);
  using THeadingRate = double (*)(const TLabSettings& s, TPlanePoint r, TPlanePoint relativeV);
  TTurn Turn = nullptr;
  THeadingRate HeadingRate = nullptr;
};

namespace pursuit_detail {

// atan(x) for |x| <= 1/8 by its series, to the last bit by x^17 (8^-19 / 19 < 2^-57). The
// series in x^2 is summed in pairs of terms and powers of x^4 (Estrin's scheme) rather than by
// Horner's rule: the same terms, six multiplications deep instead of nine, on the chain of
// dependent arithmetic every step waits for.
inline double SmallAtan(double x) {
  const double x2 = x * x;
  const double x4 = x2 * x2;
  const double x8 = x4 * x4;
  const double p01 = 1.0 - x2 * (1.0 / 3);
  const double p23 = 1.0 / 5 - x2 * (1.0 / 7);
  const double p45 = 1.0 / 9 - x2 * (1.0 / 11);
  const double p67 = 1.0 / 13 - x2 * (1.0 / 15);
  const double low = p01 + x4 * p23;
  const double high = p45 + x4 * (p67 + x4 * (1.0 / 17));
  return x * (low + x8 * high);
}

}  // namespace pursuit_detail

// An angle brought into (-pi, pi]. With the designed constants |a| is at most a few turns and a few
// subtractions bring it in; a larger one (a navigation constant nobody checked) would never come in
// that way, so it is brought in by the remainder (NaN stays NaN).
inline double WrapAngle(double a) {
  constexpr double kPi = std::numbers::pi;
  if (!(std::abs(a) <= 64 * kPi)) {
    const double r = std::remainder(a, 2 * kPi);
    return r <= -kPi ? r + 2 * kPi : r;
  }
  while (a > kPi) a -= 2 * kPi;
  while (a <= -kPi) a += 2 * kPi;
  return a;
}

// Intercept: the earliest time t > 0 at which a dog at speed `speed` heading straight for
// toward + velocity * t meets a rabbit keeping its velocity; empty when there is none. Inline,
// because it sits on every intercepting step's chain of dependent arithmetic.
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
  if (a < 0) {
    // A faster dog: the roots' product c / a is negative, so of q / a and c / q (c > 0) only the
    // one with a positive sign can be the answer, and the sign of q says which before either is
    // divided: q / a for q < 0, c / q for q > 0. One division instead of two on the step's chain.
    // What the two-root search below would say, bit for bit (the test of the lab's laws compares
    // them): a root that underflows to 0, q == 0 or a NaN is no meeting in both.
    const double t = q < 0 ? q / a : c / q;
    if (q != 0 && t > 0) return t;
    return std::nullopt;
  }
  double best = -1;
  for (double t : {q / a, q != 0 ? c / q : -1.0}) {
    if (t > 0 && (best < 0 || t < best)) best = t;
  }
  if (best < 0) return std::nullopt;
  return best;
}

// The laws' steering, for their entries; inline, as each is compiled into its law's step.
inline TPlanePoint AimAtRabbit(const TLabSettings& /*s*/, TPlanePoint toward, TPlanePoint /*v*/,
                               TPlanePoint /*turn*/) {
  return toward;
}

// For the meeting point while there is one, straight for the rabbit otherwise.
inline TPlanePoint AimAtMeeting(const TLabSettings& s, TPlanePoint toward, TPlanePoint v,
                                TPlanePoint /*turn*/) {
  if (const std::optional<double> t = MeetingTime(toward, v, s.DogSpeed); t && *t > 0) {
    return {toward.X + v.X * *t, toward.Y + v.Y * *t};
  }
  return toward;
}

// The line of sight turned by the lead angle toward the side the rabbit moves to, seen from the
// dog (the sign of toward x v); straight for the rabbit when it moves along the line of sight.
inline TPlanePoint AimAhead(const TLabSettings& /*s*/, TPlanePoint toward, TPlanePoint v,
                            TPlanePoint turn) {
  const double cross = toward.X * v.Y - toward.Y * v.X;
  if (cross == 0) return toward;
  const double c = turn.X;
  const double sn = cross > 0 ? turn.Y : -turn.Y;
  return {toward.X * c - toward.Y * sn, toward.X * sn + toward.Y * c};
}

// Proportional navigation's turn for one step: the line of sight has turned by the angle from
// SightVector to `toward`, and the heading turns NavConstant times as far. The angle comes from
// the two vectors, by the series above for an ordinary step's small turn (a large one takes
// atan2). The vectors are functions of the positions alone, so a chase whose positions repeat
// turns by the same angles again.
inline void TurnProNav(TLabState& state, const TLabSettings& s, TPlanePoint toward) {
  // The angle between two vectors needs neither of them of unit length.
  const TPlanePoint was = state.SightVector;
  const double cross = was.X * toward.Y - was.Y * toward.X;
  const double dot = was.X * toward.X + was.Y * toward.Y;
  const double turned = dot > 0 && std::abs(cross) <= dot / 8
                            ? pursuit_detail::SmallAtan(cross / dot)
                            : std::atan2(cross, dot);
  state.SightVector = toward;
  state.Heading = WrapAngle(state.Heading + s.NavConstant * turned);
  state.LineOfSight = WrapAngle(state.LineOfSight + turned);
}

double ProNavHeadingRate(const TLabSettings& s, TPlanePoint r, TPlanePoint relativeV);

// The dog's direction of travel under s's law (its entry's Aim), from `toward` and the rabbit's
// velocity, the lead turn worked out here or beforehand (LeadTurn).
TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint rabbitVelocity);
TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint v,
                         TPlanePoint turn);
TPlanePoint LeadTurn(const TLabSettings& s);

// The angle of v from +X toward +Y.
double AngleOf(TPlanePoint v);

}  // namespace corvane::lab
