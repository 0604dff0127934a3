// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A solved game on the board, played: the solver's table, the position on the board, and the
// picture the board paints of them. Everything here is read from the table; nothing is guessed.
// No Qt: the window and the tests drive the same plain object.

#include <memory>
#include <optional>
#include <vector>

#include "Chauffeur.h"
#include "CopsAndRobber.h"

namespace corvane::labwindow {

enum class TBoardGameKind { Cops, Chauffeur };

// What the board paints: a grid of cells, some shaded, the players, and the best move of the
// side to move as an arrow from a cell to a cell.
struct TBoardPicture {
  int Width = 0;
  int Height = 0;
  // Width * Height, row by row from the north-west: 1 where the solver's table says so. Cops and
  // robber: a robber start the cops shown never catch, the cops to move. Chauffeur: a place of
  // the pedestrian from which the car wins, the side to move now.
  std::vector<uint8_t> Shaded;
  std::vector<games::TCell> Cops;
  games::TCell Evader{};  // the robber or the pedestrian
  bool EvaderOnBoard = true;
  // The chauffeur's car, at the centre, always facing north: the board is the car's own frame.
  std::optional<games::TCell> Car;
  // The chauffeur's capture square about the car, radius in cells.
  int CaptureRadius = 0;
  // The best move's arrows, from where a player stands to where it goes.
  std::vector<std::pair<games::TCell, games::TCell>> Arrows;
  bool operator==(const TBoardPicture&) const = default;
};

// How a played game stands.
enum class TBoardOutcome { Playing, Caught, Escaped };

class TBoardGame {
 public:
  explicit TBoardGame(std::shared_ptr<const games::TCopsTable> table);
  explicit TBoardGame(std::shared_ptr<const games::TChauffeurTable> table);

  TBoardGameKind Kind() const;
  const games::TCopsTable* Cops() const;
  const games::TChauffeurTable* Chauffeur() const;

  // The starts: the cops along the north edge from the north-west corner, the robber in the
  // south-east corner; the pedestrian three cells behind the car, or at the window's edge if
  // that is nearer (a chase of some turns, where the runner's start is won at once). The side
  // to move is the pursuer's.
  void Restart();
  // Puts a player on a cell of the board and starts from there, the pursuer to move. For cops
  // and robber, `player` is the cop's number (0 ..) or -1 for the robber; for the chauffeur only
  // the pedestrian (-1) moves, to any cell of the window. False when the cell is off the board.
  bool Place(int player, games::TCell cell);
  // Puts the cops on the cells the solver finds from which they catch every robber start; false
  // (nothing changes) when there are none.
  bool PlaceCopsToWin();

  // One turn of best play (BestMove's); false once the game has ended.
  bool Step();
  int Turns() const { return turns_; }
  TBoardOutcome Outcome() const { return outcome_; }
  // The value of the position now; at an escape, the evader's.
  games::TGameValue Value() const;
  games::TSide ToMove() const;
  const games::TCopsPosition& CopsPosition() const { return cops_; }
  const games::TChauffeurPosition& ChauffeurPosition() const { return chauffeur_; }
  // The best move from now as the learner reads it (English words for the window to translate
  // the frame of): empty once the game has ended.
  std::optional<games::TCopsPosition> BestCopsMove() const;
  std::optional<games::TChauffeurMove> BestChauffeurMove() const;

  TBoardPicture Picture() const;

 private:
  void Settle();

  std::shared_ptr<const games::TCopsTable> copsTable_;
  std::shared_ptr<const games::TChauffeurTable> chauffeurTable_;
  games::TCopsPosition cops_;
  games::TChauffeurPosition chauffeur_;
  int turns_ = 0;
  TBoardOutcome outcome_ = TBoardOutcome::Playing;
};

// The board's cell of a place in the car's frame, and back: row 0 the farthest ahead.
games::TCell BoardCell(const games::TChauffeurGame& game, int ahead, int right);
games::TChauffeurPosition FramePlace(const games::TChauffeurGame& game, games::TCell cell,
                                     games::TSide toMove);

}  // namespace corvane::labwindow
