#pragma once

// The field as the window is designed, the one source of its places for the window's layout, the
// chase model and the headless runner.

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

}  // namespace corvane
