// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's solved games: what they refuse, a start's value beside the solver's, the grid's
// cop number, and the whole table as CSV.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "CopsAndRobber.h"
#include "ExitCodes.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::ChaseCliBadArgsTest;
using testing::Lines;
using testing::RunCli;
using testing::TBadArgsCase;
using testing::TCliRun;

// Each case gives a test name, the arguments and the message expected for them. The two-cop
// refusal follows from the table's size: 64 x 64 is 4096 cells, three players make 4096^3 =
// 68719476736 placements, and the side to move doubles that to 137438953472, past the limit of
// 67108864 = 2^26. A start lists x and y for each cop and then the robber, so one cop needs 4
// numbers. On a 4x4 grid the cells run from 0 to 3, which puts the robber at 4,0 just off it.
INSTANTIATE_TEST_SUITE_P(
    GameOptions, ChaseCliBadArgsTest,
    ::testing::Values(
        TBadArgsCase{
            {"unknown game"}, {"--game", "chess"}, "--game: 'chess' is not one of cops, chauffeur"},
        TBadArgsCase{{"game without its value"}, {"--game"}, "--game: missing value"},
        TBadArgsCase{
            {"grid without its x"}, {"--game", "cops", "--grid", "8"}, "--grid: '8' is not WxH"},
        TBadArgsCase{{"grid side not a number"},
                     {"--game", "cops", "--grid", "8xy"},
                     "--grid: 'y' is not an integer"},
        TBadArgsCase{{"grid past its largest side"},
                     {"--game", "cops", "--grid", "65x8"},
                     "--grid: the grid must be 1 to 64 cells on each side"},
        TBadArgsCase{{"grid too large for two cops"},
                     {"--game", "cops", "--grid", "64x64", "--cops", "2"},
                     "--grid: the game has 137438953472 positions, more than the 67108864 a "
                     "table may hold"},
        TBadArgsCase{
            {"four cops"}, {"--game", "cops", "--cops", "4"}, "--cops: there must be 1 to 3 cops"},
        TBadArgsCase{{"grid without a game"}, {"--grid", "3x3"}, "--grid: only goes with --game"},
        TBadArgsCase{{"reach of the cops"},
                     {"--game", "cops", "--reach", "5"},
                     "--reach: only goes with --game chauffeur"},
        TBadArgsCase{{"cops of the chauffeur"},
                     {"--game", "chauffeur", "--cops", "2"},
                     "--cops: only goes with --game cops"},
        TBadArgsCase{{"reach past its largest"},
                     {"--game", "chauffeur", "--reach", "33"},
                     "--reach: the window's reach must be 1 to 32 cells"},
        TBadArgsCase{{"capture radius past the reach"},
                     {"--game", "chauffeur", "--reach", "4", "--capture-radius", "5"},
                     "--capture-radius: the capture radius must be 0 to the window's reach (4)"},
        TBadArgsCase{{"start with too few numbers"},
                     {"--game", "cops", "--from", "1,2"},
                     "--from: needs 4 numbers, not 2"},
        TBadArgsCase{{"start with junk"},
                     {"--game", "cops", "--from", "1,2,a,4"},
                     "--from: 'a' is not an integer"},
        TBadArgsCase{{"start off the grid"},
                     {"--game", "cops", "--grid", "4x4", "--from", "0,0,4,0"},
                     "--from: lies off the grid"},
        TBadArgsCase{{"pedestrian outside the window"},
                     {"--game", "chauffeur", "--reach", "3", "--from", "0,4"},
                     "--from: lies outside the window"},
        TBadArgsCase{{"game with a law"},
                     {"--game", "cops", "--law", "pure"},
                     "--game: cannot be used with --law"},
        TBadArgsCase{{"game with a map"},
                     {"--game", "chauffeur", "--map", "m.png"},
                     "--game: cannot be used with --map"}),
    testing::ByName());

// Grid and Cops are kept as text because they go to the command line unchanged. Holds is looked
// for anywhere in the report, so it need not be a whole line.
struct TCopNumberRow : testing::TNamedCase {
  std::string Grid;
  std::string Cops;
  std::string Holds;
};

class GridCopNumber : public ::testing::TestWithParam<TCopNumberRow> {};

