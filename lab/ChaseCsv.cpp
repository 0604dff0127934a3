// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCsv.h"

#include <charconv>
#include <cmath>

#include "Hypot.h"

namespace corvane::lab {

std::string_view ChaseCsvHeader() {
  return "step,rabbit_x,rabbit_y,dog_x,dog_y,distance,ideal_rabbit_x,ideal_rabbit_y,ideal_dog_x,"
         "ideal_dog_y,ideal_distance";
}

std::string CsvNumber(double v) {
  char text[40];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return ec == std::errc() ? std::string(text, end) : std::string("nan");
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
    row += ',' + CsvNumber(Hypot(idealDog->X - idealRabbit->X, idealDog->Y - idealRabbit->Y));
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

std::string ChaseCsvRow(int64_t step, TPlanePoint rabbit, TPlanePoint dog, double distance,
                        std::optional<TPlanePoint> idealRabbit,
                        std::optional<TPlanePoint> idealDog) {
  return Row(step, rabbit, dog, CsvNumber(distance), idealRabbit, idealDog);
}

}  // namespace corvane::lab
