// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games' window: what the board shades is the solver's own table (in the board's picture
// and in the pixels painted), best play runs to the end the value foretells in that many turns,
// one cop always leaves the robber a safe start and two cops have a placement that leaves none,
// and a long solve runs beside a window that answers, until it is cancelled.

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using games::TCell;
using games::TSide;
using testing::LabWindowFixture;
using testing::Rendered;

// The size of a game as the panel takes it.
struct TGameSize {
  TBoardGameKind Kind = TBoardGameKind::Cops;
  int Width = 4;
  int Height = 4;
  int Cops = 1;
  int Reach = 4;
  int Radius = 1;
};

class GamesFixture : public LabWindowFixture {
 protected:
  // Opens the game from the Scenarios menu, sizes it on the panel and waits for its table.
  TGamesWindow& Open(const TGameSize& size) {
    (size.Kind == TBoardGameKind::Cops ? W().CopsGameAction : W().ChauffeurGameAction)->trigger();
    TGamesWindow* games = W().Games();
    EXPECT_NE(games, nullptr);
    EXPECT_EQ(games->Kind(), size.Kind);
    if (size.Kind == TBoardGameKind::Cops) {
      games->WidthBox->setValue(size.Width);
      games->HeightBox->setValue(size.Height);
      games->CopsBox->setValue(size.Cops);
    } else {
      games->ReachBox->setValue(size.Reach);
      games->RadiusBox->setValue(size.Radius);
    }
    EXPECT_TRUE(WaitForTable(*games));
    return *games;
  }

  static bool WaitForTable(TGamesWindow& games) {
    return QTest::qWaitFor([&games] { return !games.Solving() && games.Game() != nullptr; }, 60000);
  }

  // A click on a cell of the board, as the user makes it, with `player` chosen to place.
  static void ClickCell(TGamesWindow& games, int player, TCell cell) {
    games.PlaceBox->setCurrentIndex(games.PlaceBox->findData(player));
    const QPoint at = games.Board->CellRect(cell).center().toPoint();
    QTest::mouseClick(games.Board, Qt::LeftButton, {}, at);
  }

  static int ShadedCount(const TGamesWindow& games) {
    int n = 0;
    for (uint8_t s : games.Board->Picture().Shaded) n += s;
    return n;
  }
};

// The shading the solver's table gives, solved here again from the rules: for cops and robber
// the robber's starts never caught against the cops where they stand, the cops to move; for the
// chauffeur the pedestrian's places from which the car wins, the car to move.
std::vector<uint8_t> ShadingFromTheSolver(const TBoardGame& game) {
  std::vector<uint8_t> shaded;
  if (const games::TCopsTable* shown = game.Cops()) {
    const games::TCopsTable table = games::SolveCops(shown->Game);
    games::TCopsPosition p = game.CopsPosition();
    for (int y = 0; y < table.Game.Height; ++y) {
      for (int x = 0; x < table.Game.Width; ++x) {
        p.Robber = {x, y};
        p.ToMove = TSide::Pursuer;
        shaded.push_back(games::Value(table, p).Winner == TSide::Evader ? 1 : 0);
      }
    }
    return shaded;
  }
  const games::TChauffeurTable table = games::SolveChauffeur(game.Chauffeur()->Game);
  const int reach = table.Game.Reach;
  for (int y = 0; y <= 2 * reach; ++y) {
    for (int x = 0; x <= 2 * reach; ++x) {
      const games::TGameValue v = games::Value(table, {reach - y, x - reach, TSide::Pursuer});
      shaded.push_back(v.Winner == TSide::Pursuer ? 1 : 0);
    }
  }
  return shaded;
}

struct TShadingRow : TNamedCase {
  TGameSize Size;
  std::vector<TCell> Cops;  // where the cops are put before the board is read; none: the start's
  bool SomeShaded = true;   // two cops on a grid leave no safe start
};

class BoardShading : public GamesFixture, public ::testing::WithParamInterface<TShadingRow> {};