// One cop never catches a careful robber on a grid of at least 2 x 2; two always do.
TEST_P(GridCopNumber, PlacementGameAsPublished) {
  const TCliRun run =
      RunCli({"--game", "cops", "--grid", GetParam().Grid, "--cops", GetParam().Cops});
  // A game the robber wins is still a finished run, so both results expect kExitDone and the text
  // alone tells them apart.
  EXPECT_EQ(run.Code, kExitDone) << run.Err;
  EXPECT_NE(run.Out.find(GetParam().Holds), std::string::npos) << run.Out;
}

// The 1x6 path shows why the one-cop rule starts at 2 x 2: without a cycle to run round, the
// robber is driven to an end and caught. The 2x2 grid is itself a cycle of four cells, the
// smallest on which one cop fails.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridCopNumber,
    ::testing::Values(
        TCopNumberRow{
            {"one cop on the smallest grid"}, "2x2", "1", "placement: the robber has a safe start"},
        TCopNumberRow{
            {"one cop on a long grid"}, "7x3", "1", "placement: the robber has a safe start"},
        TCopNumberRow{{"one cop on a path"}, "1x6", "1", "placement: the cops win"},
        TCopNumberRow{{"two cops on the smallest grid"}, "2x2", "2", "placement: the cops win"},
        TCopNumberRow{{"two cops on a wide grid"}, "9x5", "2", "placement: the cops win"}),
    testing::ByName());

// The start's value as the runner prints it is the solver's, and the CSV holds a row for every
// position of the table, the start's among them with the same value.
TEST(GameCsv, WholeTableBesideTheStartsValue) {
  // The six numbers of --from are cop 1 at 0,0, cop 2 at 0,1 and the robber at 2,2. They must stay
  // equal to the position built by hand below, or the two values compared belong to different
  // starts.
  const TCliRun run = RunCli(
      {"--game", "cops", "--grid", "3x3", "--cops", "2", "--from", "0,0,0,1,2,2", "--csv", "-"});
  ASSERT_EQ(run.Code, kExitDone) << run.Err;
  // The same game is solved directly through the library, so the runner's figures are checked
  // against the solver and not against numbers written into the test.
  games::TCopsGame game;
  game.Width = 3;
  game.Height = 3;
  game.Cops = 2;
  const games::TCopsTable table = games::SolveCops(game);
  games::TCopsPosition start;
  start.Cops[0] = {0, 0};
  start.Cops[1] = {0, 1};
  start.Robber = {2, 2};
  const games::TGameValue v = games::Value(table, start);
  // This has to hold before going on: the sentence and the CSV row expected below both name the
  // pursuer as the winner.
  ASSERT_EQ(v.Winner, games::TSide::Pursuer);
  // The CSV has taken standard output, so the sentence about the start is looked for on the error
  // stream.
  EXPECT_NE(run.Err.find("the cops win in " + std::to_string(v.Moves) + " turns"),
            std::string::npos)
      << run.Err;
  const std::vector<std::string> rows = Lines(run.Out);
  // One line more than the table has rows, for the header.
  ASSERT_EQ(rows.size(), games::RowCount(table) + 1);
  EXPECT_EQ(rows[0],
            "cop1_x,cop1_y,cop2_x,cop2_y,robber_x,robber_y,to_move,winner,moves,best_cop1_x,"
            "best_cop1_y,best_cop2_x,best_cop2_y,best_robber_x,best_robber_y");
  // The row begins with the coordinates, then the side to move, the winner and the moves. The
  // closing comma ends the number: without it a value of 4 would also match a row with 40.
  const std::string startRow = "0,0,0,1,2,2,pursuer,pursuer," + std::to_string(v.Moves) + ",";
  // Counting the matches, where a search would stop at the first, also catches a position written
  // twice.
  size_t found = 0;
  for (const std::string& row : rows) found += row.starts_with(startRow) ? 1 : 0;
  EXPECT_EQ(found, 1u);
}

// A reach of 6 spans 2 x 6 + 1 = 13 cells a side, hence 13 x 13 = 169 cells in the window. The
// capture radius of 1 is the runner's default, as no option sets it here.
TEST(GameChauffeur, PrintsTheStartsValueAndTheWinningRegion) {
  const TCliRun run = RunCli({"--game", "chauffeur", "--reach", "6", "--from", "5,0"});
  EXPECT_EQ(run.Code, kExitDone) << run.Err;
  EXPECT_NE(run.Out.find("chauffeur: reach 6, capture radius 1, pedestrian 5 ahead 0 right"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find(" of 169 cells"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace corvane
