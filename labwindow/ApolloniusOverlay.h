// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Apollonius circle as an overlay of the field: the points a rabbit reaches before the dog,
// from the lab model's ApolloniusCircle (Evasion.h), for the dog and the rabbit where they stand
// at the step shown; words in the legend where there is no such circle.

#include <QColor>
#include <QPainter>
#include <QVector>

#include "FieldScene.h"

namespace corvane::labwindow {

// The overlay's colour, drawn and named in the legend alike.
QColor ApolloniusColour();

// The circle for a rabbit at `rabbit` running vr pixels a step against a dog at `dog` running
// vd; a shape with Missing said where the rabbit is not slower than the dog, stands still, or
// the two stand on one point.
TApolloniusShape ApolloniusShape(QPointF rabbit, QPointF dog, double vr, double vd);

// Draws the circle and its centre when the overlay is on and there is a circle.
void PaintApollonius(QPainter& p, const TFieldScene& scene, const TOverlays& overlays);
// The overlay's legend entries: the circle, or why there is none.
QVector<TLegendEntry> ApolloniusLegend(const TFieldScene& scene, const TOverlays& overlays);

}  // namespace corvane::labwindow
