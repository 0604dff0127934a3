// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rabbit's path in continuous time, shared by the discrete chase (at whole steps) and the
// continuous one, so both chase the same rabbit.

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

// A circling rabbit at whole steps, for the discrete chase: where TRabbitMotion puts it, bit for
// bit, but each step's place worked out a step early, so the cosine and sine of its angle run
// beside the step before instead of at the head of the step that needs them.
class TCircleSteps {
 public:
  TCircleSteps() = default;
  explicit TCircleSteps(const TRabbitMotion& m) : motion_(m) {}

  // The centre and velocity at step k, as Motion.AtAndVelocity(k) gives them; not const, as it
  // keeps step k + 1's.
  void At(int64_t k, TPlanePoint& at, TPlanePoint& velocity);

 private:
  TRabbitMotion motion_;
  int64_t ahead_ = -1;  // the step aheadAt_ and aheadVelocity_ hold
  TPlanePoint aheadAt_;
  TPlanePoint aheadVelocity_;
};

// The rabbit's unit direction on a straight path (North or Line).
TPlanePoint StraightCourse(const TLabSettings& s);

// Off North, whether a rabbit centred at `rabbit` is safe: within the hole's half-height of the
// hole's centre.
bool SafeOffNorth(TPlanePoint rabbit, const TShapeBounds& hole);

// Whether a rabbit on North is safe by the designed test (SafeTest: its box's left plus top
// against the hole's), which holds only on the designed field: the rabbit starting centred at
// `rabbitOrigin` where the designed field has it, at its designed size, and the hole in its
// designed place. That test is a diagonal line through the designed hole that stands for the
// hole only there; on any other field a rabbit on North is safe as off it, by SafeOffNorth.
bool SafeByDesignedLine(TPlanePoint rabbitOrigin, const TShapeBounds& rabbit,
                        const TShapeBounds& hole);
bool SafeByDesignedLine(const TChaseField& start);

}  // namespace corvane::lab
