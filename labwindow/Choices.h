// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the learner has chosen: the chase's settings, the scenario that set them, where the
// pieces stand, which overlays show and how fast time runs. Remembered between runs.

#include <QPoint>
#include <QSettings>
#include <cstdint>
#include <optional>
#include <vector>

#include "FieldScene.h"
#include "LabSettings.h"
#include "Pack.h"
#include "Scenarios.h"

namespace corvane::labwindow {

// The designed pace, in milliseconds a step.
inline constexpr int kDesignedPaceMs = 50;
// The paces the window offers, in milliseconds a step, slowest first: a quarter and a half of the
// designed pace for a learner to follow, the designed pace, and faster ones.
inline constexpr int kPaces[] = {
    4 * kDesignedPaceMs, 2 * kDesignedPaceMs, kDesignedPaceMs, 25, 10, 1};

struct TChoices {
  lab::TLabSettings Settings;
  lab::TScenario Scenario = lab::TScenario::Designed;
  int32_t Mice = lab::kDefaultMice;       // the mice scenario's animals
  double Ratio = lab::kDefaultPondRatio;  // the pond's and the fog's speed ratio k
  std::optional<double> FogHeadingDeg;    // the fog boat's hidden course; empty: the seed's
  std::optional<double> MiceSide;         // the mice's n-gon side; empty: on the default circle
  int32_t Lions = 1;                      // the lion and the man: how many lions
  bool WallRun = false;                   // the man runs along the wall, not Besicovitch's path
  QPoint DogAt;                           // top-left corners in field pixels
  QPoint RabbitAt;
  QPoint HoleAt;
  TOverlays Overlays;
  int PaceMs = kDesignedPaceMs;
  // A rabbit that reacts to the dog in place of its path (Evasion.h); Path runs the path.
  lab::TRabbitStrategy Strategy = lab::TRabbitStrategy::Path;
  double SwerveDistance = lab::kDefaultSwerveDistance;
  // A set-up file's dogs and rabbits: empty for the one dog and rabbit above (Pack.h).
  std::vector<lab::TPackDog> Dogs;
  std::vector<lab::TPackRabbit> Rabbits;
};

// The designed chase on the designed field, every overlay but the curve off.
TChoices DesignedChoices();

// Reads what `settings` holds, taking the designed choice for anything missing or unreadable.
TChoices LoadChoices(QSettings& settings);
void SaveChoices(QSettings& settings, const TChoices& choices);

}  // namespace corvane::labwindow
