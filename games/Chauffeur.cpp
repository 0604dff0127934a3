// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Chauffeur.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "Retrograde.h"

namespace corvane::games {
namespace {

// Solves the car and pedestrian game by retrograde analysis and answers questions from the
// finished table. TChauffeurRules numbers the positions of the window, plays every move forward
// once through Play and stores the results backwards, so that SolveRetrograde can spread capture
// distances from the seeds. The table that comes out holds one distance for each position index,
// and the look-ups, the winning region and the rows all go through that same index. BestMove
// stores nothing of its own: it plays the moves again and compares distances.
constexpr std::array kCarMoves{TChauffeurMove::Straight1, TChauffeurMove::Straight2,
                               TChauffeurMove::Right1, TChauffeurMove::Right2};
constexpr std::array kWalkerMoves{TChauffeurMove::Stay, TChauffeurMove::Forward,
                                  TChauffeurMove::Backward, TChauffeurMove::Leftward,
                                  TChauffeurMove::Rightward};

// Relies on the order of TChauffeurMove, where the car's four moves come before the pedestrian's.
bool CarMove(TChauffeurMove move) {
  return move <= TChauffeurMove::Right2;
}

int Side(const TChauffeurGame& game) {
  return 2 * game.Reach + 1;
}

// Row by row over the window, with the turn in the lowest bit. With Reach 12 a side is 25, so the
// pedestrian on the car's cell with the car to move has index (12 * 25 + 12) * 2 = 624.
uint32_t IndexOf(const TChauffeurGame& game, const TChauffeurPosition& p) {
  return uint32_t((((p.Ahead + game.Reach) * Side(game)) + p.Right + game.Reach) * 2 +
                  (p.ToMove == TSide::Pursuer ? 0 : 1));
}

// The inverse of IndexOf: 624 halves to 312, and 312 / 25 and 312 % 25 are both 12, which gives
// Ahead 0 and Right 0; the even index means the car's turn.
TChauffeurPosition PositionAt(const TChauffeurGame& game, size_t index) {
  const auto rest = int(index >> 1);
  return {rest / Side(game) - game.Reach, rest % Side(game) - game.Reach,
          (index & 1) == 0 ? TSide::Pursuer : TSide::Evader};
}

// Vectors rather than the arrays, since the two sides have different numbers of moves and both
// branches must return one type.
const auto& MovesOf(TSide side) {
  static const std::vector<TChauffeurMove> car(kCarMoves.begin(), kCarMoves.end());
  static const std::vector<TChauffeurMove> walker(kWalkerMoves.begin(), kWalkerMoves.end());
  return side == TSide::Pursuer ? car : walker;
}

// The game's positions and moves for SolveRetrograde. Every move comes from Play, so the rules
// have one source: the predecessors are Play's moves read backwards, found once for the window.
class TChauffeurRules {
 public:
  explicit TChauffeurRules(const TChauffeurGame& game) : game_(game) {
    const size_t count = PositionCount();
    predecessorStart_.assign(count + 1, 0);
    std::vector<std::pair<uint32_t, uint32_t>> edges;  // (to, from)
    for (size_t from = 0; from < count; ++from) {
      const TChauffeurPosition p = PositionAt(game, from);
      // A capture ends the game, so no move leaves it, and Play must not be called from one.
      if (Captured(game, p)) continue;
      bool runsOver = false;
      for (TChauffeurMove move : MovesOf(p.ToMove)) {
        const TChauffeurPlay play = Play(game, p, move);
        // An escape's Next lies outside the window and has no index, so it gets no edge.
        // EvaderMoveCount still counts that move, which leaves a pedestrian position with an
        // escape more moves than edges.
        if (play.Escapes) continue;
        // A car that passes over the pedestrian wins there, whatever the cell it stops on.
        if (play.Captures && CarMove(move)) {
          // Kept apart from the edges because Next need not be a capture: with radius 0 and the
          // pedestrian 1 ahead, Straight2 passes over it and leaves it at Ahead -1. Such a
          // position is seeded at distance 1 instead.
          runsOver = true;
          continue;
        }
        edges.emplace_back(IndexOf(game, play.Next), uint32_t(from));
      }
      if (runsOver) runsOver_.push_back(uint32_t(from));
    }
    // Sorting by target puts the predecessors of one position side by side, as the ranges built
    // below need.
    std::sort(edges.begin(), edges.end());
    for (const auto& [to, from] : edges) {
      // Counted one place further on, so that the running sum turns the counts into starts: two
      // edges to position 0 and one to position 2 give 0, 2, 0, 1 and then 0, 2, 2, 3. The
      // predecessors of p then lie from entry p up to entry p + 1, and a position without any has
      // an empty range.
      ++predecessorStart_[to + 1];
      predecessors_.push_back(from);
    }
    for (size_t i = 0; i < count; ++i) predecessorStart_[i + 1] += predecessorStart_[i];
  }

