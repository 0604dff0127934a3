// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classic retrograde analysis of a pursuit game, shared by the games here. Positions are
// numbered 0 .. PositionCount() - 1. From the captures (distance 0) it walks backwards, one
// layer of distance at a time: a position where the pursuer moves is won at distance d + 1 as
// soon as one of its moves reaches a won position at distance d; a position where the evader
// moves keeps a counter of its moves not yet known to lose, and is won at distance d + 1 when
// the last of them does (the slowest loss). Every won position is reached once and every
// predecessor of it looked at once, so the work is proportional to the won positions and their
// moves, not to the sweeps a plain search needs. What is never reached is the evader's.
//
// The rules type gives:
//   size_t PositionCount() const;
//   bool PursuerToMove(uint32_t p) const;
//   uint8_t EvaderMoveCount(uint32_t p) const;  // every move the evader has at p, counted once
//   void ForEachSeed(F f) const;  // f(p, d) for each capture (d = 0), then each position the
//                                 // pursuer wins outright in one move by other means (d = 1)
//   void ForEachPredecessor(uint32_t p, F f) const;  // f(q) for every position q that is not a
//       // capture and has a move to p, once per such move

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "SolveWatch.h"

namespace corvane::games {

// A distance not (yet) decided: in a solved table, a position the evader wins.
inline constexpr uint16_t kUndecided = 0xFFFF;

// With a watch, its Cancel and Progress are looked at every kWatchEvery settled positions.
inline constexpr size_t kWatchEvery = size_t{1} << 14;

template <typename Rules>
std::vector<uint16_t> SolveRetrograde(const Rules& rules, const TSolveWatch& watch = {}) {
  const size_t count = rules.PositionCount();
  std::vector<uint16_t> distance(count, kUndecided);
  // The evader's moves not yet known to lose, plus one; 0 until the position is first looked at.
  std::vector<uint8_t> movesLeft(count, 0);
  std::vector<uint32_t> queue;
  rules.ForEachSeed([&](uint32_t p, uint16_t d) {
    if (distance[p] != kUndecided) return;
    distance[p] = d;
    queue.push_back(p);
  });
  for (size_t head = 0; head < queue.size(); ++head) {
    if (head % kWatchEvery == 0) {
      if (watch.Cancel != nullptr && watch.Cancel->load(std::memory_order_relaxed))
        throw TSolveCancelled();
      if (watch.Progress) watch.Progress(int64_t(head), int64_t(count));
    }
    const uint32_t p = queue[head];
    if (distance[p] + 1 >= kUndecided) throw std::length_error("game distance overflows");
    const auto next = static_cast<uint16_t>(distance[p] + 1);
    rules.ForEachPredecessor(p, [&](uint32_t q) {
      if (distance[q] != kUndecided) return;
      if (!rules.PursuerToMove(q)) {
        uint8_t& left = movesLeft[q];
        if (left == 0) left = static_cast<uint8_t>(rules.EvaderMoveCount(q) + 1);
        if (--left > 1) return;
      }
      distance[q] = next;
      queue.push_back(q);
    });
  }
  return distance;
}

}  // namespace corvane::games
