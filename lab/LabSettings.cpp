// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabSettings.h"

#include <array>
#include <cmath>
#include <utility>

#include "ChaseRules.h"

namespace corvane::lab {
namespace {

template <typename E, size_t N>
using TNameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr TNameTable<TPursuitLaw, 4> kLaws{{{TPursuitLaw::Pure, "pure"},
                                            {TPursuitLaw::Intercept, "intercept"},
                                            {TPursuitLaw::ProNav, "pronav"},
                                            {TPursuitLaw::Lead, "lead"}}};
constexpr TNameTable<TRabbitPath, 3> kPaths{
    {{TRabbitPath::North, "north"}, {TRabbitPath::Line, "line"}, {TRabbitPath::Circle, "circle"}}};
constexpr TNameTable<TRabbitStrategy, 4> kStrategies{{{TRabbitStrategy::Path, "path"},
                                                      {TRabbitStrategy::Flee, "flee"},
                                                      {TRabbitStrategy::Escape, "escape"},
                                                      {TRabbitStrategy::Swerve, "swerve"}}};
constexpr TNameTable<TStepRounding, 4> kRoundings{{{TStepRounding::Truncate, "truncate"},
                                                   {TStepRounding::Round, "round"},
                                                   {TStepRounding::Carry, "carry"},
                                                   {TStepRounding::Exact, "exact"}}};

template <typename E, size_t N>
std::string_view NameIn(const TNameTable<E, N>& table, E value) {
  for (const auto& [v, name] : table) {
    if (v == value) return name;
  }
  return {};
}

template <typename E, size_t N>
std::optional<E> ParseIn(const TNameTable<E, N>& table, std::string_view name) {
  for (const auto& [v, n] : table) {
    if (n == name) return v;
  }
  return std::nullopt;
}

template <typename E, size_t N>
constexpr std::array<E, N> ValuesOf(const TNameTable<E, N>& table) {
  std::array<E, N> values{};
  for (size_t i = 0; i < N; ++i) values[i] = table[i].first;
  return values;
}

constexpr auto kLawValues = ValuesOf(kLaws);
constexpr auto kPathValues = ValuesOf(kPaths);
constexpr auto kStrategyValues = ValuesOf(kStrategies);
constexpr auto kRoundingValues = ValuesOf(kRoundings);

bool Within(double v, double lo, double hi) {
  return v >= lo && v <= hi;  // false for NaN
}

}  // namespace

bool IsDesigned(const TLabSettings& s) {
  return s.Law == TPursuitLaw::Pure && s.Path == TRabbitPath::North &&
         s.Rounding == TStepRounding::Truncate && !(s.Hungry && s.CaptureDistance);
}

double HungryCaptureDistance(const TLabSettings& s) {
  if (s.CaptureDistance) return *s.CaptureDistance;
  // The designed rule cuts the half to whole pixels.
  const int32_t half = WrapSub(s.DogSpeed, s.RabbitSpeed) / 2;
  return static_cast<double>(half);
}

std::optional<std::string_view> FirstBadSetting(const TLabSettings& s) {
  if (s.Law == TPursuitLaw::ProNav && !Within(s.NavConstant, kMinNavConstant, kMaxNavConstant)) {
    return "nav-constant";
  }
  if (s.Law == TPursuitLaw::Lead && !Within(s.LeadAngleDeg, kMinLeadAngleDeg, kMaxLeadAngleDeg)) {
    return "lead-angle";
  }
  if (s.Path == TRabbitPath::Line && !std::isfinite(s.HeadingDeg)) return "heading";
  if (s.Path == TRabbitPath::Circle) {
    // Past 2^40 pixels a step's angle is lost in the circle's rounding.
    if (!(s.Radius > 0 && s.Radius < 0x1p40)) return "radius";
    if (s.Centre && !(std::isfinite(s.Centre->X) && std::isfinite(s.Centre->Y))) return "centre";
  }
  if (s.CaptureDistance && !(*s.CaptureDistance > 0 && *s.CaptureDistance <= kMaxCaptureDistance)) {
    return "capture-distance";
  }
  return std::nullopt;
}

std::string_view LawName(TPursuitLaw law) {
  return NameIn(kLaws, law);
}
std::optional<TPursuitLaw> ParseLaw(std::string_view name) {
  return ParseIn(kLaws, name);
}
std::span<const TPursuitLaw> AllLaws() {
  return kLawValues;
}

std::string_view PathName(TRabbitPath path) {
  return NameIn(kPaths, path);
}
std::optional<TRabbitPath> ParsePath(std::string_view name) {
  return ParseIn(kPaths, name);
}
std::span<const TRabbitPath> AllPaths() {
  return kPathValues;
}

std::vector<TLabSettings> EveryCombination(const TLabSettings& base) {
  std::vector<TLabSettings> all;
  for (TPursuitLaw law : kLawValues) {
    for (TRabbitPath path : kPathValues) {
      for (TStepRounding rounding : kRoundingValues) {
        TLabSettings s = base;
        s.Law = law;
        s.Path = path;
        s.Rounding = rounding;
        all.push_back(s);
      }
    }
  }
  return all;
}

std::string_view StrategyName(TRabbitStrategy strategy) {
  return NameIn(kStrategies, strategy);
}
std::optional<TRabbitStrategy> ParseStrategy(std::string_view name) {
  return ParseIn(kStrategies, name);
}
std::span<const TRabbitStrategy> AllStrategies() {
  return kStrategyValues;
}

std::string_view RoundingName(TStepRounding rounding) {
  return NameIn(kRoundings, rounding);
}
std::optional<TStepRounding> ParseRounding(std::string_view name) {
  return ParseIn(kRoundings, name);
}
std::span<const TStepRounding> AllRoundings() {
  return kRoundingValues;
}

}  // namespace corvane::lab
