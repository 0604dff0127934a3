// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CopsAndRobber.h"

#include <stdexcept>

#include "Retrograde.h"

namespace corvane::games {
namespace {

// A cell and the cells a player there may move to: itself, then north, east, south, west, those
// on the grid.
struct TNearCells {
  // Only the first Count entries mean anything. The rest stay 0, which is also the number of a
  // real cell, so a loop has to stop at Count.
  std::array<int32_t, 5> Cell{};
  uint8_t Count = 0;
};

// The game's positions as numbers (the index of TCopsTable::Distance) and its moves between
// them, for SolveRetrograde.
class TCopsRules {
 public:
  // Cheap to make: it holds the grid's size alone, so a look-up may make one.
  explicit TCopsRules(const TCopsGame& game)
      : width_(game.Width),
        height_(game.Height),
        cells_(game.Width * game.Height),
        cops_(game.Cops) {
    // The cops' cells form one number in base cells_, the first cop being the lowest digit. On a 3
    // by 3 grid with two cops the powers are 1 and 9, and there are 81 codes.
    for (int i = 0; i < cops_; ++i) {
      power_[size_t(i)] = copCodes_;
      copCodes_ *= cells_;
    }
  }

  int Cells() const { return cells_; }
  int Cops() const { return cops_; }
  int64_t CopCodes() const { return copCodes_; }
  // The tests on x keep a step from wrapping into another row: on a 3 by 3 grid cell 5 ends its
  // row, and 5 + 1 would be the start of the next. Staying comes first, so Count is at least 1,
  // and this order settles ties in BestMove.
  TNearCells Near(int cell) const {
    const int x = cell % width_;
    const int y = cell / width_;
    TNearCells n;
    n.Cell[n.Count++] = cell;
    if (y > 0) n.Cell[n.Count++] = cell - width_;
    if (x + 1 < width_) n.Cell[n.Count++] = cell + 1;
    if (y + 1 < height_) n.Cell[n.Count++] = cell + width_;
    if (x > 0) n.Cell[n.Count++] = cell - 1;
    return n;
  }

  size_t PositionCount() const { return size_t(copCodes_) * size_t(cells_) * 2; }
  static bool PursuerToMove(uint32_t p) { return (p & 1) == 0; }
  // Counts every move open to the robber, staying and stepping onto a cop included.
  uint8_t EvaderMoveCount(uint32_t p) const { return Near(int((p >> 1) % uint32_t(cells_))).Count; }

  // The robber's cell is the lower digit and the turn the lowest bit. With 9 cells, code 13,
  // robber 5 and the robber to move give (13 * 9 + 5) * 2 + 1 = 245. The sum is made in 64 bits
  // and then narrowed, so the position count must fit 32 bits.
  uint32_t Index(int64_t copCode, int robber, int turn) const {
    return uint32_t((copCode * cells_ + robber) * 2 + turn);
  }
  // The cops' cells of a code, the first cop's first.
  std::array<int, kMaxCops> CopCells(int64_t copCode) const {
    std::array<int, kMaxCops> cells{};
    // Picks one base-cells_ digit for each cop: with 9 cells, code 13 gives 13 % 9 = 4 for the
    // first cop and 13 / 9 = 1 for the second.
    for (int i = 0; i < cops_; ++i) cells[size_t(i)] = int((copCode / power_[size_t(i)]) % cells_);
    return cells;
  }
  int64_t CopCode(const std::array<int, kMaxCops>& cells) const {
    int64_t code = 0;
    for (int i = 0; i < cops_; ++i) code += cells[size_t(i)] * power_[size_t(i)];
    return code;
  }
  // Looks at the cops in play only; the unused entries are 0 and would otherwise pass for a cop on
  // cell 0.
  bool Caught(const std::array<int, kMaxCops>& cops, int robber) const {
    for (int i = 0; i < cops_; ++i) {
      if (cops[size_t(i)] == robber) return true;
    }
    return false;
  }

  template <typename F>
  void ForEachSeed(F&& f) const {
    // Goes over the captures directly by putting the robber on each cop's cell in turn, for both
    // sides to move. Cops that share a cell give the same seed again, at the same distance 0.
    for (int64_t code = 0; code < copCodes_; ++code) {
      const std::array<int, kMaxCops> cops = CopCells(code);
      for (int i = 0; i < cops_; ++i) {
        f(Index(code, cops[size_t(i)], 0), uint16_t{0});
        f(Index(code, cops[size_t(i)], 1), uint16_t{0});
      }
    }
  }

