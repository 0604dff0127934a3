// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing of a round scene (the lake, the arena) under the animals, and its legend's
// entries, in the colours it draws them.

#include <QColor>
#include <QPainter>
#include <QVector>
#include <functional>
#include <optional>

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

// A run of a legend's entries in a box of its own.
struct TLegendPart {
  int First = 0;
  int Count = 0;
  QRect Box;
  bool operator==(const TLegendPart&) const = default;
};

// The legend of `entries` entries laid out over the round scene in boxes that cover none of its
// rings, runs and marks, nor each other: entries in their order, as many to a box as find a
// clear place, each box at the first clear place of the field's corners (bottom left, bottom
// right, top left, top right, 3 px in) and then inwards, row by row from the bottom. boxSize
// gives the size of a box of `count` entries from `first`, its outline included. Empty when some
// entry finds no clear place.
QVector<TLegendPart> RoundLegendParts(const TRoundScene& round, int entries,
                                      const std::function<QSize(int first, int count)>& boxSize,
                                      QRect field);

}  // namespace corvane::labwindow
