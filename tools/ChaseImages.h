#pragma once

#include <string>
#include <vector>

#include "HeadlessChase.h"
#include "OutcomeMap.h"
#include "PursuitCurve.h"

namespace corvane {

// The outcome map as a PNG of the field: each dog start coloured by its outcome and shaded by
// its number of steps, with the rabbit, the hole, the designed dog start and a legend.
bool WriteOutcomeMapPng(const std::string& file, const TOutcomeMap& map,
                        const TChaseSettings& settings);

// The field as SVG with the step-by-step dog's trail, the ideal pursuer's curve, the rabbit's
// line and the hole.
bool WritePursuitSvg(const std::string& file, const std::vector<TPoint>& trail,
                     const TShapeBounds& rabbitAtEnd, const TPursuitStart& ideal);

}  // namespace corvane
