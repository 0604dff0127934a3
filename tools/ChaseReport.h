// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's last line for one chase, the one place its form lives:
//   steps=S outcome=O distance=D dog_centre=X,Y rabbit=L,T
// with "outcome=none reason=cycle after S steps" for a chase whose state repeated, and the
// lab's law=, path= and rounding= at the end when they are not the designed ones.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "ChaseRules.h"
#include "LabSettings.h"

namespace corvane {

struct TChaseEndLine {
  int64_t Steps = 0;
  std::optional<TChaseOutcome> Outcome;
  bool Cycle = false;  // no outcome because the state repeated at the last step
  int32_t Distance = 0;
  TPoint DogCentre;
  TPoint RabbitTopLeft;
  std::string Tags;  // " law=... path=... rounding=..." or empty
};

void PrintChaseEndLine(std::ostream& out, const TChaseEndLine& end);

// The end line's tags: " law=L path=P rounding=R" when the settings are not the designed ones,
// else empty.
std::string LabTags(const lab::TLabSettings& s);

// An outcome's message, its "\r" as a line break.
void PrintMessage(std::ostream& out, std::string_view message);

// The header of --trace's rows, one per step.
inline constexpr std::string_view kTraceHeader =
    "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance\n";

// Thrown from inside a chase once the report can no longer be written: nothing after it could
// be either, so the chase stops there.
struct TOutputLost {};

// Thrown where a picture or a buffer the run needs cannot be had (a QImage too large for the
// memory left is null rather than thrown): the runner says so in one line and exits with
// kExitWriteFailed, since the output it was making cannot be made.
struct TOutOfMemory {
  const char* What;  // what could not be had, e.g. "the map's picture"
};

}  // namespace corvane
