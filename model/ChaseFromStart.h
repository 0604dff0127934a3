// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "HeadlessChase.h"

namespace corvane {

// The end of one chase on the designed field, as RunChase finds it, when a chase whose state comes
// back to one it had before is left unended at its cycle step (it would repeat for ever).
struct TChaseVerdict {
  std::optional<TChaseOutcome> Outcome;  // empty when the chase is left unended
  int32_t Steps = 0;                     // steps to the end, or how far it was followed
  friend bool operator==(const TChaseVerdict&, const TChaseVerdict&) = default;
};

// The end of one chase from the dog start dogAt (its top-left corner) on the designed field, run
// whole: a chase whose state comes back to one it had before runs for ever (the speeds are fixed,
// so it repeats) and ends at its cycle step once the runner's cycle watch sees the repeat within
// maxSteps (CycleWatch.h); one still running after maxSteps is taken to, and a maxSteps below 0
// runs no step (none after 0 steps). Every shortcut of the fast chase is measured against this
// plain rule.
TChaseVerdict ChaseFromStart(const TChaseSettings& settings, TPoint dogAt, int32_t maxSteps);

}  // namespace corvane
