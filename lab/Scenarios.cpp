// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scenarios.h"

#include <array>

#include "HeadlessChase.h"

namespace corvane::lab {
namespace {

constexpr std::array<std::pair<TScenario, std::string_view>, 4> kScenarios{{
    {TScenario::Designed, "designed"},
    {TScenario::Pond, "pond"},
    {TScenario::Fog, "fog"},
    {TScenario::Mice, "mice"},
}};
constexpr std::array<TScenario, 4> kScenarioValues{TScenario::Designed, TScenario::Pond,
                                                   TScenario::Fog, TScenario::Mice};

}  // namespace

std::string_view ScenarioName(TScenario scenario) {
  for (const auto& [v, name] : kScenarios) {
    if (v == scenario) return name;
  }
  return {};
}

std::optional<TScenario> ParseScenario(std::string_view name) {
  for (const auto& [v, n] : kScenarios) {
    if (n == name) return v;
  }
  return std::nullopt;
}

std::span<const TScenario> AllScenarios() {
  return kScenarioValues;
}

std::optional<std::string_view> FirstBadOption(TScenario, const TScenarioOptions&) {
  return {};
}

TScenarioSetup SetUpScenario(TScenario, const TScenarioOptions&) {
  TScenarioSetup setup;
  setup.Field = DesignedField();
  setup.Ratio = 2.5;
  return setup;
}

TScenarioResult RunScenario(TScenario scenario, const TScenarioOptions&) {
  TScenarioResult r;
  r.Scenario = scenario;
  return r;
}

TFogSetup SetUpFog(const TScenarioOptions&) {
  return {};
}

TMiceChase::TMiceChase(int32_t n, double side, double speed, TStepRounding rounding,
                       int64_t maxSteps)
    : N_(n), Side0_(side), Speed_(speed), Rounding_(rounding), MaxSteps_(maxSteps) {
  Positions_.emplace_back(static_cast<size_t>(n));
}

const std::vector<TPlanePoint>& TMiceChase::At(int64_t) {
  return Positions_.back();
}
const std::vector<TPlanePoint>& TMiceChase::RunToEnd() {
  return Positions_.back();
}
void TMiceChase::StepOnce() {}

double MiceCaptureTime(int32_t, double, double) {
  return 0;
}
double MicePathLength(int32_t, double) {
  return 0;
}

}  // namespace corvane::lab