  // Every joint move of the cops from `cops`, as their new cells and those cells' code, the first
  // cop's move changing slowest.
  template <typename F>
  void ForEachCopsMove(const std::array<int, kMaxCops>& cops, F&& f) const {
    std::array<TNearCells, kMaxCops> near{};
    for (int i = 0; i < cops_; ++i) near[size_t(i)] = Near(cops[size_t(i)]);
    std::array<int, kMaxCops> choice{};
    std::array<int, kMaxCops> to{};
    // Counts through the choices like an odometer. With 3 and 5 moves for two cops it makes 15
    // calls, from choices 0, 0 through 0, 4 to 1, 0 and on to 2, 4. The first call is the one
    // where all stay.
    for (;;) {
      int64_t code = 0;
      for (int i = 0; i < cops_; ++i) {
        to[size_t(i)] = near[size_t(i)].Cell[size_t(choice[size_t(i)])];
        code += to[size_t(i)] * power_[size_t(i)];
      }
      f(to, code);
      int i = cops_ - 1;
      // A cop that has run out of moves starts over and passes the step on to the cop before it;
      // when the first cop runs out too, i falls to -1 and the walk is done.
      while (i >= 0 && ++choice[size_t(i)] == near[size_t(i)].Count) {
        choice[size_t(i)] = 0;
        --i;
      }
      if (i < 0) return;
    }
  }

  template <typename F>
  void ForEachPredecessor(uint32_t p, F&& f) const {
    const uint32_t rest = p >> 1;
    const int robber = int(rest % uint32_t(cells_));
    const int64_t code = rest / uint32_t(cells_);
    const std::array<int, kMaxCops> cops = CopCells(code);
    if ((p & 1) == 1) {
      // The cops moved last; moves are symmetric, so they came from a joint move away.
      ForEachCopsMove(cops, [&](const std::array<int, kMaxCops>& cells, int64_t from) {
        // The game ends at a capture, so a position where the robber was already caught has no
        // moves and cannot be a predecessor.
        if (!Caught(cells, robber)) f(Index(from, robber, 0));
      });
    } else {
      // The cops are to move in p, so the robber moved last. Its steps can be reversed, so the
      // cells near it are also those it may have come from, while the cops' code stays as it is.
      const TNearCells n = Near(robber);
      for (uint8_t i = 0; i < n.Count; ++i) {
        if (!Caught(cops, n.Cell[i])) f(Index(code, n.Cell[i], 1));
      }
    }
  }

