// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ChaseFromStart.h"
#include "StopFacts.h"

namespace corvane {

// The checked build (CMake option CORVANE_CHECK_STOPS, preset `checked`) replays every shortcut
// the fast chase takes by the whole run; elsewhere the check is compiled out.
#ifdef CORVANE_CHECK_STOPS
inline constexpr bool kCheckStops = true;
#else
inline constexpr bool kCheckStops = false;
#endif

// The chase from dogAt run whole (ChaseFromStart); when its verdict is not `verdict`, which the
// shortcut `id` gave, prints the start, the settings, the limit, the shortcut and its lemma to
// the standard error and aborts.
void CheckStop(const TChaseSettings& settings, TPoint dogAt, int32_t maxSteps, TStopId id,
               const TChaseVerdict& verdict);

}  // namespace corvane
