// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rabbit's path in continuous time, shared by the discrete chase (at whole steps) and the
// continuous one, so both chase the same rabbit.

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

// The rabbit's unit direction on a straight path (North or Line).
TPlanePoint StraightCourse(const TLabSettings& s);

// Off North, whether a rabbit centred at `rabbit` is safe: within the hole's half-height of the
// hole's centre.
bool SafeOffNorth(TPlanePoint rabbit, const TShapeBounds& hole);

}  // namespace corvane::lab
