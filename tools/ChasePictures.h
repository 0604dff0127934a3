// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Continuous.h"
#include "HeadlessChase.h"
#include "LabMap.h"
#include "OutcomeMap.h"
#include "PursuitCurve.h"

namespace corvane {

// The runner's pictures as its text core asks for them: the program hands in a painter (Qt's, in
// tools/pictures/), or none in a build without pictures, whose picture options are refused. Every
// type here is the model's or the lab's, so the text core links no drawing library.

// The most steps of a chase the SVG draws: longer chases are cut, which the picture says, so that
// it stays a few megabytes.
constexpr int64_t kSvgMostSteps = 20000;

// What a map of the lab adds to the designed map's picture: clauses of the caption after the
// designed ones and, with Overlay, the starts whose outcome differs from the continuous chase's
// and the continuous capture region's boundary, where there is one, drawn over the outcomes.
struct TLabMapMarks {
  std::vector<std::string> Clauses;
  bool Overlay = false;
  const lab::TLabMap* Map = nullptr;  // the differing starts; set with Overlay
  std::optional<lab::TCaptureRegion> Region;
  // The region holds dog centres, the map's pixel the dog's top-left corner: the centre of a dog
  // at (0, 0).
  TPoint DogCentreOffset;
};

class TChasePictures {
 public:
  virtual ~TChasePictures() = default;
  // Makes ready what drawing needs (an application object, the map's fonts), on the calling
  // thread; the map does it while its chases run. A second call does nothing.
  virtual void Start() = 0;
  // The outcome map as the bytes of a PNG file, with the lab's marks when marks is not null.
  // Throws TOutOfMemory where the image cannot be had.
  virtual std::string MapPng(const TOutcomeMap& map, const TChaseSettings& settings,
                             const TLabMapMarks* marks) = 0;
  // The field as an SVG document with the step-by-step dog's trail, the ideal pursuer's curve over
  // the same time, the rabbit's line and the hole. trail holds the dog's centre at the start and
  // after each step drawn, rabbitAtEnd the rabbit after the last of them; steps is how many the
  // chase ran.
  virtual std::string TrailSvg(const std::vector<TPoint>& trail, int64_t steps,
                               const TShapeBounds& rabbitAtEnd, const TPursuitStart& ideal) = 0;
};

}  // namespace corvane
