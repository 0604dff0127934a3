// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Cops and robber on a grid graph, solved exactly.
//
// The rules: the arena is a grid of Width x Height cells, each joined to the cells next to it
// along a grid line (north, east, south, west; no diagonals). The players take turns, the cops
// first. On the cops' turn every cop moves at once, each to a neighbouring cell or staying where
// it is (cops may share a cell); on the robber's turn the robber does the same. The robber is
// caught as soon as a cop stands on its cell, whoever moved there; the game then ends. A robber
// never caught wins.
//
// The solved table gives, for every position (each cop's cell, the robber's cell and whose turn
// it is), who wins with best play and in how many turns (GameValue.h), and a best move. The
// classic placement game (the cops choose their cells, then the robber, then the cops move)
// is won by the cops exactly when CopsCatchFromSomeStart finds cells for them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameValue.h"
#include "SolveWatch.h"

namespace corvane::games {

inline constexpr int kMaxGridSide = 64;
inline constexpr int kMaxCops = 3;
// The most positions a table may hold (each takes three bytes while it is solved).
inline constexpr int64_t kMaxCopsPositions = int64_t{1} << 26;

struct TCell {
  int X = 0;  // column, 0 at the west edge
  int Y = 0;  // row, 0 at the north edge
  bool operator==(const TCell&) const = default;
};

struct TCopsGame {
  int Width = 8;
  int Height = 8;
  int Cops = 1;  // 1 .. kMaxCops
};

// Only the first game.Cops entries of Cops are used; the others stay at (0, 0).
struct TCopsPosition {
  std::array<TCell, kMaxCops> Cops{};
  TCell Robber{};
  TSide ToMove = TSide::Pursuer;
  bool operator==(const TCopsPosition&) const = default;
};

// Why a game cannot be solved, in one line, or empty when it can: each side 1 .. kMaxGridSide,
// 1 .. kMaxCops cops, and at most kMaxCopsPositions positions.
std::string CheckCopsGame(const TCopsGame& game);

// Whether every cell of the position lies on the game's grid.
bool OnGrid(const TCopsGame& game, const TCopsPosition& position);

struct TCopsTable {
  TCopsGame Game;
  // Turns to the capture for every position index, kUndecided (Retrograde.h) where the robber
  // wins. Index: ((cops * cells + robber) * 2 + turn), cops in base `cells` with the first cop
  // lowest, a cell numbered Y * Width + X, turn 0 for the cops.
  std::vector<uint16_t> Distance;
};

// The solved game; throws std::invalid_argument when CheckCopsGame finds fault with it.
TCopsTable SolveCops(const TCopsGame& game);
// The same, watched: throws TSolveCancelled once watch.Cancel is set.
TCopsTable SolveCops(const TCopsGame& game, const TSolveWatch& watch);

// The value of a position on the table's grid.
TGameValue Value(const TCopsTable& table, const TCopsPosition& position);

// The position after a best move, or none once the robber is caught. The winner keeps its
// win, as fast as it can (the cops) or as slowly as it can (a robber that will be caught); a
// side that loses whatever it does takes its first move in the order stay, north, east, south,
// west (the cops' moves in that order for each cop, the first cop's slowest).
std::optional<TCopsPosition> BestMove(const TCopsTable& table, const TCopsPosition& position);

// Cells for the cops from which they catch the robber wherever it then starts, the cops to move;
// none when the robber has a safe start against every placement.
std::optional<std::array<TCell, kMaxCops>> CopsCatchFromSomeStart(const TCopsTable& table);

// The whole table as rows, one for each position index, for a writer to go through in order.
struct TCopsRow {
  TCopsPosition Position;
  TGameValue Value;
  std::optional<TCopsPosition> Best;  // BestMove's
};
size_t RowCount(const TCopsTable& table);
TCopsRow Row(const TCopsTable& table, size_t index);

}  // namespace corvane::games