 private:
  int width_;
  int height_;
  int cells_;
  int cops_;
  int64_t copCodes_ = 1;
  std::array<int64_t, kMaxCops> power_{};
};

int CellOf(const TCopsGame& game, TCell c) {
  return c.Y * game.Width + c.X;
}

TCell CellAt(const TCopsGame& game, int cell) {
  return {cell % game.Width, cell / game.Width};
}

std::array<int, kMaxCops> CopCellsOf(const TCopsGame& game, const TCopsPosition& position) {
  std::array<int, kMaxCops> cells{};
  for (int i = 0; i < game.Cops; ++i) cells[size_t(i)] = CellOf(game, position.Cops[size_t(i)]);
  return cells;
}

// The code must belong to the same game as rules; just the first game.Cops entries of the position
// are filled in.
TCopsPosition PositionAt(const TCopsRules& rules, const TCopsGame& game, int64_t copCode,
                         int robber, int turn) {
  TCopsPosition position;
  const std::array<int, kMaxCops> cops = rules.CopCells(copCode);
  for (int i = 0; i < game.Cops; ++i) position.Cops[size_t(i)] = CellAt(game, cops[size_t(i)]);
  position.Robber = CellAt(game, robber);
  position.ToMove = turn == 0 ? TSide::Pursuer : TSide::Evader;
  return position;
}

TGameValue ValueOf(uint16_t distance) {
  if (distance == kUndecided) return {TSide::Evader, kNoCapture};
  return {TSide::Pursuer, distance};
}

}  // namespace

std::string CheckCopsGame(const TCopsGame& game) {
  if (game.Width < 1 || game.Width > kMaxGridSide || game.Height < 1 || game.Height > kMaxGridSide)
    return "the grid must be 1 to " + std::to_string(kMaxGridSide) + " cells on each side";
  if (game.Cops < 1 || game.Cops > kMaxCops)
    return "there must be 1 to " + std::to_string(kMaxCops) + " cops";
  // The bounds above come first, so that this product is taken over small factors. Each cop and
  // the robber multiply the count by the number of cells and the turn doubles it: a 3 by 3 grid
  // with two cops has 2 * 9 * 9 * 9 = 1458 positions.
  const int64_t cells = int64_t{game.Width} * game.Height;
  int64_t positions = 2 * cells;
  for (int i = 0; i < game.Cops; ++i) positions *= cells;
  if (positions > kMaxCopsPositions)
    return "the game has " + std::to_string(positions) + " positions, more than the " +
           std::to_string(kMaxCopsPositions) + " a table may hold";
  return {};
}

bool OnGrid(const TCopsGame& game, const TCopsPosition& position) {
  const auto on = [&game](TCell c) {
    return c.X >= 0 && c.Y >= 0 && c.X < game.Width && c.Y < game.Height;
  };
  for (int i = 0; i < game.Cops; ++i) {
    if (!on(position.Cops[size_t(i)])) return false;
  }
  return on(position.Robber);
}

TCopsTable SolveCops(const TCopsGame& game) {
  return SolveCops(game, TSolveWatch{});
}

TCopsTable SolveCops(const TCopsGame& game, const TSolveWatch& watch) {
  // This has to come before the rules are made, since they divide by the number of cells and use
  // 32-bit position indices.
  if (const std::string fault = CheckCopsGame(game); !fault.empty())
    throw std::invalid_argument(fault);
  return {game, SolveRetrograde(TCopsRules(game), watch)};
}

namespace {

// The position must be on the grid, as nothing here checks the cells. The order of the cops
// matters to the index: swapping two on different cells gives another entry of the table.
uint32_t IndexOf(const TCopsRules& rules, const TCopsTable& table, const TCopsPosition& p) {
  return rules.Index(rules.CopCode(CopCellsOf(table.Game, p)), CellOf(table.Game, p.Robber),
                     p.ToMove == TSide::Pursuer ? 0 : 1);
}

}  // namespace

TGameValue Value(const TCopsTable& table, const TCopsPosition& position) {
  const TCopsRules rules(table.Game);
  return ValueOf(table.Distance[IndexOf(rules, table, position)]);
}

std::optional<TCopsPosition> BestMove(const TCopsTable& table, const TCopsPosition& position) {
  const TCopsRules rules(table.Game);
  const std::array<int, kMaxCops> cops = CopCellsOf(table.Game, position);
  const int robber = CellOf(table.Game, position.Robber);
  // The game is over here, so there is no move to give, not even staying.
  if (rules.Caught(cops, robber)) return std::nullopt;
  const uint16_t here = table.Distance[IndexOf(rules, table, position)];
  // A move keeps the value when it leads to distance here - 1 (a won position) or, for a
  // position the robber wins, to another the robber wins; the robber's losing moves all lead to
  // here - 1 or less, and it takes one at here - 1.
  const auto keeps = [here](uint16_t next) {
    return here == kUndecided ? next == kUndecided : next + 1 == here;
  };
  std::optional<TCopsPosition> first;
  std::optional<TCopsPosition> best;
  if (position.ToMove == TSide::Pursuer) {
    rules.ForEachCopsMove(cops, [&](const std::array<int, kMaxCops>&, int64_t to) {
      // ForEachCopsMove cannot be stopped early, so the calls after the first match do nothing,
      // and the earliest joint move in its order wins a tie. Cops without a win therefore stay
      // where they are, since all their moves lead to undecided positions.
      if (best) return;
      TCopsPosition next = PositionAt(rules, table.Game, to, robber, 1);
      if (!first) first = next;
      if (keeps(table.Distance[rules.Index(to, robber, 1)])) best = next;
    });
  } else {
    const int64_t code = rules.CopCode(cops);
    const TNearCells n = rules.Near(robber);
    // The loop ends at the first match, so a robber that can stay without changing its value does
    // so.
    for (uint8_t i = 0; i < n.Count && !best; ++i) {
      TCopsPosition next = PositionAt(rules, table.Game, code, n.Cell[i], 0);
      if (!first) first = next;
      // The robber that wins keeps away; one that loses takes the slowest loss.
      if (keeps(table.Distance[rules.Index(code, n.Cell[i], 0)])) best = next;
    }
  }
  return best ? best : first;
}

std::optional<std::array<TCell, kMaxCops>> CopsCatchFromSomeStart(const TCopsTable& table) {
  const TCopsRules rules(table.Game);
  for (int64_t code = 0; code < rules.CopCodes(); ++code) {
    bool everyStartCaught = true;
    // Robber cells under a cop are tried too, but they have distance 0 and so count as caught. One
    // undecided cell rules out this placing of the cops and ends the loop.
    for (int robber = 0; robber < rules.Cells() && everyStartCaught; ++robber)
      everyStartCaught = table.Distance[rules.Index(code, robber, 0)] != kUndecided;
    // Only the cops are kept from this position, so the robber's cell and the turn passed in do
    // not matter. The lowest winning code is returned, in which the first cop's cell changes
    // fastest.
    if (everyStartCaught) return PositionAt(rules, table.Game, code, 0, 0).Cops;
  }
  return std::nullopt;
}

size_t RowCount(const TCopsTable& table) {
  return table.Distance.size();
}

TCopsRow Row(const TCopsTable& table, size_t index) {
  const TCopsRules rules(table.Game);
  // Undoes TCopsRules::Index: with 9 cells, index 245 halves to 122, which gives code 13 and
  // robber 5, and its odd bit means the robber is to move.
  const auto rest = uint32_t(index >> 1);
  const TCopsPosition position = PositionAt(rules, table.Game, rest / uint32_t(rules.Cells()),
                                            int(rest % uint32_t(rules.Cells())), int(index & 1));
  return {position, ValueOf(table.Distance[index]), BestMove(table, position)};
}

}  // namespace corvane::games