  size_t PositionCount() const { return size_t(Side(game_)) * size_t(Side(game_)) * 2; }
  static bool PursuerToMove(uint32_t p) { return (p & 1) == 0; }
  static uint8_t EvaderMoveCount(uint32_t) { return uint8_t(kWalkerMoves.size()); }

  template <typename F>
  void ForEachSeed(F&& f) const {
    // Captures count at distance 0 whoever is to move. None of them is seeded again below, as the
    // constructor passes over captured positions before it looks for run-overs.
    for (size_t p = 0; p < PositionCount(); ++p) {
      if (Captured(game_, PositionAt(game_, p))) f(uint32_t(p), uint16_t{0});
    }
    for (uint32_t p : runsOver_) f(p, uint16_t{1});
  }

  template <typename F>
  void ForEachPredecessor(uint32_t p, F&& f) const {
    for (uint32_t i = predecessorStart_[p]; i < predecessorStart_[p + 1]; ++i) f(predecessors_[i]);
  }

 private:
  TChauffeurGame game_;
  std::vector<uint32_t> predecessorStart_;
  std::vector<uint32_t> predecessors_;
  std::vector<uint32_t> runsOver_;
};

TGameValue ValueOf(uint16_t distance) {
  if (distance == kUndecided) return {TSide::Evader, kNoCapture};
  return {TSide::Pursuer, distance};
}

}  // namespace

std::string CheckChauffeurGame(const TChauffeurGame& game) {
  if (game.Reach < 1 || game.Reach > kMaxChauffeurReach)
    return "the window's reach must be 1 to " + std::to_string(kMaxChauffeurReach) + " cells";
  if (game.CaptureRadius < 0 || game.CaptureRadius > game.Reach)
    return "the capture radius must be 0 to the window's reach (" + std::to_string(game.Reach) +
           ")";
  return {};
}

bool InWindow(const TChauffeurGame& game, const TChauffeurPosition& position) {
  return std::abs(position.Ahead) <= game.Reach && std::abs(position.Right) <= game.Reach;
}

bool Captured(const TChauffeurGame& game, const TChauffeurPosition& position) {
  return std::abs(position.Ahead) <= game.CaptureRadius &&
         std::abs(position.Right) <= game.CaptureRadius;
}

TChauffeurPlay Play(const TChauffeurGame& game, const TChauffeurPosition& from,
                    TChauffeurMove move) {
  if (CarMove(move) != (from.ToMove == TSide::Pursuer))
    throw std::invalid_argument("a move of the side not to move");
  TChauffeurPlay play;
  const int a = from.Ahead;
  const int r = from.Right;
  const int radius = game.CaptureRadius;
  if (CarMove(move)) {
    const bool turns = move == TChauffeurMove::Right1 || move == TChauffeurMove::Right2;
    const int cells = move == TChauffeurMove::Straight1 || move == TChauffeurMove::Right1 ? 1 : 2;
    // The cells the car passes, in its old frame: ahead of it, or to its right after the turn.
    for (int i = 1; i <= cells; ++i) {
      // Only the coordinate along the drive changes. After a right turn the car moves towards its
      // old right, so r shrinks and a stays.
      const int dAhead = turns ? a : a - i;
      const int dRight = turns ? r - i : r;
      if (std::abs(dAhead) <= radius && std::abs(dRight) <= radius) play.Captures = true;
    }
    // After a right turn the old right is ahead and the old ahead is to the left.
    play.Next = turns ? TChauffeurPosition{r - cells, -a, TSide::Evader}
                      : TChauffeurPosition{a - cells, r, TSide::Evader};
  } else {
    // The pedestrian's step leaves the car's heading alone, so the frame stays and one coordinate
    // changes by at most 1. For example, a pedestrian at Ahead 3, Right 2 goes to Ahead 3, Right 1
    // by Leftward, while the car's Right1 would turn the frame and give Ahead 1, Right -3.
    play.Next = from;
    play.Next.ToMove = TSide::Pursuer;
    if (move == TChauffeurMove::Forward) ++play.Next.Ahead;
    if (move == TChauffeurMove::Backward) --play.Next.Ahead;
    if (move == TChauffeurMove::Leftward) --play.Next.Right;
    if (move == TChauffeurMove::Rightward) ++play.Next.Right;
    play.Captures = Captured(game, play.Next);
  }
  // A capture comes before an escape, so at most one flag is set, and with neither set Next has an
  // index in the table.
  play.Escapes = !play.Captures && !InWindow(game, play.Next);
  return play;
}

TChauffeurTable SolveChauffeur(const TChauffeurGame& game) {
  return SolveChauffeur(game, TSolveWatch{});
}

TChauffeurTable SolveChauffeur(const TChauffeurGame& game, const TSolveWatch& watch) {
  if (const std::string fault = CheckChauffeurGame(game); !fault.empty())
    throw std::invalid_argument(fault);
  return {game, SolveRetrograde(TChauffeurRules(game), watch)};
}

TGameValue Value(const TChauffeurTable& table, const TChauffeurPosition& position) {
  // The position must lie in the window, as the index is not checked: a Right of Reach + 1 would
  // read the first cell of the next row.
  return ValueOf(table.Distance[IndexOf(table.Game, position)]);
}

std::optional<TChauffeurMove> BestMove(const TChauffeurTable& table,
                                       const TChauffeurPosition& position) {
  if (Captured(table.Game, position)) return std::nullopt;
  const uint16_t here = table.Distance[IndexOf(table.Game, position)];
  for (TChauffeurMove move : MovesOf(position.ToMove)) {
    const TChauffeurPlay play = Play(table.Game, position, move);
    // The distance a move leads to: 0 for a capture (the run-over's win is the move itself),
    // the pedestrian's for an escape.
    const uint16_t next =
        play.Captures
            ? uint16_t{0}
            : (play.Escapes ? kUndecided : table.Distance[IndexOf(table.Game, play.Next)]);
    // A car's distance is one more than its quickest win and a doomed pedestrian's one more than
    // its slowest loss, so here - 1 marks the best move for both. The sum is taken as int, so
    // kUndecided + 1 does not wrap to 0.
    if (here == kUndecided ? next == kUndecided : next + 1 == here) return move;
  }
  return MovesOf(position.ToMove).front();
}

TChauffeurRegion CarWinningRegion(const TChauffeurTable& table) {
  TChauffeurRegion region;
  region.Side = Side(table.Game);
  const int reach = table.Game.Reach;
  for (int row = 0; row < region.Side; ++row) {
    for (int column = 0; column < region.Side; ++column) {
      // With Reach 12, row 0 and column 24 stand for Ahead 12, Right 12, and row 12 and column 12
      // for the car's own cell.
      const TGameValue v = Value(table, {reach - row, column - reach, TSide::Pursuer});
      region.CarWins.push_back(v.Winner == TSide::Pursuer ? 1 : 0);
      region.Moves.push_back(v.Moves);
    }
  }
  return region;
}

size_t RowCount(const TChauffeurTable& table) {
  return table.Distance.size();
}

// The index must be below RowCount. The best move is worked out anew for each row, and a captured
// position has distance 0 and no move.
TChauffeurRow Row(const TChauffeurTable& table, size_t index) {
  const TChauffeurPosition position = PositionAt(table.Game, index);
  return {position, ValueOf(table.Distance[index]), BestMove(table, position)};
}

}  // namespace corvane::games
