// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which of the field's overlays a chase can show, and, for one it cannot, why: the window greys
// that overlay's action and says why in its tooltip rather than drawing nothing.

#include <QString>

#include "Choices.h"

namespace corvane::labwindow {

// Empty where the overlay can be shown, else why not, as a tooltip says it.
struct TOverlayLimits {
  QString Region;
  QString Map;  // the outcome map and its disagreeing cells
  QString Apollonius;
};

TOverlayLimits OverlayLimitsOf(const TChoices& choices);

}  // namespace corvane::labwindow
