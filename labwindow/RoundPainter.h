// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing of a round scene (the lake, the arena) under the animals, and its legend's
// entries, in the colours it draws them.

#include <QColor>
#include <QPainter>
#include <QVector>

#include "FieldScene.h"
#include "RoundScene.h"

namespace corvane::labwindow {

// The colours a round scene draws in, the tests' way to find them in a picture.
QColor RoundRingColour();   // the bank, the wall
QColor RoundGuideColour();  // a dashed guiding circle (R / k), the continuous landing
QColor RoundRunColour();    // the quarry's run, its legs' starts and the discrete landing
QColor RoundWaterColour();

// The round scene in two layers: its ground (the water, the bank or the wall), which stays as the
// chase plays, and its marks (the runs so far, the radius, the guiding circles, the legs, the
// landings), which change with the step shown; the ground is drawn first.
void PaintRoundGround(QPainter& painter, const TRoundScene& round);
void PaintRoundMarks(QPainter& painter, const TRoundScene& round);
void AddRoundLegend(QVector<TLegendEntry>& entries, const TRoundScene& round);

}  // namespace corvane::labwindow