TEST_P(BoardShading, IsTheSolversTableInThePictureAndInThePixels) {
  TGamesWindow& games = Open(GetParam().Size);
  for (size_t i = 0; i < GetParam().Cops.size(); ++i) ClickCell(games, int(i), GetParam().Cops[i]);
  const TBoardPicture& picture = games.Board->Picture();
  ASSERT_EQ(picture.Shaded, ShadingFromTheSolver(*games.Game()));
  // Both kinds of cell on the board where the game has both, so that a board painted all one
  // colour fails.
  if (GetParam().SomeShaded) {
    EXPECT_GT(ShadedCount(games), 0);
  }
  EXPECT_LT(ShadedCount(games), picture.Width * picture.Height);

  // The pixels: a point near each cell's corner, clear of the players and the arrows, has the
  // colour of its cell's shading.
  const QImage image = Rendered(*games.Board);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const QRectF cell = games.Board->CellRect({x, y});
      const QPoint at = (cell.topLeft() + QPointF(cell.width() / 8, cell.height() / 8)).toPoint();
      const QColor want = picture.Shaded[size_t(y) * size_t(picture.Width) + size_t(x)] != 0
                              ? TGameBoard::ShadedColour()
                              : TGameBoard::PlainColour();
      EXPECT_EQ(image.pixelColor(at), want) << "cell " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, BoardShading,
    ::testing::Values(
        TShadingRow{{"one_cop_in_a_corner"}, {TBoardGameKind::Cops, 5, 4, 1}, {{0, 0}}},
        TShadingRow{{"one_cop_in_the_middle"}, {TBoardGameKind::Cops, 5, 5, 1}, {{2, 2}}},
        TShadingRow{
            {"two_cops_side_by_side"}, {TBoardGameKind::Cops, 5, 5, 2}, {{0, 0}, {1, 0}}, false},
        TShadingRow{{"chauffeur_radius_1"}, {TBoardGameKind::Chauffeur, 0, 0, 0, 6, 1}, {}},
        TShadingRow{{"chauffeur_radius_0"}, {TBoardGameKind::Chauffeur, 0, 0, 0, 5, 0}, {}}),
    ByName());

struct TPlayRow : TNamedCase {
  TGameSize Size;
  std::vector<TCell> Cops;
  TCell Evader;
  // Who the solver says wins from there: the row guards the path of play it is written for.
  TSide Winner = TSide::Pursuer;
  bool ByTheTimer = false;
};

class BestPlay : public GamesFixture, public ::testing::WithParamInterface<TPlayRow> {};

TEST_P(BestPlay, EndsAsTheValueSaysInThatManyTurns) {
  const TPlayRow& row = GetParam();
  TGamesWindow& games = Open(row.Size);
  for (size_t i = 0; i < row.Cops.size(); ++i) ClickCell(games, int(i), row.Cops[i]);
  ClickCell(games, -1, row.Evader);
  const TBoardGame& game = *games.Game();
  ASSERT_EQ(game.Turns(), 0);
  ASSERT_EQ(game.ToMove(), TSide::Pursuer);
  const games::TGameValue value = game.Value();
  ASSERT_EQ(value.Winner, row.Winner);
  if (value.Winner == TSide::Evader) {
    // Never caught, however long it plays: twice as many turns as the board has positions of
    // the evader.
    const int turns = 2 * games.Board->Picture().Width * games.Board->Picture().Height;
    for (int i = 0; i < turns; ++i) {
      games.StepAction->trigger();
      ASSERT_NE(game.Outcome(), TBoardOutcome::Caught) << "turn " << i + 1;
      if (game.Outcome() == TBoardOutcome::Escaped) break;
      ASSERT_EQ(game.Value().Winner, TSide::Evader);
    }
    return;
  }
  ASSERT_GT(value.Moves, 1) << "a start that tests nothing";
  if (row.ByTheTimer) {
    games.PlayAction->trigger();
    ASSERT_TRUE(games.Playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.Outcome() != TBoardOutcome::Playing; }, 60000));
    EXPECT_FALSE(games.Playing()) << "the timer plays on after the end";
  } else {
    for (int i = 1; i < value.Moves; ++i) {
      games.StepAction->trigger();
      ASSERT_EQ(game.Outcome(), TBoardOutcome::Playing) << "caught early, turn " << i;
      // Each turn of best play brings the capture one turn nearer.
      ASSERT_EQ(game.Value(), (games::TGameValue{TSide::Pursuer, value.Moves - i}));
    }
    games.StepAction->trigger();
  }
  EXPECT_EQ(game.Outcome(), TBoardOutcome::Caught);
  EXPECT_EQ(game.Turns(), value.Moves);
}

