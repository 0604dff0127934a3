// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classic chase problems by name: each sets up its field, law and speeds, runs the discrete
// chase and sets the published continuous result beside it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ChaseRules.h"
#include "LabChase.h"
#include "LabSettings.h"
#include "PursuitCurve.h"

namespace corvane::lab {

enum class TScenario { Designed, Pond, Fog, Mice };

std::string_view ScenarioName(TScenario scenario);
std::optional<TScenario> ParseScenario(std::string_view name);
std::span<const TScenario> AllScenarios();

inline constexpr int32_t kMinMice = 3;
inline constexpr int32_t kMaxMice = 12;
inline constexpr double kDefaultPondRatio = 0.5;
inline constexpr double kDefaultFogRatio = 3;
inline constexpr int32_t kDefaultMice = 4;
// The seed whose first draw is the fog boat's hidden heading when none is given.
inline constexpr uint32_t kDefaultFogSeed = 20260101;

// A scenario's parameters; what is empty takes the scenario's default.
struct TScenarioOptions {
  std::optional<double> Ratio;          // pond: dog/duck speed k > 0; fog: pursuer/boat k > 1
  int32_t Mice = kDefaultMice;          // mice: kMinMice..kMaxMice
  std::optional<double> FogHeadingDeg;  // fog: the boat's hidden compass heading
  uint32_t FogSeed = kDefaultFogSeed;   // fog: seeds the heading when none is given
  TStepRounding Rounding = TStepRounding::Exact;  // pond, fog and mice
  int64_t MaxSteps = 100000;
};

// Empty when the options suit the scenario, else the option at fault ("ratio", "mice",
// "heading").
std::optional<std::string_view> FirstBadOption(TScenario scenario, const TScenarioOptions& o);

// The designed chase and the pond are chases of the lab: their settings and field.
struct TScenarioSetup {
  TLabSettings Settings;
  TChaseField Field;
  double Ratio = 0;  // the ratio the speeds give (pond: DogSpeed / RabbitSpeed)
};
// Designed and Pond only (the fog and the mice are chases of their own).
TScenarioSetup SetUpScenario(TScenario scenario, const TScenarioOptions& o);

// A number of a result with the name it is printed under.
struct TNamedFigure {
  std::string Name;
  double Value = 0;
};

struct TScenarioResult {
  TScenario Scenario = TScenario::Designed;
  std::vector<TNamedFigure> Discrete;    // e.g. steps, limit_radius, path_length
  std::vector<TNamedFigure> Continuous;  // the published figures for the same set-up
  std::string Line;                      // one line for the runner, no newline
  // Every animal's centre at step 0, 1, 2, ...: dog then rabbit for a lab chase, pursuer then
  // boat for the fog, each mouse for the mice.
  std::vector<std::vector<TPlanePoint>> Tracks;
};

TScenarioResult RunScenario(TScenario scenario, const TScenarioOptions& o);

// The fog: a boat seen at distance D keeps an unknown straight course at speed v; the pursuer
// at k v runs for the sighting point until it is D / (k + 1) from it, then follows the
// logarithmic spiral about that point, r = r0 exp(theta / sqrt(k^2 - 1)), which meets the boat
// within one turn whatever its course.
struct TFogSetup {
  TPlanePoint Sighting;   // where the boat was seen
  TPlanePoint Pursuer;    // the pursuer's start, D from the sighting
  double Distance = 0;    // D
  double BoatSpeed = 0;   // v
  double Ratio = 0;       // k
  double HeadingDeg = 0;  // the boat's hidden compass heading
};
TFogSetup SetUpFog(const TScenarioOptions& o);

// The mice: n animals at the corners of a regular n-gon of side a, each running at v straight
// for the next (counter-clockwise on screen), all moving at once each step.
class TMiceChase {
 public:
  TMiceChase(int32_t n, double side, double speed, TStepRounding rounding, int64_t maxSteps);
  // Every animal's centre after k steps (k past the end gives the last).
  const std::vector<TPlanePoint>& At(int64_t k);
  const std::vector<TPlanePoint>& RunToEnd();
  int64_t Steps() const { return static_cast<int64_t>(Positions_.size()) - 1; }
  // They meet once the side is within one step.
  bool Met() const { return Met_; }
  bool Ended() const { return Met_ || Steps() >= MaxSteps_; }
  double PathLength() const { return PathLength_; }  // one animal's, in pixels
  int32_t Count() const { return N_; }
  double Side() const { return Side0_; }
  double Speed() const { return Speed_; }

 private:
  void StepOnce();
  int32_t N_;
  double Side0_;
  double Speed_;
  TStepRounding Rounding_;
  int64_t MaxSteps_;
  std::vector<std::vector<TPlanePoint>> Positions_;
  double PathLength_ = 0;
  bool Met_ = false;
};

// The published continuous results: capture after a / (v (1 - cos(2 pi / n))), each path
// a / (1 - cos(2 pi / n)) long.
double MiceCaptureTime(int32_t n, double side, double speed);
double MicePathLength(int32_t n, double side);

}  // namespace corvane::lab
