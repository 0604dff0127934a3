// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCsv.h"

#include <cmath>
#include <cstdio>

#include "DoubleText.h"
#include "Hypot.h"

namespace corvane::lab {

// Writes chases as comma-separated text in three layouts. The lab chase and the evasion chase
// share the eleven columns of ChaseCsvHeader and both go through the helper Row, so a change to
// those columns must be made in both places. A scenario's header is built from its track names,
// and its rows follow the same track order. A pack's rows come in blocks, one block for each step.
// PackCsv and EvasionCsv run their chases themselves and return the whole table, while the lab and
// scenario functions format one line for a caller that does the stepping.
std::string_view ChaseCsvHeader() {
  return "step,rabbit_x,rabbit_y,dog_x,dog_y,distance,ideal_rabbit_x,ideal_rabbit_y,ideal_dog_x,"
         "ideal_dog_y,ideal_distance";
}

std::string CsvNumber(double v) {
  return ShortestText(v);
}

namespace {

// The distance arrives as text because the callers differ: a lab chase may pass a whole number, an
// evasion chase passes a real one.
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
    // Five commas stand for five empty fields, so a row without the ideal chase still has eleven
    // columns.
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
  // Both lists are indexed by step and may end before the discrete chase does. Past the end of
  // either, both points stay unset and Row leaves the ideal columns empty.
  if (step >= 0 && static_cast<size_t>(step) < ideal.Dog.size() &&
      static_cast<size_t>(step) < ideal.Rabbit.size()) {
    idealRabbit = ideal.Rabbit[static_cast<size_t>(step)];
    idealDog = ideal.Dog[static_cast<size_t>(step)];
  }
  return Row(step, at.State.Rabbit, at.State.Dog,
             exactTests ? CsvNumber(at.ExactDistance) : std::to_string(at.Distance), idealRabbit,
             idealDog);
}

// Tracks count from 0. Mice are numbered from track + 1, so track 0 is mouse1; the man takes track
// 0 among the lions, so track 1 is already lion1.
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

// For the pond with two tracks this gives "step,dog_x,dog_y,duck_x,duck_y".
std::string ScenarioCsvHeader(TScenario scenario, size_t tracks) {
  std::string header = "step";
  for (size_t k = 0; k < tracks; ++k) {
    const std::string name = ScenarioTrackName(scenario, k);
    header.append(",").append(name).append("_x,").append(name).append("_y");
  }
  return header;
}

// The centres must come in the header's track order and in the same number, since nothing here
// compares the two.
std::string ScenarioCsvRow(int64_t step, std::span<const TPlanePoint> centres) {
  std::string row = std::to_string(step);
  for (const TPlanePoint at : centres) row += ',' + CsvNumber(at.X) + ',' + CsvNumber(at.Y);
  return row;
}

std::string_view PackCsvHeader() {
  return "step,animal,left,top,cx,cy,exact_x,exact_y,target,outcome";
}

namespace {

// An exact coordinate to six decimals, as the runner has always written them.
std::string SixDecimals(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.6f", v);
  return text;
}

}  // namespace

// Rabbits and dogs share ten columns: a rabbit leaves the target empty and a dog leaves the
// outcome empty, so both kinds of row keep the same number of commas.
std::string PackCsvRows(const TPackChase& chase) {
  const std::string step = std::to_string(chase.Steps());
  std::string rows;
  const auto corner = [&](const TShapeBounds& box, TPoint centre) {
    rows.append(std::to_string(box.Left)).append(",").append(std::to_string(box.Top)).append(",");
    rows.append(std::to_string(centre.X)).append(",").append(std::to_string(centre.Y));
  };
  for (size_t r = 0; r < chase.Rabbits().size(); ++r) {
    const TPackRabbitState& rabbit = chase.Rabbits()[r];
    rows.append(step).append(",rabbit ").append(std::to_string(r + 1)).append(",");
    corner(rabbit.State.Field.Rabbit, rabbit.Drawn);
    rows.append(",").append(SixDecimals(rabbit.State.Rabbit.X));
    rows.append(",").append(SixDecimals(rabbit.State.Rabbit.Y)).append(",,");
    rows.append(rabbit.Outcome ? ChaseOutcomeName(*rabbit.Outcome) : std::string_view("running"));
    rows.append("\n");
  }
  for (size_t d = 0; d < chase.Dogs().size(); ++d) {
    const TPackDogState& dog = chase.Dogs()[d];
    rows.append(step).append(",dog ").append(std::to_string(d + 1)).append(",");
    corner(dog.State.Field.Dog, dog.State.Field.DogCentre);
    rows.append(",").append(SixDecimals(dog.State.Dog.X));
    rows.append(",").append(SixDecimals(dog.State.Dog.Y));
    // Target is an index from 0; adding 1 gives the number that rabbit has in its own row.
    rows.append(",rabbit ").append(std::to_string(dog.Target + 1)).append(",\n");
  }
  return rows;
}

// The starting positions are written before the first step and each step's rows after it, so the
// final state is in the table too.
std::string PackCsv(const TPackSettings& pack, int64_t maxSteps) {
  TPackChase chase(pack, maxSteps);
  std::string table(PackCsvHeader());
  table += '\n';
  table += PackCsvRows(chase);
  while (chase.End() == TPackEnd::Running) {
    chase.Step();
    table += PackCsvRows(chase);
  }
  return table;
}

std::string EvasionCsv(const TEvasionSettings& s, const TChaseField& start, int64_t maxSteps) {
  TEvasionChase discrete(s, start, maxSteps);
  TEvasionChase continuous(s, start, maxSteps, kEvasionTimeStep);
  // Rounded rather than cut, because the quotient may fall just below a whole number; a time step
  // of 0.01 would give 100 moves for each discrete step.
  const auto movesPerStep = static_cast<int64_t>(std::llround(1 / kEvasionTimeStep));
  std::string table(ChaseCsvHeader());
  table += '\n';
  for (;;) {
    // The continuous chase catches up with the discrete one's step, unless it ends first.
    const int64_t step = discrete.Moves();
    while (continuous.End() == TEvasionEnd::Running && continuous.Moves() < step * movesPerStep) {
      continuous.Step();
    }
    std::optional<TPlanePoint> idealRabbit, idealDog;
    // Equal counts mean that both chases stand at the same time, as they do at step 0. A
    // continuous chase that ended earlier stays behind, so its columns are empty from then on.
    if (continuous.Moves() == step * movesPerStep) {
      idealRabbit = continuous.Rabbit();
      idealDog = continuous.Dog();
    }
    const TPlanePoint rabbit = discrete.Rabbit(), dog = discrete.Dog();
    table += Row(step, rabbit, dog, CsvNumber(Hypot(dog.X - rabbit.X, dog.Y - rabbit.Y)),
                 idealRabbit, idealDog);
    table += '\n';
    // Tested after the row is added, so the step that ends the chase is written as well.
    if (discrete.End() != TEvasionEnd::Running) break;
    discrete.Step();
  }
  return table;
}

}  // namespace corvane::lab
