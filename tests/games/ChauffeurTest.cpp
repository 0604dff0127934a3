// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid homicidal chauffeur: the solved table against a plain search that drives the car on
// the plane (the car's frame is worked out again from its heading), best moves that keep the
// value, windows that only add wins, and the winning region's picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Chauffeur.h"
#include "DepthLimitedSearch.h"
#include "NamedCase.h"

namespace corvane::games {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using testing::TDepthLimitedSearch;
using testing::TTurn;

struct TVec {
  int X = 0;  // east
  int Y = 0;  // north
};

TVec Clockwise(TVec v) {
  return {v.Y, -v.X};
}

int Dot(TVec a, TVec b) {
  return a.X * b.X + a.Y * b.Y;
}

// The rules on the plane: the car at the origin facing north, the pedestrian at (Right, Ahead).
// A car's move drives cell by cell along its heading (turned clockwise first for a right turn);
// the next position is the pedestrian seen from the car's new cell along its new heading.
struct TPlainChauffeur {
  using TPosition = TChauffeurPosition;

  int Reach;
  int Radius;

  size_t Side() const { return 2 * static_cast<size_t>(Reach) + 1; }
  size_t KeyCount() const { return Side() * Side() * 2; }
  size_t Key(const TPosition& p) const {
    return (size_t(p.Ahead + Reach) * Side() + size_t(p.Right + Reach)) * 2 +
           (p.ToMove == TSide::Pursuer ? 0 : 1);
  }
  bool Near(TVec a, TVec b) const {
    return std::abs(a.X - b.X) <= Radius && std::abs(a.Y - b.Y) <= Radius;
  }
  bool Caught(const TPosition& p) const { return Near({p.Right, p.Ahead}, {0, 0}); }
  static bool PursuerToMove(const TPosition& p) { return p.ToMove == TSide::Pursuer; }
  bool Outside(const TPosition& p) const {
    return std::abs(p.Ahead) > Reach || std::abs(p.Right) > Reach;
  }

