// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record of a chase of several dogs and rabbits (TPackChase): every animal drawn with its
// number and trail, every rabbit's outcome and every dog's catch in the readout.

#include <memory>

#include "ChaseRecord.h"
#include "Choices.h"

namespace corvane::labwindow {

// The chase of the choices' dogs and rabbits (choices.Dogs or Rabbits not empty), as the
// runner's --setup runs the same set-up (SetupPack): the one piece where a list is empty, the
// choices' rounding, hunger and hole.
std::unique_ptr<TChaseRecord> RecordPack(const TChoices& choices);

// What the readout says of rabbit `number` (1-based) once it is out, or that it runs:
// "rabbit 2: tagged by dog 1 at step 57".
QString PackRabbitText(int number, const std::optional<TChaseOutcome>& outcome, int64_t outAt,
                       int caughtBy);

}  // namespace corvane::labwindow
