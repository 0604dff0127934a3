// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cops and robber on grids: the solved table against a plain search on the smallest grids, the
// grid's published cop number (one cop never catches a careful robber on a grid of at least
// 2 x 2, two cops always catch; one cop catches on a path), and best moves that keep the value.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "Chauffeur.h"
#include "CopsAndRobber.h"
#include "DepthLimitedSearch.h"
#include "NamedCase.h"
#include "Retrograde.h"

namespace corvane::games {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using testing::TDepthLimitedSearch;
using testing::TTurn;

// The rules again, written as plainly as they read, for the search: a cell is (x, y), a move
// stays or goes one cell along a grid line without leaving the grid.
struct TPlainCops {
  struct TPosition {
    std::vector<TCell> Cops;
    TCell Robber;
    bool CopsToMove = true;
  };

  int Width;
  int Height;
  int Cops;

  size_t Cells() const { return static_cast<size_t>(Width) * static_cast<size_t>(Height); }
  size_t KeyCount() const {
    size_t count = 2 * Cells();
    for (int i = 0; i < Cops; ++i) count *= Cells();
    return count;
  }
  size_t Key(const TPosition& p) const {
    size_t key = p.CopsToMove ? 0 : 1;
    for (TCell c : p.Cops) key = key * Cells() + size_t(c.Y * Width + c.X);
    return key * Cells() + size_t(p.Robber.Y * Width + p.Robber.X);
  }
  static bool Caught(const TPosition& p) {
    for (TCell c : p.Cops) {
      if (c == p.Robber) return true;
    }
    return false;
  }
  static bool PursuerToMove(const TPosition& p) { return p.CopsToMove; }

  std::vector<TCell> Steps(TCell c) const {
    std::vector<TCell> steps;
    for (TCell to :
         {c, TCell{c.X, c.Y - 1}, TCell{c.X + 1, c.Y}, TCell{c.X, c.Y + 1}, TCell{c.X - 1, c.Y}}) {
      if (to.X >= 0 && to.Y >= 0 && to.X < Width && to.Y < Height) steps.push_back(to);
    }
    return steps;
  }

