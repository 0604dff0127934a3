// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one table of the lab's choices: every pursuit law, rabbit path, rabbit strategy, rounding
// and scenario is one entry with its name, its title and help, and the numbers it reads with their
// forms, ranges and defaults. The runner's options and usage, the manual page, the completion and
// the Lab's panel are all made from it; adding a law is one entry here and its tests.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LabSettings.h"
#include "LawStep.h"
#include "PursuitCurve.h"
#include "Scenarios.h"

namespace corvane::lab {

// Whether a number is counted in whole units (mice, speeds) or may take any fraction.
enum class TNumberForm { Whole, Fraction };

// A number a choice reads, as an option (--Option METAVAR) and as a field of the Lab.
struct TNumberChoice {
  std::string_view Option{};       // "nav-constant": the option's and the settings' name
  std::string_view Metavar{};      // "N": how the usage writes its value
  std::string_view Help{};         // what it means, lower case, no full stop
  std::string_view DefaultText{};  // said instead of Default where that is not a fixed number
  std::string_view Unit{};         // the field's suffix: "\u00b0", " px"
  double Min = 0;
  double Max = 0;
  double Default = 0;
  // Where the lab's settings hold it: the laws' and the paths' numbers; null for a scenario's.
  double TLabSettings::*Setting = nullptr;
  TNumberForm Form = TNumberForm::Fraction;
  bool MinOpen = false;  // Min itself is refused (a radius above 0)
  bool MaxOpen = false;
  // A compass heading: any finite value, one past a turn naming the course within it.
  bool Turns = false;
};

// The shape of the region from which the continuous dog catches a rabbit on the north path.
enum class TCaptureShape { None, Ellipse, Circle };

struct TLawEntry {
  std::string_view Name{};                   // the one spelling for options, menus and settings
  std::string_view Title{};                  // how the Lab's list names it
  std::string_view Help{};                   // how the dog heads, lower case, no full stop
  std::span<const TNumberChoice> Numbers{};  // the constants the law reads
  // The continuous reference's closed form on a straight course; empty where it is integrated.
  std::optional<double> (*ClosedForm)(const TPursuitStart&) = nullptr;
  // How the dog steers, in the lab's step and in the continuous reference alike.
  TLawMotion Motion{};
  TPursuitLaw Law{};
  TCaptureShape Region = TCaptureShape::None;
};

struct TPathEntry {
  TRabbitPath Path{};
  std::string_view Name{};
  std::string_view Title{};
  std::string_view Help{};
  std::span<const TNumberChoice> Numbers{};
  bool Straight = false;  // a straight course, on which the closed forms hold
};

struct TStrategyEntry {
  TRabbitStrategy Strategy{};
  std::string_view Name{};
  std::string_view Title{};
  std::string_view Help{};  // how the rabbit runs, lower case, no full stop
  std::span<const TNumberChoice> Numbers{};
};

struct TRoundingEntry {
  TStepRounding Rounding{};
  std::string_view Name{};
  std::string_view Title{};
  std::string_view Help{};
};

struct TScenarioEntry {
  std::string_view Name{};
  std::string_view Title{};
  std::string_view Help{};
  std::span<const TNumberChoice> Numbers{};  // its own parameters
  TScenario Scenario{};
  // A chase of the lab (the designed chase, the pond): its law, path and speeds are the lab's
  // settings, set by the scenario; the fog and the mice are chases of their own.
  bool LabChase = false;
};

// The tables, the designed choice first in each.
std::span<const TLawEntry> LawTable();
std::span<const TPathEntry> PathTable();
std::span<const TStrategyEntry> StrategyTable();
std::span<const TRoundingEntry> RoundingTable();
std::span<const TScenarioEntry> ScenarioTable();

const TLawEntry& EntryOf(TPursuitLaw law);
const TPathEntry& EntryOf(TRabbitPath path);
const TStrategyEntry& EntryOf(TRabbitStrategy strategy);
const TRoundingEntry& EntryOf(TStepRounding rounding);
const TScenarioEntry& EntryOf(TScenario scenario);

// The chase's own numbers, the speeds: whole pixels a step, any 32-bit value.
const TNumberChoice& RabbitSpeedChoice();
const TNumberChoice& DogSpeedChoice();
// The hungry dog's capture distance (TLabSettings::CaptureDistance), read with --hungry.
const TNumberChoice& CaptureDistanceChoice();

// The number of that option a scenario reads; null when it reads none of that name.
const TNumberChoice* NumberOf(TScenario scenario, std::string_view option);

// A number option and every choice that reads it ("heading": the line path's and the fog's), in
// the tables' order: laws, paths, the hungry dog, scenarios, strategies.
struct TNumberUse {
  // "law", "path", "hungry", "scenario", "strategy": the option that picks the owner
  std::string_view Kind{};
  std::string_view Owner{};  // the owner's name: "pronav", "line", "fog"; empty for a flag
  const TNumberChoice* Choice = nullptr;
};
struct TNumberOption {
  std::string_view Option{};
  std::vector<TNumberUse> Uses;
};
std::vector<TNumberOption> NumberOptions();
// The option that picks one use's owner: "--law pronav", "--hungry".
std::string UseText(const TNumberUse& use);
// Who reads an option, as a usage says it: "--law pronav", "--path line or --scenario fog",
// "--scenario pond, fog or lake".
std::string OwnersText(const TNumberOption& option);

// Whether v lies in the choice's range (NaN never does).
bool Allows(const TNumberChoice& c, double v);

// A typed value read as the choice's number: the value, or why it is refused ("'5.5' is not an
// integer", "'90' is outside -89 to 89"). Nothing is ever read as another value.
struct TNumberRead {
  std::optional<double> Value;
  std::string Why;
};
TNumberRead ReadNumber(const TNumberChoice& c, std::string_view text);

// The range as the usage and the manual say it: "from 1 to 10", "above 1, at most 100",
// "any finite number".
std::string RangeText(const TNumberChoice& c);
// The default as they say it: "3", "a fixed seed's choice".
std::string DefaultText(const TNumberChoice& c);
// A figure as the usage writes it: a whole one whole (1099511627776), any other as %g.
std::string FigureText(double v);

}  // namespace corvane::lab
