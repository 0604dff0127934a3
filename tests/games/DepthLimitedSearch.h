// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The plain search the solved tables are checked against: "the pursuer captures within d turns"
// by recursive minimax to depth d, remembered per position and depth so that the smallest
// arenas finish. A win, if there is one, takes at most as many turns as there are positions
// (a shortest win never comes back to a position), so a position the pursuer cannot win in that
// many turns is the evader's.
//
// The game type gives: using TPosition; size_t KeyCount(); size_t Key(TPosition) (a distinct
// number below KeyCount for every position); bool Caught(TPosition); bool PursuerToMove(TPosition);
// and std::vector<TTurn> Turns(TPosition), every move of the side to move.

#include <cstdint>
#include <vector>

#include "GameValue.h"

namespace corvane::games::testing {

// A move's result: caught on the way, escaped out of the game, or the next position.
template <typename TPosition>
struct TTurn {
  bool CapturesOnTheWay = false;
  bool Escapes = false;
  TPosition Next{};
};

template <typename TGame>
class TDepthLimitedSearch {
 public:
  explicit TDepthLimitedSearch(const TGame& game)
      : game_(game), depth_(game.KeyCount()), known_(game.KeyCount() * (depth_ + 1), kUnknown) {}

  TGameValue Value(const typename TGame::TPosition& p) {
    if (!WinsWithin(p, depth_)) return {TSide::Evader, kNoCapture};
    int d = 0;
    while (!WinsWithin(p, size_t(d))) ++d;
    return {TSide::Pursuer, d};
  }

 private:
  static constexpr int8_t kUnknown = -1;

  bool WinsWithin(const typename TGame::TPosition& p, size_t d) {
    if (game_.Caught(p)) return true;
    if (d == 0) return false;
    int8_t& known = known_[game_.Key(p) * (depth_ + 1) + d];
    if (known != kUnknown) return known == 1;
    const bool pursuer = game_.PursuerToMove(p);
    bool wins = !pursuer;  // any move wins for the pursuer; every move must for the evader
    for (const auto& turn : game_.Turns(p)) {
      const bool won = turn.CapturesOnTheWay || (!turn.Escapes && WinsWithin(turn.Next, d - 1));
      if (pursuer && won) wins = true;
      if (!pursuer && !won) wins = false;
    }
    known = wins ? 1 : 0;
    return wins;
  }

  const TGame& game_;
  size_t depth_;
  std::vector<int8_t> known_;
};

}  // namespace corvane::games::testing
