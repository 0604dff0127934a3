// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the solved games share: the two sides, and a position's value with best play.

#include <cstdint>

namespace corvane::games {

// The pursuer (the cops, the car) and the evader (the robber, the pedestrian).
enum class TSide : uint8_t { Pursuer, Evader };

// Moves counted in a value are single turns: one move of the side whose turn it is.
inline constexpr int kNoCapture = -1;

// With best play from a position: the pursuer wins by capturing in Moves turns (the pursuer as
// fast as it can, the evader as slowly as it can; 0 at a capture), or the evader is never
// captured (Moves is kNoCapture).
struct TGameValue {
  TSide Winner = TSide::Evader;
  int Moves = kNoCapture;
  bool operator==(const TGameValue&) const = default;
};

}  // namespace corvane::games
