// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The field as the window is designed, the one source of its places and colours for the window's
// layout, the chase model and the headless runner's pictures.

#include <cstdint>

#include "ChaseRules.h"

namespace corvane {

// Dog, rabbit and hole at their starting places, in field pixels (the layout's pixels at its
// design density).
inline constexpr TShapeBounds kDesignedDog{64, 488, 41, 40};
inline constexpr TShapeBounds kDesignedRabbit{552, 488, 25, 41};
inline constexpr TShapeBounds kDesignedHole{544, 56, 41, 25};
// The field's drawing surface, in which the dog may start.
inline constexpr int32_t kFieldWidth = 639;
inline constexpr int32_t kFieldHeight = 575;

// The field's palette as $00BBGGRR (red in the low byte): values of the program's one colour type,
// TColor, which the model, having no Qt, holds as its plain 32-bit number; the window and the
// runner's pictures convert them only through TColor's conversions.
inline constexpr uint32_t kFieldColor = 0x41CE31;
inline constexpr uint32_t kDogColor = 0x475EB8;
inline constexpr uint32_t kRabbitColor = 0x477876;
inline constexpr uint32_t kHoleColor = 0x000040;

}  // namespace corvane
