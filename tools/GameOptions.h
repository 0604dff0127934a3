// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's solved games (games/): a game's value from a start, and the whole table as CSV.
// Read by the runner's parser beside the lab's options; --csv is the lab's, read there.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Chauffeur.h"
#include "CopsAndRobber.h"
#include "LabOptions.h"

namespace corvane {

enum class TGame { None, Cops, Chauffeur };

struct TGameOptions {
  TGame Game = TGame::None;
  games::TCopsGame Cops;
  games::TChauffeurGame Chauffeur;
  std::vector<int32_t> From;  // --from's numbers; empty: the game's default start
  std::vector<std::string_view> Given;
  bool Has(std::string_view name) const;
};

// As TakeLabOption, for the game's options.
TLabArgument TakeGameOption(std::span<const std::string_view> args, size_t& i, TGameOptions& game,
                            TOptionComplaint& complaint);

void PrintGameUsage(std::ostream& out);

// What goes with what once the line is read: a game takes only --csv of the other options, its
// options only their game, --from as many cells as the game has players, on the board.
std::optional<TOptionComplaint> CheckGameOptions(const TGameOptions& game, const TLabOptions& lab,
                                                 const TRunnerRequest& r);

// Solves the game and prints its value from the start; with a CSV file the whole table goes
// there, the report to err when the table takes standard output. The exit code.
int RunGame(const TGameOptions& game, const std::string& csvFile, std::ostream& out,
            std::ostream& err);

}  // namespace corvane
