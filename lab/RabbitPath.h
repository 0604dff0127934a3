// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rabbit's path in continuous time, shared by the discrete chase (at whole steps) and the
// continuous one, so both chase the same rabbit.

#include <array>
#include <cstdint>

#include "ChaseRules.h"
#include "LabSettings.h"
#include "PursuitCurve.h"

namespace corvane::lab {

// The rabbit's start centre as the field gives it.
TPlanePoint RabbitStart(const TChaseField& start);

// The circle's centre: the chosen one, else Radius due west of the rabbit's start centre.
TPlanePoint CircleCentre(const TLabSettings& s, TPlanePoint origin);

// The rabbit's centre and velocity (pixels a step) at time t (steps) on its path from its start
// centre `origin`. North and Line start at the origin; Circle at the circle's point nearest it
// (due east of the centre for an origin on the centre).
TPlanePoint RabbitAt(const TLabSettings& s, TPlanePoint origin, double t);
TPlanePoint RabbitVelocity(const TLabSettings& s, TPlanePoint origin, double t);
// The same from the rabbit's start on a field.
TPlanePoint RabbitAt(const TLabSettings& s, const TChaseField& start, double t);

// The rabbit's motion on its path from one start, worked out once so that each time asked for
// costs only the path's own arithmetic.
struct TRabbitMotion {
  TRabbitPath Path = TRabbitPath::North;
  TPlanePoint Origin;      // North, Line: the start centre
  TPlanePoint Velocity0;   // North, Line: the constant velocity
  TPlanePoint Centre;      // Circle
  double Radius = 1;       // Circle
  double Phase0 = 0;       // Circle: the start's angle about the centre, from +X toward +Y
  double AngularRate = 0;  // Circle: radians a step, negative for counter-clockwise on screen
  double Speed = 0;

  TPlanePoint At(double t) const;
  TPlanePoint VelocityAt(double t) const;
  void AtAndVelocity(double t, TPlanePoint& at, TPlanePoint& velocity) const;
};

TRabbitMotion RabbitMotion(const TLabSettings& s, TPlanePoint origin);

// A circling rabbit at whole steps, for the discrete chase, without a cosine and sine of
// its angle at every step: the angle at step k is the angle at the start of k's block of kBlock
// steps (one sincos a block, kept for the block's steps) turned by k's place in the block, whose
// cosine and sine come from a table built once. The place is a deterministic function of k
// alone, whichever step was asked for before, so a chase replayed or scrubbed from any step
// puts the rabbit where it was.
//
// Error: the table's entries are products of at most four direct sincos values (each within
// half a unit in the last place), and the turn adds one product more, so the cosine and sine
// lie within about 1e-15 of those of the rounded angle Phase0 + AngularRate * k: a billionth of
// a pixel on a circle of a million pixels' radius. Far on, both this and the direct formula are
// bounded by the rounding of the angle itself, a few units in the last place of its size.
class TCircleSteps {
 public:
  static constexpr int kBlock = 32;

  TCircleSteps() = default;
  explicit TCircleSteps(const TRabbitMotion& m);

  // The centre and velocity at step k (a k below 0, which no chase asks for, by the direct
  // formula); not const, as it keeps the block's angle.
  void At(int64_t k, TPlanePoint& at, TPlanePoint& velocity);

 private:
  TPlanePoint Centre_;
  double Radius_ = 1;
  double Speed_ = 0;
  double Phase0_ = 0;
  double Rate_ = 0;
  std::array<TPlanePoint, kBlock> Turn_{};  // cosine and sine of Rate_ * j
  int64_t Block_ = -1;                      // the block whose start BlockAngle_ holds
  TPlanePoint BlockAngle_{1, 0};            // cosine and sine of the angle at its start
};

// The rabbit's unit direction on a straight path (North or Line).
TPlanePoint StraightCourse(const TLabSettings& s);

// Off North, whether a rabbit centred at `rabbit` is safe: within the hole's half-height of the
// hole's centre.
bool SafeOffNorth(TPlanePoint rabbit, const TShapeBounds& hole);

}  // namespace corvane::lab
