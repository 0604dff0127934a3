// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lion and the man in a round arena, both at the same speed. The lion's radius strategy:
// keep on the radius through the man and close in along it. The man runs either along the wall,
// or on Besicovitch's path: legs of length c / i (i = 1, 2, ...) at right angles to the line from
// the nearest lion, on the side that does not take him away from the centre, so that he never
// leaves the arena (the squares of the legs add up to c^2 pi^2 / 6) and yet runs for ever (their
// lengths do not add up). In continuous time no lion ever reaches him on such a leg; a lion that
// moves in whole steps does. A second lion runs straight at the man.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "PursuitCurve.h"

namespace corvane::lab {

inline constexpr double kArenaRadius = 250;  // field pixels, about the scene's centre
inline constexpr double kLionSpeed = 1;      // the lion's and the man's, pixels a step
inline constexpr int kMaxLions = 2;

enum class TManRun { Wall, Besicovitch };

struct TLionSetup {
  double Radius = kArenaRadius;
  TManRun Run = TManRun::Besicovitch;
  int Lions = 1;    // 1 .. kMaxLions
  double Step = 1;  // the time a move takes: 1 for whole steps, less to near continuous time
  int64_t MaxSteps = 100000;
};

// The published continuous result for the man on the wall: the lion starting at the centre runs
// a half circle of radius R / 2 and catches him after pi R / (2 v).
double WallCaptureTime(double radius);

// Besicovitch's guarantee in continuous time, against any lion of the man's speed: a lion d from
// him as a leg of length l starts, l at right angles to the line between them, cannot come
// nearer during it than sqrt(d^2 + l^2) - l > 0, so from his start at d0 the least distance at
// each leg's start falls as d' = d^2 / (sqrt(d^2 + l^2) + l), never to 0. It falls so fast (its
// logarithm doubles a leg) that it is kept as a base-10 logarithm.
struct TBesicovitchBound {
  int64_t Legs = 0;         // the legs begun within the horizon
  double Log10Nearest = 0;  // the least distance any lion can come within, as log10
  double Farthest = 0;      // the man's greatest distance from the centre
};
TBesicovitchBound BesicovitchBound(double radius, double horizon);

// 10 to the power log10 as a reader reads it: "10^-12.5", and from a million on, where %g would
// write an exponent of an exponent ("10^-3.98786e+62"), the power with its own power of ten:
// "10^(-3.98786 x 10^62)". Six significant figures either way.
std::string PowerOfTenText(double log10);

// The chase, a move at a time: the man moves Step * v, then each lion does. The first lion
// starts at the centre, the man half way to the wall due east (on the wall for the wall run),
// a second lion half way to the wall due north. A lion within its move of the man moves onto him:
// he is caught.
class TLionChase {
 public:
  explicit TLionChase(const TLionSetup& setup);
  // The man then each lion, in field pixels about kSceneCentre (Y downward).
  std::span<const TPlanePoint> Now() const { return Now_; }
  void Step();
  int64_t Steps() const { return Steps_; }
  double Time() const { return static_cast<double>(Steps_) * Setup_.Step; }
  bool Caught() const { return Caught_; }
  bool Ended() const { return Caught_ || Steps_ >= Setup_.MaxSteps; }
  // The least distance from the man to a lion over the moves so far, and his greatest distance
  // from the centre.
  double Nearest() const { return Nearest_; }
  double Farthest() const { return Farthest_; }
  // Besicovitch: the leg he is on (1 for the first), and c of the legs c / i.
  int64_t Leg() const { return Leg_; }
  double LegScale() const { return LegScale_; }

 private:
  void StartLeg();
  void Publish();

  TLionSetup Setup_;
  double LegScale_ = 0;  // c
  TPlanePoint Man_;      // about the centre, Y upward
  std::vector<TPlanePoint> Lions_;
  std::vector<TPlanePoint> Now_;
  TPlanePoint Heading_;  // Besicovitch: the present leg's direction
  double LegLeft_ = 0;
  int64_t Leg_ = 0;
  int64_t Steps_ = 0;
  bool Caught_ = false;
  double Nearest_ = 0;
  double Farthest_ = 0;
};

// The continuous wall run at time t, 0 <= t <= WallCaptureTime (held there after): the man at the
// angle v t / R counter-clockwise from due east on the wall, the radius lion from the centre on his
// radius at R sin(v t / R), so on the circle of diameter R that meets the wall where it catches
// him. In field pixels about kSceneCentre (Y downward), as TLionChase::Now() gives them.
struct TWallRun {
  TPlanePoint Man;
  TPlanePoint Lion;
};
TWallRun ContinuousWallRun(double radius, double t);

}  // namespace corvane::lab
