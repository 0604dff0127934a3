// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

#include "ChasePictures.h"
#include "HeadlessChase.h"
#include "OutcomeMap.h"
#include "PursuitCurve.h"

namespace corvane {

// What a map of the lab adds to the picture: clauses of the caption after the designed ones, and
// marks drawn over the outcomes (in field pixels), under the animals.
struct TMapDecoration {
  std::vector<QString> Clauses;
  std::function<void(QPainter&)> Overlay;
};

// The outcome map as an image of the field: each dog start coloured by its outcome and shaded by
// its number of steps, with the rabbit, the hole, the designed dog start, a legend and a caption
// naming the settings, below the field in a band as tall as the caption needs. Its text needs a
// QGuiApplication.
QImage OutcomeMapImage(const TOutcomeMap& map, const TChaseSettings& settings,
                       const TMapDecoration* decoration = nullptr);
// Loads the fonts OutcomeMapImage writes with, so that the first picture need not; needs a
// QGuiApplication.
void LoadMapFonts();
// The same as the bytes of a PNG file.
std::string OutcomeMapPng(const TOutcomeMap& map, const TChaseSettings& settings,
                          const TMapDecoration* decoration = nullptr);

// The field as an SVG document with the step-by-step dog's trail, the ideal pursuer's curve over
// the same time, the rabbit's line and the hole. trail holds the dog's centre at the start and
// after each step drawn, rabbitAtEnd the rabbit after the last of them; steps is how many the
// chase ran.
std::string PursuitSvg(const std::vector<TPoint>& trail, int64_t steps,
                       const TShapeBounds& rabbitAtEnd, const TPursuitStart& ideal);

}  // namespace corvane
