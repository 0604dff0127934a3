// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameOptions.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "ArgumentValues.h"
#include "ChaseReport.h"
#include "ExitCodes.h"
#include "FileOption.h"
#include "OptionTable.h"

namespace corvane {
namespace {

using games::TSide;

std::string Quoted(std::string_view value) {
  return "'" + std::string(value) + "'";
}

bool ReadGame(std::string_view value, TGameOptions& game, std::string& why) {
  if (value == "cops") {
    game.Game = TGame::Cops;
  } else if (value == "chauffeur") {
    game.Game = TGame::Chauffeur;
  } else {
    why = Quoted(value) + " is not one of cops, chauffeur";
    return false;
  }
  return true;
}

bool ReadGrid(std::string_view value, TGameOptions& game, std::string& why) {
  // The first x splits the value: "9x7" gives x = 1, so "9" is the width and "7" the height.
  const size_t x = value.find('x');
  if (x == std::string_view::npos) {
    why = Quoted(value) + " is not WxH";
    return false;
  }
  // Both sides are parsed before either is stored, so a bad height leaves the grid as it was.
  // Whether the sides are in range is settled later, by CheckGameOptions through CheckCopsGame.
  const auto w = ParseInt32(value.substr(0, x), why);
  if (!w) return false;
  const auto h = ParseInt32(value.substr(x + 1), why);
  if (!h) return false;
  game.Cops.Width = *w;
  game.Cops.Height = *h;
  return true;
}

// The shared reader of the one-number options. On a bad number `into` keeps its old value and
// ParseInt32's reason is in why; range checks wait for CheckGameOptions.
bool ReadWhole(std::string_view value, int& into, std::string& why) {
  const auto n = ParseInt32(value, why);
  if (n) into = *n;
  return n.has_value();
}

bool ReadCops(std::string_view value, TGameOptions& game, std::string& why) {
  return ReadWhole(value, game.Cops.Cops, why);
}
bool ReadReach(std::string_view value, TGameOptions& game, std::string& why) {
  return ReadWhole(value, game.Chauffeur.Reach, why);
}
bool ReadCaptureRadius(std::string_view value, TGameOptions& game, std::string& why) {
  return ReadWhole(value, game.Chauffeur.CaptureRadius, why);
}

bool ReadFrom(std::string_view value, TGameOptions& game, std::string& why) {
  // Starts from an empty list, so the numbers of an earlier reading do not stay in front of the
  // new ones.
  game.From.clear();
  size_t at = 0;
  while (true) {
    const size_t comma = value.find(',', at);
    // At the last number comma is npos, and npos - at is still at least as long as what is left,
    // so substr takes the rest of the value. For "4,5" the first pass reads "4" with comma = 1,
    // the second starts at 2 and reads "5".
    const auto n = ParseInt32(value.substr(at, comma - at), why);
    if (!n) return false;
    game.From.push_back(*n);
    if (comma == std::string_view::npos) return true;
    // One past a comma is at most the value's length, which substr accepts: a trailing comma hands
    // ParseInt32 an empty piece rather than throwing.
    at = comma + 1;
  }
}

// Being listed here only makes an option readable. Which of them fit the chosen game is decided in
// CheckGameOptions, since --game may come after them on the line.
constexpr TTableOption<TGameOptions> kGameOptions[] = {
    {"--game", ReadGame},
    {"--grid", ReadGrid},
    {"--cops", ReadCops},
    {"--reach", ReadReach},
    {"--capture-radius", ReadCaptureRadius},
    {"--from", ReadFrom},
};

// The default starts: the cops in the north-west corner, the robber in the south-east one; the
// pedestrian three cells to the car's right, or at the window's edge if that is nearer.
games::TCopsPosition CopsStart(const TGameOptions& o) {
  games::TCopsPosition p;
  const int cops = o.Cops.Cops;
  if (o.From.empty()) {
    // The last column and row count from zero: on a 9x7 grid the robber starts at 8,6. The cops
    // and the side to move stay as TCopsPosition sets them.
    p.Robber = {o.Cops.Width - 1, o.Cops.Height - 1};
    return p;
  }
  // From holds x and y for each cop and then for the robber: with two cops, indices 0 and 1 are
  // the first cop, 2 and 3 the second, 4 and 5 the robber. Nothing is checked here, so From must
  // already hold 2 * (cops + 1) numbers, which CheckGameOptions makes sure of before it calls
  // this.
  for (int i = 0; i < cops; ++i)
    p.Cops[size_t(i)] = {o.From[2 * size_t(i)], o.From[2 * size_t(i) + 1]};
  p.Robber = {o.From[2 * size_t(cops)], o.From[2 * size_t(cops) + 1]};
  return p;
}

games::TChauffeurPosition ChauffeurStart(const TGameOptions& o) {
  // With a reach of 2 the pedestrian starts 2 to the right, not 3, so the default start stays
  // inside a small window.
  if (o.From.empty()) return {0, std::min(3, o.Chauffeur.Reach), TSide::Pursuer};
  return {o.From[0], o.From[1], TSide::Pursuer};
}

std::string Cells(std::span<const games::TCell> cells) {
  std::string text;
  for (const games::TCell c : cells) {
    if (!text.empty()) text += ' ';
    text += std::to_string(c.X) + "," + std::to_string(c.Y);
  }
  return text;
}

std::string ValueText(const games::TGameValue& v, std::string_view pursuer,
                      std::string_view evader) {
  // An evader's win has no length to tell, so Moves is read only when the pursuer wins.
  if (v.Winner == TSide::Evader) return "the " + std::string(evader) + " is never caught";
  // The cops take a plural verb and the car a singular one: "the cops win in 1 turn", "the car
  // wins in 12 turns".
  return "the " + std::string(pursuer) + " win" + (pursuer == "car" ? "s" : "") + " in " +
         std::to_string(v.Moves) + (v.Moves == 1 ? " turn" : " turns");
}

std::string_view MoveName(games::TChauffeurMove m) {
  // Indexed by the enum's value, so the names must stay in the order of TChauffeurMove, one for
  // each of its values.
  constexpr std::string_view kNames[] = {"straight1", "straight2", "right1",   "right2",   "stay",
                                         "forward",   "backward",  "leftward", "rightward"};
  return kNames[static_cast<size_t>(m)];
}

std::string_view SideName(TSide side) {
  return side == TSide::Pursuer ? "pursuer" : "evader";
}

// Rows go to the CSV in blocks, so a table of many millions of rows is never held as text.
class TCsvTable {
 public:
  // Writer_ is built from File_, so File_ must stay declared before it: members are initialised in
  // the order of their declaration, not of this list.
  TCsvTable(const std::string& file, std::ostream& out)
      : File_{"--csv", file}, Writer_(File_, out) {}
  void Row(const std::string& row) {
    Block_ += row;
    Block_ += '\n';
    // The size is tested after a whole row is added, so a block passes 1 MiB (1048576 bytes) by
    // less than one row and a row is never split between two writes.
    if (Block_.size() > (1u << 20)) Flush();
  }
  // Must be called once the last row is in: the rows since the last full block are still in
  // Block_, and no destructor writes them.
  bool Finish(std::ostream& err) {
    Flush();
    return Writer_.Finish(err);
  }
  bool OnStandardOutput() const { return File_.ToStandardOutput(); }

