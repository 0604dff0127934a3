// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Set-up files (their names end in ProgramFacts.h's kSetupSuffix): every choice and every
// position of a chase as a small text, written and read here so that the Lab and the runner open
// the same chase from the same file. The format is documented in docs/setup-files.md:
//
//   corvane-setup 1            the first line: the format and its version
//   # a comment                blank lines and lines starting with '#' are skipped
//   law = pure                 one setting a line, `key = value`, each key at most once
//
// A key left out keeps the designed chase's value, but for the rounding of a scenario, which is
// the scenario's own (exact steps). A file of a newer version, or one with a line that cannot be
// read, is refused whole with the number of the line at fault.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Evasion.h"
#include "FieldDesign.h"
#include "LabSettings.h"
#include "Pack.h"
#include "Scenarios.h"
#include "UGeometry.h"

namespace corvane::lab {

// The version this program writes, and the newest it reads.
inline constexpr int32_t kSetupVersion = 1;
// The longest file read (a set-up is a few hundred bytes).
inline constexpr int64_t kMostSetupBytes = int64_t{64} * 1024;
// The longest chase a set-up runs: the Lab records this many steps, the runner follows as many.
inline constexpr int64_t kSetupStepLimit = 10000;

// How far off the field a drag or a typed corner takes a piece's top-left corner: a field's
// width or height beyond each edge. A set-up file may place a piece anywhere a 32-bit integer
// reaches, as a scenario does (the pond hides its hole far off).
inline constexpr int32_t kReachLeft = -kFieldWidth;
inline constexpr int32_t kReachRight = 2 * kFieldWidth;
inline constexpr int32_t kReachTop = -kFieldHeight;
inline constexpr int32_t kReachBottom = 2 * kFieldHeight;
bool WithinReach(TPoint corner);

// The paces a set-up may ask for, in milliseconds a step.
inline constexpr int32_t kMinSetupPaceMs = 1;
inline constexpr int32_t kMaxSetupPaceMs = 10000;

// What the Lab shows beside the chase.
struct TSetupView {
  bool Curve = true;
  bool Region = false;
  bool Map = false;
  bool Differing = false;
  int32_t PaceMs = 50;
  bool Apollonius = false;  // written only when on
  friend bool operator==(const TSetupView&, const TSetupView&) = default;
};

struct TSetup {
  TScenario Scenario = TScenario::Designed;
  // The law, path, rounding, speeds and hunger of a chase of the lab (the designed chase, the
  // pond); the fog and the mice read the rounding alone.
  TLabSettings Settings;
  // The scenario's parameters: Ratio (pond, fog, lake), Mice and Side (mice), FogHeadingDeg (fog),
  // Lions and WallRun (lion).
  // Rounding and MaxSteps are not the file's: the settings' rounding and kSetupStepLimit.
  TScenarioOptions Options;
  // The pieces' top-left corners in field pixels, any 32-bit integers.
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
  TPoint RabbitAt{kDesignedRabbit.Left, kDesignedRabbit.Top};
  TPoint HoleAt{kDesignedHole.Left, kDesignedHole.Top};
  TSetupView View;
  // Several dogs or rabbits (the keys dogs and rabbits, as the runner's --dogs and --rabbits):
  // empty for the one piece above; an animal without a speed runs at dog-speed or rabbit-speed.
  std::vector<TPackDog> Dogs;
  std::vector<TPackRabbit> Rabbits;
  // A rabbit that reacts to the dog in place of its path (the keys strategy and swerve-distance,
  // as the runner's --strategy and --swerve-distance); Path runs the path.
  TRabbitStrategy Strategy = TRabbitStrategy::Path;
  double SwerveDistance = kDefaultSwerveDistance;
  friend bool operator==(const TSetup&, const TSetup&) = default;
};

// Why a file was refused: the line at fault (1 is the first) and what is wrong with it.
struct TSetupError {
  int64_t Line = 0;
  std::string Why;
  // "line N: WHY", as the Lab's message and the runner's complaint say it.
  std::string Message() const;
};

struct TSetupRead {
  std::optional<TSetup> Setup;  // empty when refused
  TSetupError Error;
};

// Reads a set-up file's text. Every value is checked as the lab checks it (its range, its name
// table), each constant whether or not its law or path reads it, the ratio against its scenario.
TSetupRead ReadSetup(std::string_view text);

// The whole set-up as a file's text, every key written (dogs and rabbits only when they hold
// animals), numbers so that they read back exactly.
std::string WriteSetup(const TSetup& setup);

// How a set-up runs, the one account both front ends follow.
// The field the pieces stand on: the designed shapes at the set-up's corners.
TChaseField SetupField(const TSetup& setup);
// The scenario's options, with the settings' rounding and kSetupStepLimit.
TScenarioOptions SetupOptions(const TSetup& setup);
// The fog, the mice, the lake and the lion are chases of their own (RunScenario); the rest are
// chases of the lab.
bool RunsAsScenario(const TSetup& setup);
// A pond whose pieces, speeds, law and hunger are still the pond's own set-up: its chase is told
// beside the pond's published figures.
bool FollowsPond(const TSetup& setup);
// How many steps the set-up's chase is followed: the pond's own length (its kPondLaps laps, which
// its figures read) for a pond that follows its set-up, else kSetupStepLimit.
int64_t SetupSteps(const TSetup& setup);
// Whether the set-up lists dogs or rabbits: it runs as a chase of several (Pack.h).
bool RunsAsPack(const TSetup& setup);
// That chase: the listed animals, else the one piece with the set-up's law or path; the rounding,
// the hunger and the hole's corner the set-up's.
TPackSettings SetupPack(const TSetup& setup);
// Why a set-up's rabbit cannot react as its strategy says ("strategy: ..."), empty when it can
// or runs its path: not beside dogs and rabbits, a scenario of its own or a hungry dog, and
// nowhere EvasionFault refuses.
std::optional<std::string> SetupStrategyFault(const TSetup& setup);
// The reacting rabbit's chase of the set-up: its settings, strategy and swerve distance.
TEvasionSettings SetupEvasion(const TSetup& setup);

}  // namespace corvane::lab
