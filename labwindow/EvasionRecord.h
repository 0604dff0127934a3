// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record of a rabbit that reacts to the dog (TEvasionChase), beside its continuous chase
// and, where there is one, its closed form.

#include <QString>
#include <memory>

#include "ChaseRecord.h"
#include "Choices.h"

namespace corvane::labwindow {

// Why the choices' rabbit cannot react as chosen, in the window's words; empty when it can (or
// runs its path).
QString EvasionRefusal(const TChoices& choices);

// The chase of the choices' reacting rabbit (choices.Strategy is not Path): recorded whole,
// or the start alone with the refusal in its readout.
std::unique_ptr<TChaseRecord> RecordEvasion(const TChoices& choices);

}  // namespace corvane::labwindow