  std::vector<TTurn<TPosition>> Turns(const TPosition& p) const {
    std::vector<TTurn<TPosition>> turns;
    const TVec walker{p.Right, p.Ahead};
    if (p.ToMove == TSide::Pursuer) {
      for (const bool right : {false, true}) {
        const TVec heading = right ? Clockwise({0, 1}) : TVec{0, 1};
        for (const int cells : {1, 2}) {
          TTurn<TPosition> turn;
          TVec car;
          for (int i = 0; i < cells; ++i) {
            car = {car.X + heading.X, car.Y + heading.Y};
            turn.CapturesOnTheWay = turn.CapturesOnTheWay || Near(car, walker);
          }
          const TVec seen{walker.X - car.X, walker.Y - car.Y};
          turn.Next = {Dot(seen, heading), Dot(seen, Clockwise(heading)), TSide::Evader};
          turn.Escapes = !turn.CapturesOnTheWay && Outside(turn.Next);
          turns.push_back(turn);
        }
      }
    } else {
      for (const TVec step : {TVec{0, 0}, TVec{0, 1}, TVec{1, 0}, TVec{0, -1}, TVec{-1, 0}}) {
        TTurn<TPosition> turn;
        turn.Next = {p.Ahead + step.Y, p.Right + step.X, TSide::Pursuer};
        turn.Escapes = Outside(turn.Next);
        turns.push_back(turn);
      }
    }
    return turns;
  }
};

std::string Describe(const TChauffeurPosition& p) {
  return "ahead " + std::to_string(p.Ahead) + " right " + std::to_string(p.Right) +
         (p.ToMove == TSide::Pursuer ? " car to move" : " pedestrian to move");
}

struct TChauffeurRow : TNamedCase {
  TChauffeurGame Game;
};

class ChauffeurTableAgainstSearch : public ::testing::TestWithParam<TChauffeurRow> {};

TEST_P(ChauffeurTableAgainstSearch, EveryPositionHasTheSearchedValue) {
  const TChauffeurGame game = GetParam().Game;
  const TChauffeurTable table = SolveChauffeur(game);
  const TPlainChauffeur plain{game.Reach, game.CaptureRadius};
  ASSERT_EQ(RowCount(table), plain.KeyCount());
  TDepthLimitedSearch search(plain);
  int carWins = 0;
  int pedestrianWins = 0;
  for (size_t i = 0; i < RowCount(table); ++i) {
    const auto row = Row(table, i);
    ASSERT_TRUE(InWindow(game, row.Position)) << i;
    ASSERT_EQ(row.Value, Value(table, row.Position)) << Describe(row.Position);
    const TGameValue searched = search.Value(row.Position);
    ASSERT_EQ(row.Value.Winner, searched.Winner) << Describe(row.Position);
    ASSERT_EQ(row.Value.Moves, searched.Moves) << Describe(row.Position);
    (row.Value.Winner == TSide::Pursuer ? carWins : pedestrianWins)++;
  }
  // Both outcomes occur, so a table of one outcome would not pass by chance.
  EXPECT_GT(carWins, 0);
  EXPECT_GT(pedestrianWins, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SmallWindows, ChauffeurTableAgainstSearch,
    ::testing::Values(TChauffeurRow{{"run over exactly in a window of reach 3"}, {3, 0}},
                      TChauffeurRow{{"run over exactly in a window of reach 5"}, {5, 0}},
                      TChauffeurRow{{"radius 1 in a window of reach 3"}, {3, 1}},
                      TChauffeurRow{{"radius 1 in a window of reach 5"}, {5, 1}},
                      TChauffeurRow{{"radius 2 in a window of reach 5"}, {5, 2}}),
    ByName());

class ChauffeurBestMoves : public ::testing::TestWithParam<TChauffeurRow> {};

// A best move takes a won position one turn nearer the capture (a run-over is the capture
// itself), and a pedestrian's win stays the pedestrian's when it moves.
TEST_P(ChauffeurBestMoves, KeepTheValueAndCountDownByOne) {
  const TChauffeurGame game = GetParam().Game;
  const TChauffeurTable table = SolveChauffeur(game);
  for (size_t i = 0; i < RowCount(table); ++i) {
    const auto row = Row(table, i);
    const std::string where = Describe(row.Position);
    if (row.Value.Moves == 0) {
      EXPECT_FALSE(row.Best.has_value()) << where;
      continue;
    }
    ASSERT_TRUE(row.Best.has_value()) << where;
    const TChauffeurPlay play = Play(game, row.Position, *row.Best);
    if (row.Value.Winner == TSide::Pursuer) {
      if (play.Captures) {
        ASSERT_EQ(row.Value.Moves, 1) << where;
        continue;
      }
      ASSERT_FALSE(play.Escapes) << where;
      ASSERT_EQ(Value(table, play.Next), (TGameValue{TSide::Pursuer, row.Value.Moves - 1}))
          << where;
    } else if (row.Position.ToMove == TSide::Evader) {
      ASSERT_FALSE(play.Captures) << where;
      if (!play.Escapes) {
        ASSERT_EQ(Value(table, play.Next).Winner, TSide::Evader) << where;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ChauffeurBestMoves,
                         ::testing::Values(TChauffeurRow{{"run over exactly, reach 12"}, {12, 0}},
                                           TChauffeurRow{{"radius 1, reach 12"}, {12, 1}},
                                           TChauffeurRow{{"radius 2, widest window"},
                                                         {kMaxChauffeurReach, 2}}),
                         ByName());

struct TWindowsRow : TNamedCase {
  int Radius;
  int Narrow;
  int Wide;
};

class WiderWindow : public ::testing::TestWithParam<TWindowsRow> {};

// A car's win in a window is a win in any wider one, never slower.
TEST_P(WiderWindow, KeepsEveryWinAndNeverLengthensOne) {
  const TWindowsRow& w = GetParam();
  const TChauffeurTable narrow = SolveChauffeur({w.Narrow, w.Radius});
  const TChauffeurTable wide = SolveChauffeur({w.Wide, w.Radius});
  int gained = 0;
  for (size_t i = 0; i < RowCount(narrow); ++i) {
    const auto row = Row(narrow, i);
    const TGameValue there = Value(wide, row.Position);
    if (row.Value.Winner == TSide::Pursuer) {
      ASSERT_EQ(there.Winner, TSide::Pursuer) << Describe(row.Position);
      ASSERT_LE(there.Moves, row.Value.Moves) << Describe(row.Position);
    } else if (there.Winner == TSide::Pursuer) {
      ++gained;
    }
  }
  // Positions near the narrow window's edge, where a pedestrian could step out, are won in the
  // wide one: the comparison covers wins that differ.
  EXPECT_GT(gained, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WiderWindow,
                         ::testing::Values(TWindowsRow{{"radius 1 4 to 8"}, 1, 4, 8},
                                           TWindowsRow{{"radius 1 6 to 12"}, 1, 6, 12},
                                           TWindowsRow{{"radius 1 8 to 32"}, 1, 8, 32},
                                           TWindowsRow{{"radius 2 5 to 16"}, 2, 5, 16}),
                         ByName());

// The picture's orientation: the car faces up and turns only right. With an exact run-over a
// pedestrian 2 cells ahead or 1 to the right is hit in one move; 1 to the left, mirror image
// of the right, is not, nor is one 1 behind.
TEST(ChauffeurRegion, FacesUpAndTurnsRightOnly) {
  const TChauffeurTable table = SolveChauffeur({6, 0});
  const TChauffeurRegion region = CarWinningRegion(table);
  ASSERT_EQ(region.Side, 13);
  ASSERT_EQ(region.CarWins.size(), size_t(13 * 13));
  const auto at = [&region](int ahead, int right) {
    const int index = (6 - ahead) * region.Side + right + 6;
    return static_cast<size_t>(index);
  };
  EXPECT_EQ(region.Moves[at(0, 0)], 0);
  EXPECT_EQ(region.Moves[at(2, 0)], 1);
  EXPECT_EQ(region.Moves[at(1, 0)], 1);
  EXPECT_EQ(region.Moves[at(0, 1)], 1);
  EXPECT_EQ(region.Moves[at(0, 2)], 1);
  EXPECT_NE(region.Moves[at(0, -1)], 1);
  EXPECT_NE(region.Moves[at(-1, 0)], 1);
  for (int ahead = -6; ahead <= 6; ++ahead) {
    for (int right = -6; right <= 6; ++right) {
      const TGameValue v = Value(table, {ahead, right, TSide::Pursuer});
      ASSERT_EQ(region.CarWins[at(ahead, right)], v.Winner == TSide::Pursuer ? 1 : 0);
      ASSERT_EQ(region.Moves[at(ahead, right)], v.Moves);
    }
  }
}

class BadChauffeurGame : public ::testing::TestWithParam<TChauffeurRow> {};

TEST_P(BadChauffeurGame, IsRefusedInOneLine) {
  const std::string fault = CheckChauffeurGame(GetParam().Game);
  EXPECT_FALSE(fault.empty());
  EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
  EXPECT_THROW(SolveChauffeur(GetParam().Game), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Limits, BadChauffeurGame,
                         ::testing::Values(TChauffeurRow{{"no window"}, {0, 0}},
                                           TChauffeurRow{{"window wider than the widest"},
                                                         {kMaxChauffeurReach + 1, 1}},
                                           TChauffeurRow{{"negative radius"}, {5, -1}},
                                           TChauffeurRow{{"radius beyond the window"}, {5, 6}}),
                         ByName());

struct TPlayRow : TNamedCase {
  TChauffeurGame Game;
  TChauffeurPosition From;
  TChauffeurMove Move;
  TChauffeurPlay Expected;
};

class ChauffeurPlayCases : public ::testing::TestWithParam<TPlayRow> {};

// Single moves worked out by hand on the plane, the car facing north: what the values cannot
// show (a car that passes over the pedestrian could as well have stopped on it) and the frame
// after a turn.
TEST_P(ChauffeurPlayCases, LeadsWhereTheRulesSay) {
  const TPlayRow& c = GetParam();
  const TChauffeurPlay play = Play(c.Game, c.From, c.Move);
  EXPECT_EQ(play.Captures, c.Expected.Captures);
  EXPECT_EQ(play.Escapes, c.Expected.Escapes);
  EXPECT_EQ(play.Next, c.Expected.Next);
}

constexpr TSide kCar = TSide::Pursuer;
constexpr TSide kWalker = TSide::Evader;

INSTANTIATE_TEST_SUITE_P(
    Moves, ChauffeurPlayCases,
    ::testing::Values(TPlayRow{{"driving 2 passes over one 1 ahead"},
                               {5, 0},
                               {1, 0, kCar},
                               TChauffeurMove::Straight2,
                               {true, false, {-1, 0, kWalker}}},
                      TPlayRow{{"turning right and driving 2 passes over one 1 to the right"},
                               {5, 0},
                               {0, 1, kCar},
                               TChauffeurMove::Right2,
                               {true, false, {-1, 0, kWalker}}},
                      TPlayRow{{"driving 2 stops within radius 1 of one 3 ahead and 1 right"},
                               {5, 1},
                               {3, 1, kCar},
                               TChauffeurMove::Straight2,
                               {true, false, {1, 1, kWalker}}},
                      TPlayRow{{"after a right turn what was ahead is to the left"},
                               {5, 0},
                               {3, 0, kCar},
                               TChauffeurMove::Right1,
                               {false, false, {-1, -3, kWalker}}},
                      TPlayRow{{"after a right turn what was to the left is behind"},
                               {5, 0},
                               {0, -2, kCar},
                               TChauffeurMove::Right2,
                               {false, false, {-4, 0, kWalker}}},
                      TPlayRow{{"driving on leaves one behind further behind"},
                               {5, 0},
                               {-2, 1, kCar},
                               TChauffeurMove::Straight2,
                               {false, false, {-4, 1, kWalker}}},
                      TPlayRow{{"driving on out past the window lets the pedestrian escape"},
                               {5, 0},
                               {-4, 0, kCar},
                               TChauffeurMove::Straight2,
                               {false, true, {-6, 0, kWalker}}},
                      TPlayRow{{"a step beyond the window escapes"},
                               {5, 0},
                               {5, 2, kWalker},
                               TChauffeurMove::Forward,
                               {false, true, {6, 2, kCar}}},
                      TPlayRow{{"a step to the car s right"},
                               {5, 0},
                               {2, 2, kWalker},
                               TChauffeurMove::Rightward,
                               {false, false, {2, 3, kCar}}},
                      TPlayRow{{"a step into the capture radius is caught"},
                               {5, 1},
                               {2, -1, kWalker},
                               TChauffeurMove::Backward,
                               {true, false, {1, -1, kCar}}}),
    ByName());

TEST(ChauffeurPlay, RefusesTheSideNotToMove) {
  const TChauffeurGame game{4, 0};
  EXPECT_THROW(Play(game, {3, 3, TSide::Pursuer}, TChauffeurMove::Stay), std::invalid_argument);
  EXPECT_THROW(Play(game, {3, 3, TSide::Evader}, TChauffeurMove::Right1), std::invalid_argument);
}

}  // namespace
}  // namespace corvane::games