  std::vector<TTurn<TPosition>> Turns(const TPosition& p) const {
    std::vector<TTurn<TPosition>> turns;
    if (!p.CopsToMove) {
      for (TCell to : Steps(p.Robber)) turns.push_back({false, false, {p.Cops, to, true}});
      return turns;
    }
    std::vector<std::vector<TCell>> moved{{}};
    for (TCell cop : p.Cops) {
      std::vector<std::vector<TCell>> longer;
      for (const std::vector<TCell>& some : moved) {
        for (TCell to : Steps(cop)) {
          longer.push_back(some);
          longer.back().push_back(to);
        }
      }
      moved = std::move(longer);
    }
    for (std::vector<TCell>& cops : moved)
      turns.push_back({false, false, {std::move(cops), p.Robber, false}});
    return turns;
  }
};

TPlainCops::TPosition Plain(const TCopsGame& game, const TCopsPosition& p) {
  TPlainCops::TPosition plain;
  plain.Cops.assign(p.Cops.begin(), p.Cops.begin() + game.Cops);
  plain.Robber = p.Robber;
  plain.CopsToMove = p.ToMove == TSide::Pursuer;
  return plain;
}

std::string Describe(const TCopsPosition& p, int cops) {
  std::string s = "cops";
  for (int i = 0; i < cops; ++i)
    s += " " + std::to_string(p.Cops[size_t(i)].X) + "," + std::to_string(p.Cops[size_t(i)].Y);
  s += " robber " + std::to_string(p.Robber.X) + "," + std::to_string(p.Robber.Y);
  return s + (p.ToMove == TSide::Pursuer ? " cops to move" : " robber to move");
}

struct TGameRow : TNamedCase {
  TCopsGame Game;
};

class CopsTableAgainstSearch : public ::testing::TestWithParam<TGameRow> {};

// Every position of the table, read as the writer reads it (Row), against the plain search.
TEST_P(CopsTableAgainstSearch, EveryPositionHasTheSearchedValue) {
  const TCopsGame game = GetParam().Game;
  const TCopsTable table = SolveCops(game);
  const TPlainCops plain{game.Width, game.Height, game.Cops};
  ASSERT_EQ(RowCount(table), plain.KeyCount());
  TDepthLimitedSearch search(plain);
  int pursuerWins = 0;
  int evaderWins = 0;
  for (size_t i = 0; i < RowCount(table); ++i) {
    const TCopsRow row = Row(table, i);
    ASSERT_TRUE(OnGrid(game, row.Position)) << i;
    ASSERT_EQ(row.Value, Value(table, row.Position)) << Describe(row.Position, game.Cops);
    const TGameValue searched = search.Value(Plain(game, row.Position));
    ASSERT_EQ(row.Value.Winner, searched.Winner) << Describe(row.Position, game.Cops);
    ASSERT_EQ(row.Value.Moves, searched.Moves) << Describe(row.Position, game.Cops);
    (row.Value.Winner == TSide::Pursuer ? pursuerWins : evaderWins)++;
  }
  // The rows go through both outcomes, so a table of one outcome would not pass by chance.
  EXPECT_GT(pursuerWins, 0);
  if (game.Width > 1 && game.Height > 1 && game.Cops == 1) {
    EXPECT_GT(evaderWins, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallestGrids, CopsTableAgainstSearch,
                         ::testing::Values(TGameRow{{"one cop on 2x2"}, {2, 2, 1}},
                                           TGameRow{{"one cop on 3x3"}, {3, 3, 1}},
                                           TGameRow{{"one cop on 4x4"}, {4, 4, 1}},
                                           TGameRow{{"one cop on 4x2 wider than high"}, {4, 2, 1}},
                                           TGameRow{{"one cop on a path of 6"}, {1, 6, 1}},
                                           TGameRow{{"one cop on a single cell"}, {1, 1, 1}},
                                           TGameRow{{"two cops on 2x3"}, {2, 3, 2}},
                                           TGameRow{{"two cops on 3x3"}, {3, 3, 2}},
                                           TGameRow{{"three cops on 2x2"}, {2, 2, 3}}),
                         ByName());

class OneCopNeverCatches : public ::testing::TestWithParam<TGameRow> {};

// Wherever the cop starts, the robber has a start from which it is never caught.
TEST_P(OneCopNeverCatches, EveryPlacementLeavesTheRobberASafeStart) {
  const TCopsTable table = SolveCops(GetParam().Game);
  EXPECT_FALSE(CopsCatchFromSomeStart(table).has_value());
  // And the cop still catches a robber it starts next to, so the table is not all the robber's.
  TCopsPosition beside;
  beside.Robber = {1, 0};
  EXPECT_EQ(Value(table, beside), (TGameValue{TSide::Pursuer, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    GridsOfAtLeastTwoByTwo, OneCopNeverCatches,
    ::testing::Values(TGameRow{{"2x2"}, {2, 2, 1}}, TGameRow{{"3x3"}, {3, 3, 1}},
                      TGameRow{{"2x7"}, {2, 7, 1}}, TGameRow{{"5x4"}, {5, 4, 1}},
                      TGameRow{{"8x8"}, {8, 8, 1}}, TGameRow{{"17x9"}, {17, 9, 1}},
                      TGameRow{{"64x64"}, {64, 64, 1}}),
    ByName());

class CopsCatch : public ::testing::TestWithParam<TGameRow> {};

// Some placement of the cops catches the robber wherever it starts, and the table says so for
// every robber start from the cells CopsCatchFromSomeStart names.
TEST_P(CopsCatch, SomePlacementCatchesEveryStart) {
  const TCopsGame game = GetParam().Game;
  const TCopsTable table = SolveCops(game);
  const auto cells = CopsCatchFromSomeStart(table);
  ASSERT_TRUE(cells.has_value());
  for (int y = 0; y < game.Height; ++y) {
    for (int x = 0; x < game.Width; ++x) {
      TCopsPosition start{*cells, {x, y}, TSide::Pursuer};
      EXPECT_EQ(Value(table, start).Winner, TSide::Pursuer) << Describe(start, game.Cops);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TwoCopsOnGridsAndOneOnPaths, CopsCatch,
                         ::testing::Values(TGameRow{{"two cops on 2x2"}, {2, 2, 2}},
                                           TGameRow{{"two cops on 3x3"}, {3, 3, 2}},
                                           TGameRow{{"two cops on 4x5"}, {4, 5, 2}},
                                           TGameRow{{"two cops on 7x3"}, {7, 3, 2}},
                                           TGameRow{{"two cops on 8x8"}, {8, 8, 2}},
                                           TGameRow{{"two cops on 10x10"}, {10, 10, 2}},
                                           TGameRow{{"one cop on a path of 2"}, {2, 1, 1}},
                                           TGameRow{{"one cop on a path of 9"}, {1, 9, 1}},
                                           TGameRow{{"one cop on a path of 64"}, {64, 1, 1}}),
                         ByName());

struct TPathRow : TNamedCase {
  int Length;
};

class CopOnAPath : public ::testing::TestWithParam<TPathRow> {};

// On a path of n cells the cop catches from every position; from opposite ends, the cops to
// move, the robber waits in its end: the cop walks n - 1 cells, the robber passes n - 2 times,
// 2 n - 3 turns in all.
TEST_P(CopOnAPath, CatchesEverywhereAndFromTheEndsIn2NMinus3) {
  const int n = GetParam().Length;
  const TCopsTable table = SolveCops({n, 1, 1});
  for (size_t i = 0; i < RowCount(table); ++i) {
    const TCopsRow row = Row(table, i);
    ASSERT_EQ(row.Value.Winner, TSide::Pursuer) << Describe(row.Position, 1);
  }
  const TCopsPosition ends{{TCell{0, 0}}, {n - 1, 0}, TSide::Pursuer};
  EXPECT_EQ(Value(table, ends).Moves, 2 * n - 3);
}

INSTANTIATE_TEST_SUITE_P(Paths, CopOnAPath,
                         ::testing::Values(TPathRow{{"two cells"}, 2}, TPathRow{{"three cells"}, 3},
                                           TPathRow{{"twelve cells"}, 12},
                                           TPathRow{{"the longest path"}, kMaxGridSide}),
                         ByName());

class CopsBestMoves : public ::testing::TestWithParam<TGameRow> {};

// A best move takes a won position one turn nearer the capture, and keeps a robber's win the
// robber's when it is the robber who moves.
TEST_P(CopsBestMoves, KeepTheValueAndCountDownByOne) {
  const TCopsGame game = GetParam().Game;
  const TCopsTable table = SolveCops(game);
  const TPlainCops plain{game.Width, game.Height, game.Cops};
  for (size_t i = 0; i < RowCount(table); ++i) {
    const TCopsRow row = Row(table, i);
    const std::string where = Describe(row.Position, game.Cops);
    if (row.Value.Moves == 0) {
      EXPECT_FALSE(row.Best.has_value()) << where;
      continue;
    }
    ASSERT_TRUE(row.Best.has_value()) << where;
    // The move is one of the rules' own.
    bool legal = false;
    for (const auto& turn : plain.Turns(Plain(game, row.Position))) {
      legal = legal || (turn.Next.Robber == row.Best->Robber &&
                        turn.Next.Cops == Plain(game, *row.Best).Cops &&
                        turn.Next.CopsToMove == (row.Best->ToMove == TSide::Pursuer));
    }
    ASSERT_TRUE(legal) << where << " to " << Describe(*row.Best, game.Cops);
    const TGameValue next = Value(table, *row.Best);
    if (row.Value.Winner == TSide::Pursuer) {
      ASSERT_EQ(next.Winner, TSide::Pursuer) << where;
      ASSERT_EQ(next.Moves, row.Value.Moves - 1) << where;
    } else {
      ASSERT_EQ(next.Winner, TSide::Evader) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, CopsBestMoves,
                         ::testing::Values(TGameRow{{"one cop on 5x5"}, {5, 5, 1}},
                                           TGameRow{{"one cop on a path of 7"}, {7, 1, 1}},
                                           TGameRow{{"two cops on 4x4"}, {4, 4, 2}},
                                           TGameRow{{"two cops on 5x3"}, {5, 3, 2}}),
                         ByName());

class BadCopsGame : public ::testing::TestWithParam<TGameRow> {};

TEST_P(BadCopsGame, IsRefusedInOneLine) {
  const std::string fault = CheckCopsGame(GetParam().Game);
  EXPECT_FALSE(fault.empty());
  EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
  EXPECT_THROW(SolveCops(GetParam().Game), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BadCopsGame,
    ::testing::Values(TGameRow{{"no columns"}, {0, 4, 1}}, TGameRow{{"no rows"}, {4, 0, 1}},
                      TGameRow{{"wider than 64"}, {kMaxGridSide + 1, 4, 1}},
                      TGameRow{{"higher than 64"}, {4, kMaxGridSide + 1, 1}},
                      TGameRow{{"no cops"}, {4, 4, 0}},
                      TGameRow{{"more cops than a table holds"}, {2, 2, kMaxCops + 1}},
                      TGameRow{{"two cops on 64x64 too many positions"}, {64, 64, 2}}),
    ByName());

TEST(CopsGameLimits, LargestTablesAreAccepted) {
  EXPECT_EQ(CheckCopsGame({kMaxGridSide, kMaxGridSide, 1}), "");
  EXPECT_EQ(CheckCopsGame({16, 16, 2}), "");
  EXPECT_EQ(CheckCopsGame({1, 1, kMaxCops}), "");
}

// A watched solve: the same table as an unwatched one, told of its progress as it grows, and
// stopped by its flag, even one set before it starts.
TEST(WatchedSolve, GivesTheSameTableAndStopsWhenCancelled) {
  const TCopsGame game{12, 12, 2};
  std::atomic<bool> cancel{false};
  std::vector<int64_t> done;
  int64_t total = 0;
  const TCopsTable watched = SolveCops(game, {&cancel, [&](int64_t d, int64_t t) {
                                                done.push_back(d);
                                                total = t;
                                              }});
  EXPECT_EQ(watched.Distance, SolveCops(game).Distance);
  ASSERT_GT(done.size(), 2u) << "a solve of this size is watched more than once";
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  EXPECT_EQ(total, int64_t(watched.Distance.size()));
  EXPECT_LE(done.back(), total);

  cancel = true;
  EXPECT_THROW(SolveCops(game, {&cancel, {}}), TSolveCancelled);
  EXPECT_THROW(SolveChauffeur({8, 1}, {&cancel, {}}), TSolveCancelled);
}

}  // namespace
}  // namespace corvane::games
