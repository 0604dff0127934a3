// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing a chase of several dogs and rabbits: every animal's trail, its body, and beside it the
// number the readout names it by ("dog 2", "rabbit 1").

#include <QColor>
#include <QPainter>
#include <functional>

#include "FieldScene.h"

namespace corvane::labwindow {

// How the field draws one animal's body in a colour, with ears or without.
using TPaintBody = std::function<void(const TAnimal&, const QColor&, bool ears)>;

// Draws scene.Pack: the trails in trailColour (a rabbit's as a line through its centres, a dog's
// as a dot where its centre stood before each step), then the bodies, then the numbers.
void PaintPack(QPainter& p, const TFieldScene& scene, const QColor& trailColour,
               const TPaintBody& paintBody);

// Where an animal's number is written: its label's box, just above and right of its body.
QRectF PackLabelBox(const TPackAnimal& animal, const QFontMetrics& metrics);

}  // namespace corvane::labwindow