INSTANTIATE_TEST_SUITE_P(
    Games, BestPlay,
    ::testing::Values(TPlayRow{{"two_cops_corner_to_corner"},
                               {TBoardGameKind::Cops, 5, 5, 2},
                               {{0, 0}, {0, 1}},
                               {4, 4}},
                      TPlayRow{
                          {"one_cop_on_a_path"}, {TBoardGameKind::Cops, 7, 1, 1}, {{0, 0}}, {6, 0}},
                      TPlayRow{{"one_cop_never_catches"},
                               {TBoardGameKind::Cops, 4, 4, 1},
                               {{0, 0}},
                               {3, 3},
                               TSide::Evader},
                      TPlayRow{{"two_cops_by_the_timer"},
                               {TBoardGameKind::Cops, 3, 3, 2},
                               {{0, 0}, {0, 1}},
                               {2, 2},
                               TSide::Pursuer,
                               true},
                      TPlayRow{{"chauffeur_behind_and_right"},
                               {TBoardGameKind::Chauffeur, 0, 0, 0, 6, 1},
                               {},
                               {11, 7}},
                      TPlayRow{{"chauffeur_far_left_escapes"},
                               {TBoardGameKind::Chauffeur, 0, 0, 0, 6, 1},
                               {},
                               {0, 0},
                               TSide::Evader},
                      TPlayRow{{"chauffeur_by_the_timer"},
                               {TBoardGameKind::Chauffeur, 0, 0, 0, 6, 1},
                               {},
                               {6, 2},
                               TSide::Pursuer,
                               true}),
    ByName());

using CopsPlacement = GamesFixture;

TEST_F(CopsPlacement, OneCopAlwaysLeavesASafeStartTwoCopsCanLeaveNone) {
  TGamesWindow& games = Open({TBoardGameKind::Cops, 5, 5, 1});
  // Wherever the one cop stands, some start is safe, and the window offers no winning placement.
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      ClickCell(games, 0, {x, y});
      ASSERT_EQ(games.Game()->CopsPosition().Cops[0], (TCell{x, y}));
      EXPECT_GT(ShadedCount(games), 0) << "cop at " << x << "," << y;
    }
  }
  EXPECT_FALSE(games.WinningPlacementButton->isEnabled());

  games.CopsBox->setValue(2);
  ASSERT_TRUE(WaitForTable(games));
  // From the solver's placement no start is safe.
  ASSERT_TRUE(games.WinningPlacementButton->isEnabled());
  QTest::mouseClick(games.WinningPlacementButton, Qt::LeftButton);
  EXPECT_EQ(ShadedCount(games), 0);
  EXPECT_EQ(games.Game()->Value().Winner, TSide::Pursuer);
}

using GameFile = GamesFixture;

// A game's set-up handed to the Lab as any file is (the command line, File > Open, a drop) opens
// the games window with that game, as the handbook's try-it does; a chase's set-up does not.
TEST_F(GameFile, OpensTheGamesWindowWhereverItComesFrom) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("car.game"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("corvane-game 1\ngame = chauffeur\nreach = 3\nradius = 0\n");
  out.close();
  ASSERT_TRUE(W().OpenSetup(file));
  TGamesWindow* games = W().Games();
  ASSERT_NE(games, nullptr);
  EXPECT_TRUE(games->isVisible());
  EXPECT_EQ(games->Kind(), TBoardGameKind::Chauffeur);
  EXPECT_EQ(games->Setup().Chauffeur.Reach, 3);
  EXPECT_EQ(games->Setup().Chauffeur.CaptureRadius, 0);
  EXPECT_TRUE(WaitForTable(*games));
}

using BoardLabels = GamesFixture;

