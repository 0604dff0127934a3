// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of a lab step one at a time, for chases of several animals (Pack.h): the rabbit's
// move, the dog's move and the end tests, each the very arithmetic LabStep runs, so that a chase
// built from them with one dog and one rabbit steps as the lab chase does.

#include <cstdint>

#include "LabChase.h"

namespace corvane::lab {

// The rabbit of `rabbit` one step along its path (c made for it by MakeLabContext); counts the
// step and sets velocity to the rabbit's, in pixels a step. Reads and writes the rabbit's fields.
void MoveLabRabbit(TLabState& rabbit, TLabContext& c, TPlanePoint& velocity);

// The dog of `dog` one step by s (its law, constants, rounding and DogSpeed; leadTurn as
// LeadTurn(s) gives it) toward a rabbit drawn at rabbitCentre, exactly at rabbitExact, moving at
// velocity. Reads and writes the dog's fields only: Field.Dog, Field.DogCentre, Dog, Carried and
// ProNav's Heading, LineOfSight and SightVector.
void MoveLabDog(TLabState& dog, const TLabSettings& s, TPlanePoint leadTurn, TPoint rabbitCentre,
                TPlanePoint rabbitExact, TPlanePoint velocity);

// The drawn distance LabStep reports (RoundedDistance's figure).
int32_t LabDrawnDistance(TPoint a, TPoint b);

// The catch test of LabStep for one dog and one rabbit: s holds the pair's speeds, the hunger and
// the rounding, f their boxes; drawn and exact are their distances.
bool LabCaught(const TLabSettings& s, const TChaseField& f, int32_t drawn, double exact);

// The safe test of LabStep for the rabbit of a chase whose context is c, drawn at `drawn` and
// exactly at `exact`, against f's hole (and, on the designed field, its box f.Rabbit).
bool LabSafe(const TLabContext& c, const TChaseField& f, TPoint drawn, TPlanePoint exact);

}  // namespace corvane::lab
