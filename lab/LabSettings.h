// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What chooses a chase in the lab: the dog's pursuit law, the rabbit's path, the rounding of the
// steps, the speeds and the hunger. The first value of each choice is the designed one, and that
// combination is the designed chase. The names, ranges and help of every choice are the one table
// of ChoiceTable.h; the functions below read it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "PursuitCurve.h"

namespace corvane::lab {

// How the dog picks its heading at each step.
enum class TPursuitLaw {
  Pure,       // straight at the rabbit's present centre (the designed rule)
  Intercept,  // at the meeting point if both kept their present velocities; else as Pure
  ProNav,     // the heading turns NavConstant times as far as the line of sight turned
  Lead,       // LeadAngleDeg ahead of the line of sight, toward the side the rabbit moves to
};

// Where the rabbit runs.
enum class TRabbitPath {
  North,   // straight up to the hole (the designed path)
  Line,    // straight at the compass heading HeadingDeg (0 north, 90 east)
  Circle,  // round a circle of Radius about Centre, counter-clockwise for a positive speed
};

// How the rabbit chooses where to run: along its path, or by reacting to the dog (Evasion.h).
enum class TRabbitStrategy {
  Path,    // along its path, whatever the dog does (the designed choice)
  Flee,    // straight away from the dog, read afresh every step
  Escape,  // the best straight escape from the start's Apollonius circle, held all the way
  Swerve,  // straight for the hole, at right angles to the dog once it is within SwerveDistance
};
// The distance, in field pixels, at which a swerving rabbit turns when none is chosen.
inline constexpr double kDefaultSwerveDistance = 100;
inline constexpr double kMaxSwerveDistance = 1e6;

// How a step's components become the dog's new position.
enum class TStepRounding {
  Truncate,  // each component cut toward zero (the designed rule)
  Round,     // each component to the nearest pixel, halves away from zero
  Carry,     // the dog's exact position is kept; it is drawn where truncation of it lands
  Exact,     // positions and the end tests in floating point
};

// The designed bounds of the law's constants, their one source.
inline constexpr double kMinNavConstant = 1;
inline constexpr double kMaxNavConstant = 10;
inline constexpr double kDefaultNavConstant = 3;
inline constexpr double kMinLeadAngleDeg = -89;
inline constexpr double kMaxLeadAngleDeg = 89;
// A circle's radius, in field pixels, when none is chosen.
inline constexpr double kDefaultCircleRadius = 150;
// The largest capture distance a hungry dog may be given, in field pixels.
inline constexpr double kMaxCaptureDistance = 100;

struct TLabSettings {
  TPursuitLaw Law = TPursuitLaw::Pure;
  double NavConstant = kDefaultNavConstant;  // ProNav only: kMinNavConstant..kMaxNavConstant
  double LeadAngleDeg = 0;                   // Lead only: kMinLeadAngleDeg..kMaxLeadAngleDeg
  TRabbitPath Path = TRabbitPath::North;
  double HeadingDeg = 0;                 // Line only: compass degrees, 0 north, 90 east
  double Radius = kDefaultCircleRadius;  // Circle only, field pixels, > 0
  // Circle only: the circle's centre in field pixels; empty puts it Radius due west of the
  // rabbit's start, so the circle passes through the start and the rabbit sets off north. A
  // rabbit whose start is not on the circle starts at the circle's point nearest its start.
  std::optional<TPlanePoint> Centre;
  TStepRounding Rounding = TStepRounding::Truncate;
  int32_t RabbitSpeed = 2;  // pixels a step along its path; any 32-bit value
  int32_t DogSpeed = 5;
  bool Hungry = false;
  // Hungry only: how near, in field pixels, the hungry dog must come to catch the rabbit
  // (0 < d <= kMaxCaptureDistance); empty keeps the designed rule, half the dog's speed less the
  // rabbit's in whole pixels, which an exact dog may never meet (it swings about the rabbit).
  std::optional<double> CaptureDistance;
  friend bool operator==(const TLabSettings&, const TLabSettings&) = default;
};

// How near a hungry dog of these settings must come to catch: the capture distance chosen, else
// the designed half of the speeds' difference.
double HungryCaptureDistance(const TLabSettings& s);

// The designed law, path and rounding, and the designed catch: such a chase runs the designed
// rules themselves.
bool IsDesigned(const TLabSettings& s);

// Whether each constant lies in its designed range (NaN never does); the range is checked only
// for the law or path that reads it. Empty when all do, else the first constant that does not,
// named as the settings name it ("nav-constant", "lead-angle", "heading", "radius", "centre",
// "capture-distance").
std::optional<std::string_view> FirstBadSetting(const TLabSettings& s);

// The one spelling of each choice for options, menus and settings files (ChoiceTable.h).
std::string_view LawName(TPursuitLaw law);
std::optional<TPursuitLaw> ParseLaw(std::string_view name);
std::span<const TPursuitLaw> AllLaws();

std::string_view PathName(TRabbitPath path);
std::optional<TRabbitPath> ParsePath(std::string_view name);
std::span<const TRabbitPath> AllPaths();

// Every law, path and rounding, in the tables' order, each with the constants and speeds of base.
std::vector<TLabSettings> EveryCombination(const TLabSettings& base);

std::string_view StrategyName(TRabbitStrategy strategy);
std::optional<TRabbitStrategy> ParseStrategy(std::string_view name);
std::span<const TRabbitStrategy> AllStrategies();

std::string_view RoundingName(TStepRounding rounding);
std::optional<TStepRounding> ParseRounding(std::string_view name);
std::span<const TStepRounding> AllRoundings();

}  // namespace corvane::lab
