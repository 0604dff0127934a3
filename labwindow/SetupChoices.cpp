// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetupChoices.h"

#include <cstdlib>

#include "ChaseRecord.h"
#include "ChoiceTable.h"

namespace corvane::labwindow {

lab::TSetup SetupOf(const TChoices& c) {
  lab::TSetup s;
  s.Scenario = c.Scenario;
  s.Settings = c.Settings;
  const lab::TScenarioOptions used = ScenarioOptionsOf(c);
  // Only a scenario that reads a ratio (the pond, the fog, the lake) writes one; elsewhere the
  // file leaves it to the default.
  if (lab::NumberOf(c.Scenario, "ratio") != nullptr) s.Options.Ratio = used.Ratio;
  s.Options.Mice = used.Mice;
  s.Options.Side = used.Side;
  s.Options.FogHeadingDeg = used.FogHeadingDeg;
  s.Options.Lions = used.Lions;
  s.Options.WallRun = used.WallRun;
  s.DogAt = {c.DogAt.x(), c.DogAt.y()};
  s.RabbitAt = {c.RabbitAt.x(), c.RabbitAt.y()};
  s.HoleAt = {c.HoleAt.x(), c.HoleAt.y()};
  // The strategy only where it runs: a chase of the lab with one rabbit (RecordChase).
  if (lab::EntryOf(c.Scenario).LabChase && c.Dogs.empty() && c.Rabbits.empty()) {
    s.Strategy = c.Strategy;
    s.SwerveDistance = c.SwerveDistance;
  }
  s.Dogs = c.Dogs;
  s.Rabbits = c.Rabbits;
  s.View = {c.Overlays.Curve,     c.Overlays.Region, c.Overlays.Map,
            c.Overlays.Differing, c.PaceMs,          c.Overlays.Apollonius};
  return s;
}

TChoices ChoicesOf(const lab::TSetup& s) {
  TChoices c = DesignedChoices();
  c.Scenario = s.Scenario;
  c.Settings = s.Settings;
  const lab::TNumberChoice* ratio = lab::NumberOf(s.Scenario, "ratio");
  c.Ratio = s.Options.Ratio ? *s.Options.Ratio : ratio ? ratio->Default : lab::kDefaultPondRatio;
  c.Mice = s.Options.Mice;
  c.MiceSide = s.Options.Side;
  c.FogHeadingDeg = s.Options.FogHeadingDeg;
  c.Lions = s.Options.Lions;
  c.WallRun = s.Options.WallRun;
  c.DogAt = {s.DogAt.X, s.DogAt.Y};
  c.RabbitAt = {s.RabbitAt.X, s.RabbitAt.Y};
  c.HoleAt = {s.HoleAt.X, s.HoleAt.Y};
  c.Overlays = {s.View.Curve, s.View.Region, s.View.Map, s.View.Differing, s.View.Apollonius};
  c.Strategy = s.Strategy;
  c.SwerveDistance = s.SwerveDistance;
  c.Dogs = s.Dogs;
  c.Rabbits = s.Rabbits;
  c.PaceMs = kPaces[0];
  for (const int pace : kPaces) {
    if (std::abs(pace - s.View.PaceMs) < std::abs(c.PaceMs - s.View.PaceMs)) c.PaceMs = pace;
  }
  return c;
}

}  // namespace corvane::labwindow
