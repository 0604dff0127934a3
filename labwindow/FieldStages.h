// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The field's drawing in the order PaintField paints it, for a view that keeps in pictures of its
// own what does not move: the ground (the field, the map, the region, the disagreeing cells), the
// trails, the published figures, the continuous curve, and the pieces over them (the mice's
// tracks, the hole, the animals, the curve's markers, the legend). The trails and the curve grow
// with the steps and are drawn in runs of kRunSegments steps, each run the same drawing whenever
// it is drawn, so that a finished run can be kept.

#include <QPainter>
#include <limits>

#include "FieldScene.h"

namespace corvane::labwindow {

inline constexpr qsizetype kRunSegments = 64;

// Runs Begin up to (not including) End; runs past what the scene holds are not drawn.
struct TRunRange {
  qsizetype Begin = 0;
  qsizetype End = std::numeric_limits<qsizetype>::max();
};
inline constexpr TRunRange kAllRuns{};

// The runs `items` steps or segments fill, the last perhaps in part; and those they fill whole.
qsizetype RunsOf(qsizetype items);
qsizetype CompleteRunsOf(qsizetype items);
// The steps the trails hold (the rabbit's line's segments, the dog's asterisks), and the curve's
// segments.
qsizetype TrailSteps(const TFieldScene& scene);
qsizetype CurveSegments(const TFieldScene& scene);

void PaintGround(QPainter& p, const TFieldScene& scene, const TMapLayer* map,
                 const TOverlays& overlays);
void PaintTrails(QPainter& p, const TFieldScene& scene, const QColor& trailColour, TRunRange runs);
void PaintPublished(QPainter& p, const TFieldScene& scene, const TOverlays& overlays);
void PaintCurve(QPainter& p, const TFieldScene& scene, const TOverlays& overlays, TRunRange runs);
void PaintPieces(QPainter& p, const TFieldScene& scene, const TMapLayer* map,
                 const TOverlays& overlays, const QColor& trailColour);

}  // namespace corvane::labwindow
