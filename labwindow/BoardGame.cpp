// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardGame.h"

#include <algorithm>
#include <utility>

namespace corvane::labwindow {

using games::TCell;
using games::TSide;

// Rows grow southward, so ahead is subtracted while right is added. With Reach 5 the car's own
// place (0, 0) is cell (5, 5), and a place 2 ahead and 1 to the left (right = -1) is cell (4, 3).
TCell BoardCell(const games::TChauffeurGame& game, int ahead, int right) {
  return {right + game.Reach, game.Reach - ahead};
}

// Undoes BoardCell: with Reach 5, cell (4, 3) gives ahead 5 - 3 = 2 and right 4 - 5 = -1. The
// range is not checked here, so Place tests the result with InWindow.
games::TChauffeurPosition FramePlace(const games::TChauffeurGame& game, TCell cell, TSide toMove) {
  return {game.Reach - cell.Y, cell.X - game.Reach, toMove};
}

// The table must not be null. Each constructor sets one of the two pointers, and the methods
// choose the game by whether copsTable_ is set.
TBoardGame::TBoardGame(std::shared_ptr<const games::TCopsTable> table)
    : copsTable_(std::move(table)) {
  Restart();
}

TBoardGame::TBoardGame(std::shared_ptr<const games::TChauffeurTable> table)
    : chauffeurTable_(std::move(table)) {
  Restart();
}

TBoardGameKind TBoardGame::Kind() const {
  return copsTable_ ? TBoardGameKind::Cops : TBoardGameKind::Chauffeur;
}

// Null when the chauffeur's game is played; the game keeps the ownership.
const games::TCopsTable* TBoardGame::Cops() const {
  return copsTable_.get();
}

const games::TChauffeurTable* TBoardGame::Chauffeur() const {
  return chauffeurTable_.get();
}

void TBoardGame::Restart() {
  if (copsTable_) {
    const games::TCopsGame& g = copsTable_->Game;
    cops_ = {};
    // Cops beyond the grid's width share its last column: three cops on a grid 2 wide stand in
    // columns 0, 1 and 1.
    for (int i = 0; i < g.Cops; ++i) cops_.Cops[size_t(i)] = {std::min(i, g.Width - 1), 0};
    cops_.Robber = {g.Width - 1, g.Height - 1};
  } else {
    // A negative Ahead is behind the car: Reach 10 gives -3, Reach 2 gives -2.
    chauffeur_ = {-std::min(3, chauffeurTable_->Game.Reach), 0, TSide::Pursuer};
  }
  // Comes last, since Settle judges the position just set.
  Settle();
}

bool TBoardGame::Place(int player, TCell cell) {
  if (copsTable_) {
    const games::TCopsGame& g = copsTable_->Game;
    if (player >= g.Cops || player < -1) return false;
    // The change is made on a copy, so a refused cell leaves the running game, its turns and its
    // outcome as they were.
    games::TCopsPosition p = cops_;
    (player < 0 ? p.Robber : p.Cops[size_t(player)]) = cell;
    p.ToMove = TSide::Pursuer;
    if (!games::OnGrid(g, p)) return false;
    cops_ = p;
  } else {
    if (player != -1) return false;
    const games::TChauffeurPosition p = FramePlace(chauffeurTable_->Game, cell, TSide::Pursuer);
    if (!games::InWindow(chauffeurTable_->Game, p)) return false;
    chauffeur_ = p;
  }
  Settle();
  return true;
}

bool TBoardGame::PlaceCopsToWin() {
  if (!copsTable_) return false;
  const auto cells = games::CopsCatchFromSomeStart(*copsTable_);
  if (!cells) return false;
  // The robber keeps his cell, as the cops' cells found win against every robber start.
  cops_.Cops = *cells;
  cops_.ToMove = TSide::Pursuer;
  Settle();
  return true;
}

// A new start: no turns played, and the game over at once if it starts in a capture.
void TBoardGame::Settle() {
  turns_ = 0;
  // Must come before Value(): for the chauffeur Value() answers from outcome_ once a game has
  // ended, so a leftover Caught would report 0 moves and end the new game at once.
  outcome_ = TBoardOutcome::Playing;
  outcome_ = Value().Moves == 0 ? TBoardOutcome::Caught : TBoardOutcome::Playing;
}

// Plays one side's turn, not a round of both. When it returns false, the position and the turn
// count are unchanged.
bool TBoardGame::Step() {
  if (outcome_ != TBoardOutcome::Playing) return false;
  if (copsTable_) {
    // Here BestMove gives the whole next position, side to move included; the chauffeur's gives
    // only a move, which Play must still carry out.
    const auto next = games::BestMove(*copsTable_, cops_);
    if (!next) return false;
    cops_ = *next;
  } else {
    const auto move = games::BestMove(*chauffeurTable_, chauffeur_);
    if (!move) return false;
    const games::TChauffeurPlay play = games::Play(chauffeurTable_->Game, chauffeur_, *move);
    ++turns_;
    // The pedestrian as the car sees it after the move, caught on the way or at its end, or gone
    // out of the window.
    chauffeur_ = play.Next;
    // The outcome comes from Play's flags rather than from Value(), because a capture on the way
    // cannot be read off the place where the move ends.
    if (play.Captures) outcome_ = TBoardOutcome::Caught;
    if (play.Escapes) outcome_ = TBoardOutcome::Escaped;
    return true;
  }
  ++turns_;
  // The cops' game has no such flags: a capture shows as a position with 0 moves left to play.
  if (Value().Moves == 0) outcome_ = TBoardOutcome::Caught;
  return true;
}

games::TGameValue TBoardGame::Value() const {
  if (copsTable_) return games::Value(*copsTable_, cops_);
  // An ended chauffeur's game is answered without the table, as the pedestrian may by then stand
  // outside the window.
  if (outcome_ == TBoardOutcome::Caught) return {TSide::Pursuer, 0};
  if (outcome_ == TBoardOutcome::Escaped) return {};
  return games::Value(*chauffeurTable_, chauffeur_);
}

TSide TBoardGame::ToMove() const {
  return copsTable_ ? cops_.ToMove : chauffeur_.ToMove;
}

std::optional<games::TCopsPosition> TBoardGame::BestCopsMove() const {
  if (!copsTable_ || outcome_ != TBoardOutcome::Playing) return std::nullopt;
  return games::BestMove(*copsTable_, cops_);
}

std::optional<games::TChauffeurMove> TBoardGame::BestChauffeurMove() const {
  if (!chauffeurTable_ || outcome_ != TBoardOutcome::Playing) return std::nullopt;
  return games::BestMove(*chauffeurTable_, chauffeur_);
}

namespace {

bool IsCarMove(games::TChauffeurMove move) {
  // Relies on the enum's order: the car's moves must stay ahead of the pedestrian's, with Right2
  // the last of them.
  return move <= games::TChauffeurMove::Right2;
}

// Where a car's move ends, on the board of the car's frame (the car at the centre, north ahead).
TCell CarMoveEnd(TCell car, games::TChauffeurMove move) {
  switch (move) {
    case games::TChauffeurMove::Straight1:
      return {car.X, car.Y - 1};
    case games::TChauffeurMove::Straight2:
      return {car.X, car.Y - 2};
    case games::TChauffeurMove::Right1:
      // A right turn is drawn eastward, so from a car at (5, 5) Right1 points to (6, 5) and Right2
      // to (7, 5).
      return {car.X + 1, car.Y};
    case games::TChauffeurMove::Right2:
      return {car.X + 2, car.Y};
    default:
      return car;
  }
}

// The directions are those of the car's frame, so Forward is always one row up: (4, 3) goes to (4,
// 2).
TCell WalkerMoveEnd(TCell at, games::TChauffeurMove move) {
  switch (move) {
    case games::TChauffeurMove::Forward:
      return {at.X, at.Y - 1};
    case games::TChauffeurMove::Backward:
      return {at.X, at.Y + 1};
    case games::TChauffeurMove::Leftward:
      return {at.X - 1, at.Y};
    case games::TChauffeurMove::Rightward:
      return {at.X + 1, at.Y};
    default:
      return at;
  }
}

}  // namespace

TBoardPicture TBoardGame::Picture() const {
  TBoardPicture picture;
  if (copsTable_) {
    const games::TCopsGame& g = copsTable_->Game;
    picture.Width = g.Width;
    picture.Height = g.Height;
    // The position's array may have more places than there are cops; only the first g.Cops are in
    // play.
    picture.Cops.assign(cops_.Cops.begin(), cops_.Cops.begin() + g.Cops);
    picture.Evader = cops_.Robber;
    games::TCopsPosition start = cops_;
    // The shading asks about robber starts, so the cops are to move even when it is now the
    // robber's turn.
    start.ToMove = TSide::Pursuer;
    // Rows outside, columns inside, as Shaded is laid out: on a grid 5 wide, cell (2, 1) is entry
    // 1 * 5 + 2 = 7.
    for (int y = 0; y < g.Height; ++y) {
      for (int x = 0; x < g.Width; ++x) {
        start.Robber = {x, y};
        picture.Shaded.push_back(games::Value(*copsTable_, start).Winner == TSide::Evader ? 1 : 0);
      }
    }
    if (const auto best = BestCopsMove()) {
      if (cops_.ToMove == TSide::Pursuer) {
        for (int i = 0; i < g.Cops; ++i) {
          // Cops are compared by number, and one that stays put gets no arrow.
          if (best->Cops[size_t(i)] != cops_.Cops[size_t(i)])
            picture.Arrows.emplace_back(cops_.Cops[size_t(i)], best->Cops[size_t(i)]);
        }
      } else if (best->Robber != cops_.Robber) {
        picture.Arrows.emplace_back(cops_.Robber, best->Robber);
      }
    }
    return picture;
  }
  const games::TChauffeurGame& g = chauffeurTable_->Game;
  // An odd side leaves a middle cell for the car: Reach 5 gives 11 cells, with the car at 5.
  const int side = 2 * g.Reach + 1;
  picture.Width = side;
  picture.Height = side;
  picture.Car = TCell{g.Reach, g.Reach};
  picture.CaptureRadius = g.CaptureRadius;
  picture.Evader = BoardCell(g, chauffeur_.Ahead, chauffeur_.Right);
  // After an escape the evader's cell can lie off the grid, so the painter needs this flag before
  // using it.
  picture.EvaderOnBoard = games::InWindow(g, chauffeur_);
  const TSide toMove = chauffeur_.ToMove;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const games::TGameValue v = games::Value(*chauffeurTable_, FramePlace(g, {x, y}, toMove));
      picture.Shaded.push_back(v.Winner == TSide::Pursuer ? 1 : 0);
    }
  }
  if (const auto best = BestChauffeurMove()) {
    if (IsCarMove(*best)) {
      // The arrow leaves the centre, but after the move the car is at the centre again and the
      // pedestrian has shifted instead.
      picture.Arrows.emplace_back(*picture.Car, CarMoveEnd(*picture.Car, *best));
    } else if (*best != games::TChauffeurMove::Stay) {
      picture.Arrows.emplace_back(picture.Evader, WalkerMoveEnd(picture.Evader, *best));
    }
  }
  return picture;
}

}  // namespace corvane::labwindow