 private:
  void Flush() {
    Writer_.Write(Block_);
    Block_.clear();
  }
  TFileOption File_;
  TFileOptionWriter Writer_;
  std::string Block_;
};

int RunCops(const TGameOptions& o, const std::string& csvFile, std::ostream& out,
            std::ostream& err) {
  // The whole game is solved once, and the start's value, its best move, the placement and the CSV
  // rows are all read from this one table.
  const games::TCopsTable table = games::SolveCops(o.Cops);
  const int cops = o.Cops.Cops;
  const games::TCopsPosition start = CopsStart(o);
  const games::TGameValue v = games::Value(table, start);
  const auto best = games::BestMove(table, start);
  // Asks about the game before anyone is placed, so the answer does not depend on --from. It holds
  // the cops' winning cells, or nothing when the robber can answer every placement.
  const auto placement = games::CopsCatchFromSomeStart(table);
  // The line is put together before any row is written, but printed only after the table has been
  // finished. Only the first `cops` entries of the position's array are in play, hence first().
  std::string line = "cops: " + std::to_string(o.Cops.Width) + "x" + std::to_string(o.Cops.Height) +
                     " grid, " + std::to_string(cops) + (cops == 1 ? " cop" : " cops") + " at " +
                     Cells(std::span(start.Cops).first(size_t(cops))) + ", robber at " +
                     Cells(std::span(&start.Robber, 1)) +
                     ", cops to move: " + ValueText(v, "cops", "robber");
  // Without a best move from the start the line simply leaves this part out.
  if (best) {
    line += "; best move: cops to " + Cells(std::span(best->Cops).first(size_t(cops)));
  }
  line += placement
              ? "; placement: the cops win from " + Cells(std::span(*placement).first(size_t(cops)))
              : "; placement: the robber has a safe start against every placement";
  if (!csvFile.empty()) {
    TCsvTable csv(csvFile, out);
    std::string header;
    // The columns depend on the number of cops: two cops give cop1_x,cop1_y,cop2_x,cop2_y and then
    // the robber's. The names count from 1 while the arrays count from 0. The rows below must
    // write their fields in this same order.
    for (int i = 1; i <= cops; ++i) {
      header += "cop" + std::to_string(i) + "_x,cop" + std::to_string(i) + "_y,";
    }
    header += "robber_x,robber_y,to_move,winner,moves";
    for (int i = 1; i <= cops; ++i) {
      header += ",best_cop" + std::to_string(i) + "_x,best_cop" + std::to_string(i) + "_y";
    }
    header += ",best_robber_x,best_robber_y";
    csv.Row(header);
    const size_t rows = games::RowCount(table);
    // One row is fetched, turned into text and passed on at a time, so the text of the table does
    // not grow with the number of rows.
    for (size_t k = 0; k < rows; ++k) {
      const games::TCopsRow row = games::Row(table, k);
      std::string text;
      for (int i = 0; i < cops; ++i) {
        text += std::to_string(row.Position.Cops[size_t(i)].X) + "," +
                std::to_string(row.Position.Cops[size_t(i)].Y) + ",";
      }
      // The moves field stays empty when the evader wins, though its comma is still written, so a
      // reader never takes a number there for a capture time.
      text += std::to_string(row.Position.Robber.X) + "," + std::to_string(row.Position.Robber.Y) +
              "," + std::string(SideName(row.Position.ToMove)) + "," +
              std::string(SideName(row.Value.Winner)) + "," +
              (row.Value.Winner == TSide::Pursuer ? std::to_string(row.Value.Moves) : "");
      for (int i = 0; i < cops; ++i) {
        // A position without a best move still gets two empty fields for each cop, which keeps the
        // later columns under their headings.
        text += row.Best ? "," + std::to_string(row.Best->Cops[size_t(i)].X) + "," +
                               std::to_string(row.Best->Cops[size_t(i)].Y)
                         : std::string(",,");
      }
      // The best move is held as cells for both sides, so the robber's cell is written whichever
      // side is to move. Both commas remain when there is none.
      text += row.Best ? "," + std::to_string(row.Best->Robber.X) + "," +
                             std::to_string(row.Best->Robber.Y)
                       : std::string(",,");
      csv.Row(text);
    }
    // Finish has already given the reason on err, so the summary is left out and only the exit
    // code tells of the failure.
    if (!csv.Finish(err)) return kExitWriteFailed;
    (csv.OnStandardOutput() ? err : out) << line << '\n';
    return kExitDone;
  }
  out << line << '\n';
  return kExitDone;
}

int RunChauffeur(const TGameOptions& o, const std::string& csvFile, std::ostream& out,
                 std::ostream& err) {
  // Runs in the same order as RunCops: solve once, read the start from the table, build the line,
  // write the rows, and print the line last.
  const games::TChauffeurTable table = games::SolveChauffeur(o.Chauffeur);
  const games::TChauffeurPosition start = ChauffeurStart(o);
  const games::TGameValue v = games::Value(table, start);
  const auto best = games::BestMove(table, start);
  const games::TChauffeurRegion region = games::CarWinningRegion(table);
  // CarWins holds one byte per cell, 1 where the car wins, so counting the ones gives the winning
  // cells and the vector's size the total they are set against.
  const auto wins = std::count(region.CarWins.begin(), region.CarWins.end(), uint8_t{1});
  std::string line = "chauffeur: reach " + std::to_string(o.Chauffeur.Reach) + ", capture radius " +
                     std::to_string(o.Chauffeur.CaptureRadius) + ", pedestrian " +
                     std::to_string(start.Ahead) + " ahead " + std::to_string(start.Right) +
                     " right, car to move: " + ValueText(v, "car", "pedestrian");
  // best is empty where there is no move to advise, and the line then goes straight on to the
  // winning region.
  if (best) line += "; best move: " + std::string(MoveName(*best));
  line += "; the car wins from " + std::to_string(wins) + " of " +
          std::to_string(region.CarWins.size()) + " cells";
  if (!csvFile.empty()) {
    TCsvTable csv(csvFile, out);
    csv.Row("ahead,right,to_move,winner,moves,best");
    const size_t rows = games::RowCount(table);
    for (size_t k = 0; k < rows; ++k) {
      const games::TChauffeurRow row = games::Row(table, k);
      // Six fields under the six headings. A win for the evader leaves moves empty, a position
      // without a best move leaves best empty, and the commas are written in both cases.
      csv.Row(std::to_string(row.Position.Ahead) + "," + std::to_string(row.Position.Right) + "," +
              std::string(SideName(row.Position.ToMove)) + "," +
              std::string(SideName(row.Value.Winner)) + "," +
              (row.Value.Winner == TSide::Pursuer ? std::to_string(row.Value.Moves) : "") + "," +
              (row.Best ? std::string(MoveName(*row.Best)) : ""));
    }
    if (!csv.Finish(err)) return kExitWriteFailed;
    (csv.OnStandardOutput() ? err : out) << line << '\n';
    return kExitDone;
  }
  out << line << '\n';
  return kExitDone;
}

}  // namespace

bool TGameOptions::Has(std::string_view name) const {
  // Names are compared with their dashes, as in Has("--cops").
  return std::find(Given.begin(), Given.end(), name) != Given.end();
}

TLabArgument TakeGameOption(std::span<const std::string_view> args, size_t& i, TGameOptions& game,
                            TOptionComplaint& complaint) {
  // The options met are gathered in game.Given, which Has and CheckGameOptions rely on to tell an
  // option that was given from a default.
  return TakeTableOption(std::span<const TTableOption<TGameOptions>>(kGameOptions), args, i, game,
                         game.Given, complaint);
}

void PrintGameUsage(std::ostream& out) {
  // The defaults printed below come from a fresh TGameOptions, so a changed default in the struct
  // shows up in the usage without an edit here.
  const TGameOptions defaults;
  char text[2048];
  // The arguments must follow the order of the %d marks in the text. snprintf cuts whatever passes
  // the buffer's 2048 bytes, the final zero included, so a longer usage needs a larger buffer.
  std::snprintf(text, sizeof text,
                "Pursuit games solved exactly, a start's value and the whole table:\n"
                "       corvane-chase --game cops [--grid WxH] [--cops N] [--from X,Y,...]\n"
                "                     [--csv FILE]\n"
                "       corvane-chase --game chauffeur [--reach N] [--capture-radius N]\n"
                "                     [--from AHEAD,RIGHT] [--csv FILE]\n"
                "  --game cops|chauffeur  cops and robber, or a homicidal chauffeur, on a grid\n"
                "  --grid WxH         with --game cops: the grid (1 to %d a side, default %dx%d)\n"
                "  --cops N           with --game cops: how many cops (1 to %d, default %d)\n"
                "  --reach N          with --game chauffeur: the window's reach (1 to %d,\n"
                "                     default %d)\n"
                "  --capture-radius N  with --game chauffeur: how near is caught (default %d)\n"
                "  --from X,Y,...     the start, the pursuer to move: each cop's cell then the\n"
                "                     robber's (default the cops at 0,0, the robber in the far\n"
                "                     corner), or the pedestrian's place AHEAD,RIGHT of the car\n"
                "  --csv FILE         with --game: every position's value and best move\n",
                games::kMaxGridSide, defaults.Cops.Width, defaults.Cops.Height, games::kMaxCops,
                defaults.Cops.Cops, games::kMaxChauffeurReach, defaults.Chauffeur.Reach,
                defaults.Chauffeur.CaptureRadius);
  out << text;
}

std::optional<TOptionComplaint> CheckGameOptions(const TGameOptions& game, const TLabOptions& lab,
                                                 const TRunnerRequest& r) {
  const auto complaint = [](std::string_view name, std::string why) {
    return std::optional<TOptionComplaint>(TOptionComplaint{std::string(name), std::move(why)});
  };
  // Without a game no game option means anything, and the first one given is named: --grid 5x5
  // alone is answered with "--grid only goes with --game".
  if (game.Game == TGame::None) {
    if (!game.Given.empty()) return complaint(game.Given.front(), "only goes with --game");
    return std::nullopt;
  }
  constexpr std::string_view kWithGame[] = {"--csv"};
  // Of the lab's options given, --csv alone is let through. The runner's own options are held
  // elsewhere, in the request, so they need the second test below.
  if (auto conflict = CannotGoWithBut("--game", lab.Given, kWithGame)) return conflict;
  if (auto conflict = CannotGoWith("--game", ChaseOfItsOwn(r))) return conflict;
  const bool cops = game.Game == TGame::Cops;
  // These tests come before the range checks, so an option of the other game is reported as
  // misplaced rather than judged by its value.
  for (const std::string_view own : {"--grid", "--cops"}) {
    if (game.Has(own) && !cops) return complaint(own, "only goes with --game cops");
  }
  for (const std::string_view own : {"--reach", "--capture-radius"}) {
    if (game.Has(own) && cops) return complaint(own, "only goes with --game chauffeur");
  }
  if (cops) {
    // CheckCopsGame gives one reason for the whole game, and the option to blame is worked out
    // here. --cops is named if it was given and its count lies outside 1 to kMaxCops, as with
    // --cops 0; otherwise --grid is named.
    if (const std::string why = games::CheckCopsGame(game.Cops); !why.empty()) {
      return complaint(
          game.Has("--cops") && (game.Cops.Cops < 1 || game.Cops.Cops > games::kMaxCops) ? "--cops"
                                                                                         : "--grid",
          why);
    }
  } else if (const std::string why = games::CheckChauffeurGame(game.Chauffeur); !why.empty()) {
    // A reach outside 1 to kMaxChauffeurReach is named first, even beside a given
    // --capture-radius. The radius is named only when it was given and the reach is in range.
    return complaint(
        game.Has("--capture-radius") &&
                !(game.Chauffeur.Reach < 1 || game.Chauffeur.Reach > games::kMaxChauffeurReach)
            ? "--capture-radius"
            : "--reach",
        why);
  }
  if (!game.From.empty()) {
    // Two numbers for each player: one cop and the robber need 4, two cops and the robber 6, and
    // the pedestrian alone 2. This has to come before the start is built below, because CopsStart
    // and ChauffeurStart index From without looking at its size.
    const size_t wanted = cops ? size_t(2 * (game.Cops.Cops + 1)) : 2;
    if (game.From.size() != wanted) {
      return complaint("--from", "needs " + std::to_string(wanted) + " numbers, not " +
                                     std::to_string(game.From.size()));
    }
    // Uses the same functions that build the start for the run, so the position checked is the
    // position played.
    const bool on = cops ? games::OnGrid(game.Cops, CopsStart(game))
                         : games::InWindow(game.Chauffeur, ChauffeurStart(game));
    if (!on) return complaint("--from", cops ? "lies off the grid" : "lies outside the window");
  }
  // Two outputs on one stream would be mixed, so "-" is refused when the request already has
  // something going to standard output.
  if (lab.CsvFile == "-" && !r.OnStandardOutput.empty()) {
    return complaint("--csv", "standard output already takes " + r.OnStandardOutput);
  }
  return std::nullopt;
}

int RunGame(const TGameOptions& game, const std::string& csvFile, std::ostream& out,
            std::ostream& err) {
  // A game must have been chosen by now: whatever is not Cops goes to the chauffeur.
  const int code = game.Game == TGame::Cops ? RunCops(game, csvFile, out, err)
                                            : RunChauffeur(game, csvFile, out, err);
  // A stream that has failed stays failed, so one test after the run covers the rows and the
  // summary alike. It is needed for --csv - in particular, since Finish reports success there
  // whatever the state of out.
  if (!out) throw TOutputLost{};
  return code;
}

}  // namespace corvane
