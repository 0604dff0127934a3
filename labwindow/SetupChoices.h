// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The learner's choices as a set-up file holds them, and back: what the Lab saves and opens.

#include "Choices.h"
#include "SetupFile.h"

namespace corvane::labwindow {

// The chase the choices show, as a set-up: the scenario's options are the ones the chase runs
// on (a ratio the scenario cannot take is its default, as ScenarioOptionsOf gives it), and the
// ratio only for the scenarios that read one.
lab::TSetup SetupOf(const TChoices& choices);

// The choices a set-up gives; a pace the window does not offer becomes the nearest it does.
TChoices ChoicesOf(const lab::TSetup& setup);

}  // namespace corvane::labwindow
