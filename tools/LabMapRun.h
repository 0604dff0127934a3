// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "ChasePictures.h"
#include "FileOption.h"
#include "LabSettings.h"

namespace corvane {

// The outcome map of any lab settings, beside the continuous chase from every start: the caption
// counts the starts whose outcomes differ, and the overlay (on request) draws the continuous
// capture region's boundary, where there is one, and marks those starts. Prints the map's
// summary line with differ=N and the lab's tags. Returns the runner's exit code. Draws with
// job.Pictures, which must be given.
// The picture goes to the file (onto out for "-", the summary then to err). Throws TOutputLost
// once out fails.
struct TLabMapJob {
  int32_t Step = 1;
  int32_t MaxSteps = 0;
  unsigned Threads = 1;
  std::ostream* Progress = nullptr;    // the progress line, on a terminal only
  TChasePictures* Pictures = nullptr;  // draws the map; started while the chases run
  std::string ProgressNote;            // ends the progress line (TMapProgress)
};
int RunLabMap(const lab::TLabSettings& s, bool overlay, const TLabMapJob& job,
              const TFileOption& file, std::ostream& out, std::ostream& err);

}  // namespace corvane