// The cell the best-move text names has its column's number above it and its row's number left
// of it: the board's pixels there are those of that number painted there, and of no other.
TEST_F(BoardLabels, NameTheBestMovesCellWhereItIsDrawn) {
  TGamesWindow& games = Open({TBoardGameKind::Cops, 5, 5, 2});
  ClickCell(games, 0, {0, 0});
  ClickCell(games, 1, {0, 1});
  ClickCell(games, -1, {4, 3});
  const QRegularExpressionMatch named =
      QRegularExpression(QStringLiteral("(\\d+),(\\d+)")).match(games.MoveLabel->text());
  ASSERT_TRUE(named.hasMatch()) << games.MoveLabel->text().toStdString();
  const TCell cell{named.captured(1).toInt(), named.captured(2).toInt()};
  const QRectF drawn = games.Board->CellRect(cell);
  const QRectF board = games.Board->CellRect({0, 0}).united(games.Board->CellRect({4, 4}));

  struct TLabel {
    const char* What;
    QRectF Where;
    int Number;
    Qt::Alignment Align;
  };
  const TLabel labels[] = {
      {"column", games.Board->ColumnLabelRect(cell.X), cell.X, Qt::AlignHCenter | Qt::AlignBottom},
      {"row", games.Board->RowLabelRect(cell.Y), cell.Y, Qt::AlignRight | Qt::AlignVCenter}};
  // Outside the board, in line with the cell.
  EXPECT_LE(labels[0].Where.bottom(), board.top());
  EXPECT_NEAR(labels[0].Where.center().x(), drawn.center().x(), 0.5);
  EXPECT_LE(labels[1].Where.right(), board.left());
  EXPECT_NEAR(labels[1].Where.center().y(), drawn.center().y(), 0.5);

  const QImage image = Rendered(*games.Board);
  const auto paintedWith = [&image, &games](const TLabel& label, int number) {
    QImage expected = image.copy();
    QPainter p(&expected);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(label.Where, games.Board->palette().color(QPalette::Window));
    p.setFont(TGameBoard::LabelFont());
    p.setPen(TGameBoard::LabelColour());
    p.drawText(label.Where, label.Align, QString::number(number));
    p.end();
    return expected.copy(label.Where.toAlignedRect()) == image.copy(label.Where.toAlignedRect());
  };
  for (const TLabel& label : labels) {
    EXPECT_TRUE(paintedWith(label, label.Number)) << label.What << " " << label.Number;
    EXPECT_FALSE(paintedWith(label, label.Number + 1)) << label.What << " " << label.Number;
  }
}

// The separate patches of the cops' colour inside a cell of the rendered board, counted by
// flood fill: each cop drawn where it can be seen is one.
int CopPatches(const QImage& image, const QRect& cell) {
  const QRgb cop = TGameBoard::CopColour().rgb();
  std::vector<uint8_t> seen(size_t(cell.width()) * size_t(cell.height()), 0);
  const auto index = [&cell](QPoint at) {
    return size_t(at.y() - cell.top()) * size_t(cell.width()) + size_t(at.x() - cell.left());
  };
  int patches = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (seen[index({x, y})] || image.pixel(x, y) != cop) continue;
      ++patches;
      std::vector<QPoint> todo{{x, y}};
      seen[index({x, y})] = 1;
      while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        for (const QPoint next :
             {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)}) {
          if (!cell.contains(next) || seen[index(next)] || image.pixel(next) != cop) continue;
          seen[index(next)] = 1;
          todo.push_back(next);
        }
      }
    }
  }
  return patches;
}

struct TSharedCellRow : TNamedCase {
  std::vector<TCell> Cops;
  bool ByTheWinningPlacement = false;
};

class CopsOnTheBoard : public GamesFixture, public ::testing::WithParamInterface<TSharedCellRow> {};

