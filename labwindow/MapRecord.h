// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The outcome map of the present settings, as the lab model computes it and as the field draws
// it.

#include <atomic>

#include "Choices.h"
#include "FieldScene.h"
#include "LabMap.h"

namespace corvane::labwindow {

// Every kMapStep-th dog start on each axis, each chase followed up to kMapMostSteps steps.
inline constexpr int32_t kMapStep = 2;
inline constexpr int32_t kMapMostSteps = 4000;

struct TMapRecord {
  lab::TLabMap Map;
  TMapLayer Layer;
  // The map or its picture could not be had for want of memory: Map and Layer are empty.
  bool OutOfMemory = false;
};

// The colour of a discrete outcome on the map, and its legend.
QColor MapColour(lab::TMapOutcome outcome);
// The colour a cell of the outcome shows on the field: three quarters of MapColour over the
// field's green, so that the field still reads through it. The map's picture holds this colour
// and the legend's swatch the same, so that the two can be matched by eye and by pixel.
QColor ShownMapColour(lab::TMapOutcome outcome);
QString MapOutcomeText(lab::TMapOutcome outcome);

// The map for the choices' settings and field, on `threads` threads (UsableCpus() for 0);
// a cancelled map comes back with Map.Cancelled set.
TMapRecord ComputeMap(const TChoices& choices, unsigned threads,
                      const std::function<void(int64_t, int64_t)>& progress,
                      const std::atomic<bool>* cancel, int32_t step = kMapStep);

// The layer the field draws for a map computed on `field`. Throws std::bad_alloc when its
// pictures cannot be had (a QImage too large for the memory left is null rather than thrown).
TMapLayer LayerOf(const lab::TLabMap& map, const TChaseField& field);

}  // namespace corvane::labwindow
