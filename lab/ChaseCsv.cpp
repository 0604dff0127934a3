// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCsv.h"

#include <cmath>

#include "DoubleText.h"

namespace corvane::lab {

std::string_view ChaseCsvHeader() {
  return "step,rabbit_x,rabbit_y,dog_x,dog_y,distance,ideal_rabbit_x,ideal_rabbit_y,ideal_dog_x,"
         "ideal_dog_y,ideal_distance";
}

std::string CsvNumber(double v) {
  return ShortestText(v);
}

namespace {

std::string Row(int64_t step, TPlanePoint rabbit, TPlanePoint dog, const std::string& distance,
                std::optional<TPlanePoint> idealRabbit, std::optional<TPlanePoint> idealDog) {
  std::string row = std::to_string(step);
  for (double v : {rabbit.X, rabbit.Y, dog.X, dog.Y}) row += ',' + CsvNumber(v);
  row += ',' + distance;
  if (idealRabbit && idealDog) {
    for (double v : {idealRabbit->X, idealRabbit->Y, idealDog->X, idealDog->Y}) {
      row += ',' + CsvNumber(v);
    }
    row += ',' + CsvNumber(std::hypot(idealDog->X - idealRabbit->X, idealDog->Y - idealRabbit->Y));
  } else {
    row += ",,,,,";
  }
  return row;
}

}  // namespace

std::string ChaseCsvRow(int64_t step, const TLabStep& at, const TLabSettings& s,
                        const TContinuousChase& ideal) {
  // Carry and Exact end on the real distance, the others on the rounded one.
  const bool exactTests = s.Rounding == TStepRounding::Carry || s.Rounding == TStepRounding::Exact;
  std::optional<TPlanePoint> idealRabbit, idealDog;
  if (step >= 0 && static_cast<size_t>(step) < ideal.Dog.size() &&
      static_cast<size_t>(step) < ideal.Rabbit.size()) {
    idealRabbit = ideal.Rabbit[static_cast<size_t>(step)];
    idealDog = ideal.Dog[static_cast<size_t>(step)];
  }
  return Row(step, at.State.Rabbit, at.State.Dog,
             exactTests ? CsvNumber(at.ExactDistance) : std::to_string(at.Distance), idealRabbit,
             idealDog);
}

std::string ScenarioTrackName(TScenario scenario, size_t track) {
  switch (scenario) {
    case TScenario::Pond:
      return track == 0 ? "dog" : "duck";
    case TScenario::Fog:
      return track == 0 ? "pursuer" : "boat";
    case TScenario::Mice:
      return "mouse" + std::to_string(track + 1);
    case TScenario::Lake:
      return track == 0 ? "pursuer" : "swimmer";
    case TScenario::Lion:
      return track == 0 ? "man" : "lion" + std::to_string(track);
    case TScenario::Designed:
      break;
  }
  return track == 0 ? "dog" : "rabbit";
}

std::string ScenarioCsvHeader(TScenario scenario, size_t tracks) {
  std::string header = "step";
  for (size_t k = 0; k < tracks; ++k) {
    const std::string name = ScenarioTrackName(scenario, k);
    header.append(",").append(name).append("_x,").append(name).append("_y");
  }
  return header;
}

std::string ScenarioCsvRow(int64_t step, std::span<const TPlanePoint> centres) {
  std::string row = std::to_string(step);
  for (const TPlanePoint at : centres) row += ',' + CsvNumber(at.X) + ',' + CsvNumber(at.Y);
  return row;
}

}  // namespace corvane::lab
