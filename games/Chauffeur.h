// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A grid homicidal chauffeur, solved exactly in the car's frame.
//
// The rules: a car and a pedestrian on an unbounded grid of cells. The car faces one of the four
// grid directions and cannot stop, reverse or turn left. On its turn it either drives 1 or 2
// cells straight on, or turns right (a quarter turn clockwise) on its own cell and then drives 1
// or 2 cells in its new heading. On the pedestrian's turn the pedestrian steps to a neighbouring
// cell along a grid line or stays. The car moves first. The car wins when the pedestrian is
// within CaptureRadius cells of it in both directions (|dx| <= r and |dy| <= r) at any moment:
// after either side's move, or as the car passes a cell on its way (a car driving 2 cells passes
// the first one).
//
// Since the rules look the same from every cell and heading, a position is the pedestrian's
// place as the car sees it, Ahead of the car (behind when negative) and to its Right (left when
// negative), and whose turn it is. The table covers a window |Ahead| <= Reach, |Right| <= Reach;
// a pedestrian outside it counts as escaped. So a win in the table is a win of the unbounded
// game in which the pedestrian never leaves the window; a wider window can only add wins and
// shorten them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameValue.h"
#include "SolveWatch.h"

namespace corvane::games {

inline constexpr int kMaxChauffeurReach = 32;

struct TChauffeurGame {
  int Reach = 12;         // 1 .. kMaxChauffeurReach: the window is 2 Reach + 1 cells square
  int CaptureRadius = 1;  // 0 .. Reach
};

struct TChauffeurPosition {
  int Ahead = 0;
  int Right = 0;
  TSide ToMove = TSide::Pursuer;
  bool operator==(const TChauffeurPosition&) const = default;
};

// The moves: the car's four, then the pedestrian's five, named in the car's frame.
enum class TChauffeurMove : uint8_t {
  Straight1,  // the car drives 1 cell on
  Straight2,  // 2 cells on
  Right1,     // turns right and drives 1 cell
  Right2,     // turns right and drives 2 cells
  Stay,       // the pedestrian stays
  Forward,    // steps one cell further ahead of the car
  Backward,   // one cell further behind
  Leftward,   // one cell to the car's left
  Rightward,  // one cell to the car's right
};

// Why a game cannot be solved, in one line, or empty when it can.
std::string CheckChauffeurGame(const TChauffeurGame& game);

// Whether the position lies in the game's window.
bool InWindow(const TChauffeurGame& game, const TChauffeurPosition& position);

// Whether the pedestrian stands within the capture radius of the car.
bool Captured(const TChauffeurGame& game, const TChauffeurPosition& position);

// What a move of the side to move leads to: a capture (on the way or at the end), an escape
// out of the window, or else the next position (in the car's new frame after a car's move).
struct TChauffeurPlay {
  bool Captures = false;
  bool Escapes = false;
  TChauffeurPosition Next;
};
// The move must be one of the side to move's, from a position in the window that is not a
// capture.
TChauffeurPlay Play(const TChauffeurGame& game, const TChauffeurPosition& from,
                    TChauffeurMove move);

struct TChauffeurTable {
  TChauffeurGame Game;
  // Turns to the capture for every position index, kUndecided (Retrograde.h) where the
  // pedestrian wins. Index: (((Ahead + Reach) * side + Right + Reach) * 2 + turn), side =
  // 2 Reach + 1, turn 0 for the car.
  std::vector<uint16_t> Distance;
};

// The solved game; throws std::invalid_argument when CheckChauffeurGame finds fault with it.
TChauffeurTable SolveChauffeur(const TChauffeurGame& game);
// The same, watched: throws TSolveCancelled once watch.Cancel is set.
TChauffeurTable SolveChauffeur(const TChauffeurGame& game, const TSolveWatch& watch);

// The value of a position in the window.
TGameValue Value(const TChauffeurTable& table, const TChauffeurPosition& position);

// A best move of the side to move, or none at a capture: the winner keeps its win, as fast as
// it can (the car) or as slowly as it can (a pedestrian that will be caught); a side that loses
// whatever it does takes its first move in the order of TChauffeurMove.
std::optional<TChauffeurMove> BestMove(const TChauffeurTable& table,
                                       const TChauffeurPosition& position);

// The car's winning region with the car to move: the window as a picture with the car at its
// centre facing up, row 0 the farthest ahead (Ahead = Reach) and column 0 the farthest left
// (Right = -Reach).
struct TChauffeurRegion {
  int Side = 0;                  // cells across and down
  std::vector<uint8_t> CarWins;  // Side * Side, row by row: 1 where the car wins
  std::vector<int> Moves;        // the same cells' turns to the capture, kNoCapture where not
};
TChauffeurRegion CarWinningRegion(const TChauffeurTable& table);

// The whole table as rows, one for each position index, for a writer to go through in order.
struct TChauffeurRow {
  TChauffeurPosition Position;
  TGameValue Value;
  std::optional<TChauffeurMove> Best;
};
size_t RowCount(const TChauffeurTable& table);
TChauffeurRow Row(const TChauffeurTable& table, size_t index);

}  // namespace corvane::games
