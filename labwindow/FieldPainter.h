// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one drawing of the field: the view paints it on screen, and the exports paint it into a
// PNG or an SVG, so what is saved is what is seen.

#include <QColor>
#include <QPainter>
#include <cstdint>

#include "FieldScene.h"

namespace corvane::labwindow {

// A colour written as $00BBGGRR (red in the low byte), the form of the designed field's palette.
QColor DesignedColour(uint32_t bgr);

// The designed field's size in field pixels.
QSize FieldSize();

// Paints the scene onto the field's rectangle (0, 0, FieldSize()) of the painter, whose
// transformation maps field pixels to the device. trailColour is the colour the trails show in,
// the window's background as on the designed field. map may be null.
void PaintField(QPainter& painter, const TFieldScene& scene, const TMapLayer* map,
                const TOverlays& overlays, const QColor& trailColour);

}  // namespace corvane::labwindow
