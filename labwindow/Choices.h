// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the learner has chosen: the chase's settings, the scenario that set them, where the
// pieces stand, which overlays show and how fast time runs. Remembered between runs.

#include <QPoint>
#include <QSettings>
#include <cstdint>
#include <optional>

#include "FieldScene.h"
#include "LabSettings.h"
#include "Scenarios.h"

namespace corvane::labwindow {

// The paces the window offers, in milliseconds a step: the designed 50 first.
inline constexpr int kPaces[] = {50, 25, 10, 1};

struct TChoices {
  lab::TLabSettings Settings;
  lab::TScenario Scenario = lab::TScenario::Designed;
  int32_t Mice = lab::kDefaultMice;       // the mice scenario's animals
  double Ratio = lab::kDefaultPondRatio;  // the pond's and the fog's speed ratio k
  std::optional<double> FogHeadingDeg;    // the fog boat's hidden course; empty: the seed's
  std::optional<double> MiceSide;         // the mice's n-gon side; empty: on the default circle
  QPoint DogAt;                           // top-left corners in field pixels
  QPoint RabbitAt;
  QPoint HoleAt;
  TOverlays Overlays;
  int PaceMs = kPaces[0];
};

// The designed chase on the designed field, every overlay but the curve off.
TChoices DesignedChoices();

// Reads what `settings` holds, taking the designed choice for anything missing or unreadable.
TChoices LoadChoices(QSettings& settings);
void SaveChoices(QSettings& settings, const TChoices& choices);

}  // namespace corvane::labwindow
