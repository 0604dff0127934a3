// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's options for the chase lab: another pursuit law, rabbit path or rounding, a classic
// problem by name, the per-step CSV, the table of speeds and the map's overlay. They are read by
// the runner's own parser, which hands every argument it does not know to TakeLabOption.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LabSettings.h"
#include "OptionTable.h"
#include "Scenarios.h"

namespace corvane {

// The rabbit's and the dog's speeds a table runs through, both ends included.
struct TSpeedRange {
  int32_t First = 0;
  int32_t Last = 10;
};
// The most speeds a table runs through: 101 x 101 pairs.
inline constexpr int64_t kMostTableSpeeds = 101;

struct TLabOptions {
  // Law, path, rounding and their constants; the speeds and the hunger are the runner's own
  // options, copied in when the chase runs.
  lab::TLabSettings Settings;
  std::optional<lab::TScenario> Scenario;  // empty or Designed: no scenario
  lab::TScenarioOptions ScenarioOptions;
  std::string CsvFile;  // "-" is standard output
  bool Table = false;
  TSpeedRange Speeds;
  bool Overlay = false;
  // A rabbit that reacts to the dog (Evasion.h) in place of the path; Path runs the path.
  lab::TRabbitStrategy Strategy = lab::TRabbitStrategy::Path;
  double SwerveDistance = lab::kDefaultSwerveDistance;
  // The lab options given, each once, in the order first given: what goes with what is checked
  // on them once the whole line is read.
  std::vector<std::string_view> Given;

  bool Has(std::string_view name) const;
  // Whether anything but the designed chase's own outputs was asked for.
  bool Any() const { return !Given.empty(); }
  bool HasScenario() const { return Scenario && *Scenario != lab::TScenario::Designed; }
  bool HasStrategy() const { return Strategy != lab::TRabbitStrategy::Path; }
};

// Reads args[i] (and its value, moving i past it) when it is a lab option, as --name VALUE or
// --name=VALUE. Bad sets complaint.
TLabArgument TakeLabOption(std::span<const std::string_view> args, size_t& i, TLabOptions& lab,
                           TOptionComplaint& complaint);

// The lab's part of the usage, its ranges and defaults from the lab's constants.
void PrintLabUsage(std::ostream& out);

// The runner's own options that decide what a lab option may go with.
struct TRunnerRequest {
  bool Map = false;
  bool Trace = false;
  bool Compare = false;
  bool Svg = false;
  bool DogAt = false;
  bool Hungry = false;
  bool SpeedsGiven = false;      // --rabbit-speed or --dog-speed
  std::string OnStandardOutput;  // the runner's file option given "-", if any
  int32_t RabbitSpeed = 2;       // the speeds the chase runs at
  int32_t DogSpeed = 5;
};

// The runner's options that make a chase of their own kind (a map, a trace, a comparison, a
// picture, the designed start, hunger and speeds), which neither a scenario nor a game goes with.
std::array<TOtherOption, 7> ChaseOfItsOwn(const TRunnerRequest& r);

// What goes with what, once the whole line is read: a constant only with its law or path, the
// scenario's options only with their scenario, --speeds only with --table, --overlay only with
// --map. Empty when all is well.
std::optional<TOptionComplaint> CheckLabOptions(const TLabOptions& lab, const TRunnerRequest& r);

}  // namespace corvane
