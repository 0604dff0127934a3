// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one drawing of the field: the view paints it on screen, and the exports paint it into a
// PNG or an SVG, so what is saved is what is seen.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cstdint>

#include "FieldScene.h"
#include "RoundPainter.h"

namespace corvane::labwindow {

// A colour written as $00BBGGRR (red in the low byte), the form of the designed field's palette.
QColor DesignedColour(uint32_t bgr);

// The designed field's size in field pixels.
QSize FieldSize();

// What the legend says of each overlay shown: the map's outcomes, the capture region (or why
// none is drawn), the disagreeing cells, the continuous curve and its rings.
QVector<TLegendEntry> LegendOf(const TFieldScene& scene, const TMapLayer* map,
                               const TOverlays& overlays);

// The legend's font, and the rectangle of the mark of entry `index` of `count` in its box at the
// field's bottom left (a swatch fills it exactly).
QFont LegendFont();
QRect LegendSwatch(const QFontMetrics& metrics, int index, int count);
// The legend's boxes as painted: one at the field's bottom left, but over a round scene as many
// as it takes to cover none of the scene's rings, runs and marks (RoundLegendParts), the one box
// at the bottom left where they cannot; the marks move with their box.
QVector<TLegendPart> LegendParts(const QVector<TLegendEntry>& entries, const TFieldScene& scene);

// Paints the scene onto the field's rectangle (0, 0, FieldSize()) of the painter, whose
// transformation maps field pixels to the device. trailColour is the colour the trails show in,
// the window's background as on the designed field. map may be null. A legend names every
// overlay shown.
void PaintField(QPainter& painter, const TFieldScene& scene, const TMapLayer* map,
                const TOverlays& overlays, const QColor& trailColour);

}  // namespace corvane::labwindow