// Each cop shows: two on one cell as two discs in it, one on a cell as one.
TEST_P(CopsOnTheBoard, ShowEachCopInItsCell) {
  const TSharedCellRow& row = GetParam();
  TGamesWindow& games = Open({TBoardGameKind::Cops, 5, 5, int(row.Cops.size())});
  if (row.ByTheWinningPlacement) {
    QTest::mouseClick(games.WinningPlacementButton, Qt::LeftButton);
  } else {
    for (size_t i = 0; i < row.Cops.size(); ++i) ClickCell(games, int(i), row.Cops[i]);
  }
  for (size_t i = 0; i < row.Cops.size(); ++i)
    ASSERT_EQ(games.Game()->CopsPosition().Cops[i], row.Cops[i]) << "cop " << i;
  // The best move's arrow may cross a disc and split its colour in two: the discs alone here.
  TBoardPicture picture = games.Board->Picture();
  picture.Arrows.clear();
  games.Board->SetPicture(picture);
  const QImage image = Rendered(*games.Board);
  std::vector<TCell> cells = row.Cops;
  std::sort(cells.begin(), cells.end(),
            [](TCell a, TCell b) { return std::pair(a.X, a.Y) < std::pair(b.X, b.Y); });
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (const TCell cell : cells) {
    const auto on = std::count(row.Cops.begin(), row.Cops.end(), cell);
    EXPECT_EQ(CopPatches(image, games.Board->CellRect(cell).toRect()), on)
        << "cell " << cell.X << "," << cell.Y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, CopsOnTheBoard,
    ::testing::Values(
        TSharedCellRow{{"two_on_one_cell_by_the_winning_placement"}, {{0, 0}, {0, 0}}, true},
        TSharedCellRow{{"two_on_one_cell_placed"}, {{2, 3}, {2, 3}}},
        TSharedCellRow{{"three_on_one_cell"}, {{1, 1}, {1, 1}, {1, 1}}},
        TSharedCellRow{{"each_on_its_own_cell"}, {{0, 0}, {1, 0}}}),
    ByName());

using GameSolve = GamesFixture;

TEST_F(GameSolve, CanBeCancelledWhileTheWindowAnswers) {
  TGamesWindow& games = Open({TBoardGameKind::Cops, 4, 4, 2});
  // Two cops on the largest grid their table fits: a solve of seconds, long enough to be seen
  // under way.
  games.WidthBox->setValue(17);
  games.HeightBox->setValue(17);
  ASSERT_TRUE(games.Solving());
  EXPECT_EQ(games.Game(), nullptr);
  EXPECT_TRUE(games.CancelButton->isVisibleTo(&games));
  EXPECT_FALSE(games.StepAction->isEnabled());
  // The bar moves: the window's thread runs its timers while the solve runs beside it.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return games.Progress->value() > 0 || !games.Solving(); }, 60000));
  ASSERT_TRUE(games.Solving()) << "the solve ended before it could be cancelled";
  QSignalSpy cancelled(games.Job, &TMapJob::Cancelled);
  QTest::mouseClick(games.CancelButton, Qt::LeftButton);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_FALSE(games.Solving());
  EXPECT_EQ(games.Game(), nullptr);
  EXPECT_TRUE(games.StatusLabel->text().contains(QStringLiteral("cancelled")));
  // And the window goes on: a smaller grid solves.
  games.WidthBox->setValue(3);
  games.HeightBox->setValue(3);
  ASSERT_TRUE(WaitForTable(games));
  EXPECT_EQ(games.Game()->Cops()->Game.Width, 3);
}

}  // namespace
}  // namespace corvane::labwindow

namespace corvane::labwindow {
namespace {

struct TBadGameSetupRow : corvane::testing::TNamedCase {
  QString Text;
  int Line;
};

class BadGameSetup : public ::testing::TestWithParam<TBadGameSetupRow> {};

TEST_P(BadGameSetup, IsRefusedWithItsLine) {
  QString why;
  EXPECT_FALSE(ReadGameSetup(GetParam().Text, &why).has_value());
  EXPECT_TRUE(why.startsWith(QStringLiteral("line %1: ").arg(GetParam().Line)))
      << why.toStdString();
  EXPECT_FALSE(why.contains(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(
    GameSetups, BadGameSetup,
    ::testing::Values(
        TBadGameSetupRow{{"not_a_game_file"}, QStringLiteral("corvane-setup 1\n"), 1},
        TBadGameSetupRow{{"unknown_game"}, QStringLiteral("corvane-game 1\ngame = chess\n"), 2},
        TBadGameSetupRow{
            {"unknown_key"}, QStringLiteral("corvane-game 1\n# a note\nspeed = 2\n"), 3},
        TBadGameSetupRow{{"not_a_whole_number"},
                         QStringLiteral("corvane-game 1\ngame = cops\nwidth = 5.5\n"),
                         3}),
    corvane::testing::ByName());

TEST(GameSetupRead, TakesEveryKeyAndKeepsTheDefaultsOfTheRest) {
  QString why;
  const auto setup = ReadGameSetup(
      QStringLiteral("corvane-game 1\ngame = chauffeur  # the car\nreach = 5\nradius = 0\n"), &why);
  ASSERT_TRUE(setup.has_value()) << why.toStdString();
  TGameSetup want;
  want.Kind = TBoardGameKind::Chauffeur;
  want.Chauffeur = {5, 0};
  EXPECT_EQ(*setup, want);
  const auto cops =
      ReadGameSetup(QStringLiteral("corvane-game 1\nwidth = 7\nheight = 3\ncops = 2\n"), &why);
  ASSERT_TRUE(cops.has_value()) << why.toStdString();
  EXPECT_EQ(cops->Kind, TBoardGameKind::Cops);
  EXPECT_EQ(cops->Cops.Width, 7);
  EXPECT_EQ(cops->Cops.Height, 3);
  EXPECT_EQ(cops->Cops.Cops, 2);
}

}  // namespace
}  // namespace corvane::labwindow
