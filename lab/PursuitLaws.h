// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each law points the dog, shared by the discrete chase and the continuous one so both
// follow the same law.

#include <optional>

#include "LabSettings.h"
#include "PursuitCurve.h"

namespace corvane::lab {

// The dog's direction of travel (any length, zero only when toward == 0 for Pure) under Pure,
// Intercept or Lead, from `toward` (the rabbit's centre less the dog's) and the rabbit's velocity.
// ProNav's direction is its heading, which the caller carries.
TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint rabbitVelocity);
// The same with the lead angle's cosine and sine worked out beforehand (LeadTurn).
TPlanePoint LawDirection(const TLabSettings& s, TPlanePoint toward, TPlanePoint rabbitVelocity,
                         TPlanePoint leadTurn);
TPlanePoint LeadTurn(const TLabSettings& s);

// Intercept: the earliest time t > 0 at which a dog at speed `speed` heading straight for
// toward + velocity * t meets a rabbit keeping its velocity; empty when there is none.
std::optional<double> MeetingTime(TPlanePoint toward, TPlanePoint velocity, double speed);

// The angle of v from +X toward +Y, and b - a brought into (-pi, pi].
double AngleOf(TPlanePoint v);
double AngleBetween(double a, double b);

}  // namespace corvane::lab
