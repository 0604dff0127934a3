// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lady in the lake: a swimmer in a round pond of radius R, a pursuer on the bank k times as
// fast, always running toward the bank point nearest her, the shorter way round. She wins by
// reaching the bank before him. Her plan: swim out to just inside the circle of radius R / k,
// where she turns about the centre faster than he can, circle there until he is across the pond,
// then dash for the bank. The optimal dash runs along the tangent of her circle, away from the
// side he comes from; the naive one runs straight out along her radius.

#include <array>
#include <cstdint>
#include <span>

#include "PursuitCurve.h"

namespace corvane::lab {

inline constexpr double kLakeRadius = 250;  // field pixels, about the scene's centre
inline constexpr double kSwimmerSpeed = 1;  // pixels a step; the pursuer runs k times as far
inline constexpr double kDefaultLakeRatio = 4;
// A pursuer faster than the swimmer, and slow enough that her circle one step inside R / k is
// more than a step across.
inline constexpr double kMinLakeRatio = 1;  // exclusive
inline constexpr double kMaxLakeRatio = 50;

enum class TLakeDash { Tangent, Radial };

// The continuous game, time in the swimmer's steps. Her dash starts on the circle of radius R / k
// with the pursuer diametrically across; the margin is his time to her landing point less hers,
// positive when she lands first. Tangent: she swims R sqrt(1 - 1/k^2) and lands at the angle B,
// cos B = 1 / k, from her start, while he runs R (pi + B). Radial: R (1 - 1/k) against R pi.
double LakeMargin(double k, TLakeDash dash);
double LakeLandingAngle(double k);  // B = arccos(1 / k)
// The ratios below which she escapes: k* with sqrt(k^2 - 1) = pi + arccos(1 / k) for the tangent
// dash (about 4.6033388), pi + 1 for the radial one.
double LakeThreshold(TLakeDash dash);

// The game a whole step at a time: the swimmer moves kSwimmerSpeed, then the pursuer k times
// that along the bank toward her nearest bank point, never past it; at an exact tie he keeps the
// way he last ran (counter-clockwise at the start). She starts at the centre, he on the bank due
// west. She swims due east to the circle one step inside R / k, circles it counter-clockwise,
// and dashes at the last step before the widest angle her dash opens would bring him round to
// the other way. On reaching the bank she escapes when he still has some way to run: the margin
// is the steps he still needs less the part of her last step she needed.
class TLakeChase {
 public:
  TLakeChase(double k, TLakeDash dash, int64_t maxSteps, double radius = kLakeRadius);
  // Pursuer then swimmer, in field pixels about kSceneCentre (Y downward).
  std::span<const TPlanePoint> Now() const { return Now_; }
  void Step();
  int64_t Steps() const { return Steps_; }
  bool Landed() const { return Landed_; }
  bool Escaped() const { return Landed_ && Margin_ > 0; }
  bool Ended() const { return Landed_ || Steps_ >= MaxSteps_; }
  double Margin() const { return Margin_; }  // steps; read once Landed
  // Her angle about the centre at the dash's start and on landing, radians counter-clockwise.
  double DashAngle() const { return DashAngle_; }
  double LandingAngle() const { return LandingAngle_; }
  // From the step she reaches her circle until her dash begins.
  bool Circling() const { return Phase_ == TPhase::Circle; }
  // From the step her dash begins on: her place then is already a step along it.
  bool Dashing() const { return Phase_ == TPhase::Dash; }

 private:
  enum class TPhase { Out, Circle, Dash };
  void Publish();

  double K_;
  TLakeDash Dash_;
  int64_t MaxSteps_;
  double R_;
  double Inner_;     // her circle's radius, a step inside R / k
  double Slack_;     // the angle her dash opens on him at most, and one circling step
  TPlanePoint Her_;  // about the centre, Y upward
  double His_ = 0;   // his angle, counter-clockwise from east
  int Way_ = 1;      // +1 counter-clockwise, -1 clockwise: the way he last ran
  TPlanePoint Heading_;
  TPhase Phase_ = TPhase::Out;
  std::array<TPlanePoint, 2> Now_{};
  int64_t Steps_ = 0;
  bool Landed_ = false;
  double Margin_ = 0;
  double DashAngle_ = 0;
  double LandingAngle_ = 0;
};

}  // namespace corvane::lab
