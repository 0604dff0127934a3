// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tables of a rabbit that reacts and of several dogs and rabbits hold what their chases do:
// each row is read back and held against the chase run here step by step.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ChaseCsv.h"
#include "Evasion.h"
#include "HeadlessChase.h"
#include "NamedCase.h"
#include "Pack.h"

namespace corvane::lab {
namespace {

// Both tests ask for a whole table as text, split it into lines and cells, and step a chase with
// the same settings beside the rows, comparing before each step so that the first data row is the
// start. The step bound goes to the table and to the replay alike, so both stop at the same place.
// The evasion test also samples a continuous chase first and runs a discrete one to its end for
// the row count; the pack test needs one chase and a running row index.
constexpr int64_t kMaxSteps = 2000;

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  // std::getline gives no last part after a closing separator: "a,b," yields only "a" and "b". The
  // empty part added here makes it three, which the cell counts rely on when a row ends in an
  // empty cell.
  if (!text.empty() && text.back() == by) parts.push_back({});
  return parts;
}

double Read(const std::string& cell) {
  // std::strtod turns an empty cell into 0, which could match a real coordinate of 0, so emptiness
  // is reported on its own. The test goes on after such a failure.
  EXPECT_FALSE(cell.empty());
  return std::strtod(cell.c_str(), nullptr);
}

struct TEvasionCsvCase : corvane::testing::TNamedCase {
  TRabbitStrategy Strategy;
  TPursuitLaw Law;
  TStepRounding Rounding;
  bool ContinuousEndsFirst;  // some rows past the continuous chase's end, their columns empty
};

class EvasionCsvTest : public ::testing::TestWithParam<TEvasionCsvCase> {};

// Row k holds the discrete chase after k steps and the continuous one at time k, the distance
// of the discrete centres, and nothing for a continuous chase that ended before time k.
TEST_P(EvasionCsvTest, EachRowIsItsStepOfBothChases) {
  const TEvasionCsvCase& c = GetParam();
  TEvasionSettings s;
  s.Strategy = c.Strategy;
  s.Lab.Law = c.Law;
  s.Lab.Rounding = c.Rounding;
  ASSERT_FALSE(EvasionFault(s));
  const TChaseField start = FieldAtStart();
  const std::string table = EvasionCsv(s, start, kMaxSteps);
  ASSERT_FALSE(table.empty());
  ASSERT_EQ(table.back(), '\n');
  // The closing newline is cut off first, or Split would add an empty line and upset the row count
  // below.
  const std::vector<std::string> lines = Split(table.substr(0, table.size() - 1), '\n');
  ASSERT_EQ(lines.front(), ChaseCsvHeader());

  // The continuous chase at every whole step it reaches.
  std::vector<TPlanePoint> idealRabbit, idealDog;
  TEvasionChase continuous(s, start, kMaxSteps, kEvasionTimeStep);
  // Small moves in one whole step. The cast drops any fraction, so the samples fall on whole times
  // only if the reciprocal is whole.
  const auto perStep = static_cast<int64_t>(1 / kEvasionTimeStep);
  for (;;) {
    // The sample is taken before the end is tested, so index k holds time k from the start on, and
    // an end exactly on a whole step is kept. An end between two whole steps adds no sample.
    if (continuous.Moves() % perStep == 0) {
      idealRabbit.push_back(continuous.Rabbit());
      idealDog.push_back(continuous.Dog());
    }
    if (continuous.End() != TEvasionEnd::Running) break;
    continuous.Step();
  }

  TEvasionChase discrete(s, start, kMaxSteps);
  discrete.RunToEnd();
  // Three moves, for example, give rows 0 to 3 and a header: five lines.
  ASSERT_EQ(lines.size(), static_cast<size_t>(discrete.Moves()) + 2)
      << "a header, the start, then every step";
  // Fewer samples than data rows means the blank-cell branch below really runs; the flag pins
  // which cases reach it.
  EXPECT_EQ(idealRabbit.size() < lines.size() - 1, c.ContinuousEndsFirst);

  TEvasionChase again(s, start, kMaxSteps);
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::vector<std::string> row = Split(lines[k + 1], ',');
    ASSERT_EQ(row.size(), 11U) << lines[k + 1];
    EXPECT_EQ(row[0], std::to_string(k));
    const TPlanePoint rabbit = again.Rabbit(), dog = again.Dog();
    // Positions are compared exactly, so the text must carry enough digits to give back the same
    // double. The distance is worked out anew here and gets a tolerance.
    EXPECT_EQ(Read(row[1]), rabbit.X) << "row " << k;
    EXPECT_EQ(Read(row[2]), rabbit.Y) << "row " << k;
    EXPECT_EQ(Read(row[3]), dog.X) << "row " << k;
    EXPECT_EQ(Read(row[4]), dog.Y) << "row " << k;
    EXPECT_NEAR(Read(row[5]), std::hypot(dog.X - rabbit.X, dog.Y - rabbit.Y), 1e-9);
    if (k < idealRabbit.size()) {
      EXPECT_EQ(Read(row[6]), idealRabbit[k].X) << "row " << k;
      EXPECT_EQ(Read(row[7]), idealRabbit[k].Y) << "row " << k;
      EXPECT_EQ(Read(row[8]), idealDog[k].X) << "row " << k;
      EXPECT_EQ(Read(row[9]), idealDog[k].Y) << "row " << k;
    } else {
      for (size_t f = 6; f < 11; ++f) EXPECT_TRUE(row[f].empty()) << "row " << k << ": " << f;
    }
    // Keeps this chase at step k for row k. The call after the last row has no reader.
    again.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, EvasionCsvTest,
                         ::testing::Values(TEvasionCsvCase{{"flee from a pure dog"},
                                                           TRabbitStrategy::Flee,
                                                           TPursuitLaw::Pure,
                                                           TStepRounding::Truncate,
                                                           false},
                                           TEvasionCsvCase{{"escape from a lead dog"},
                                                           TRabbitStrategy::Escape,
                                                           TPursuitLaw::Lead,
                                                           TStepRounding::Truncate,
                                                           false},
                                           TEvasionCsvCase{
                                               {"swerve past the continuous chase's end"},
                                               TRabbitStrategy::Swerve,
                                               TPursuitLaw::Pure,
                                               TStepRounding::Truncate,
                                               true},
                                           TEvasionCsvCase{{"swerve under exact rounding"},
                                                           TRabbitStrategy::Swerve,
                                                           TPursuitLaw::Pure,
                                                           TStepRounding::Exact,
                                                           true}),
                         corvane::testing::ByName());

// Every animal a step, the rabbits first; a rabbit reads "running" until the step it goes out
// at and its outcome from there on, a dog its target; the exact columns are the chase's centres.
TEST(PackCsv, RowsFollowEveryAnimalToItsOutcome) {
  TPackSettings p;
  p.Dogs = {TPackDog{{64, 488}, 5, TPursuitLaw::Pure, kDefaultNavConstant, 0, std::nullopt},
            TPackDog{{500, 100}, 4, TPursuitLaw::Lead, kDefaultNavConstant, 20, 1}};
  TPackRabbit second;
  second.At = {300, 300};
  second.Path = TRabbitPath::Circle;
  second.Radius = 60;
  p.Rabbits = {TPackRabbit{}, second};
  p.Rounding = TStepRounding::Exact;
  ASSERT_FALSE(PackFault(p));
  const std::string table = PackCsv(p, kMaxSteps);
  const std::vector<std::string> lines = Split(table.substr(0, table.size() - 1), '\n');
  ASSERT_EQ(lines.front(), PackCsvHeader());

  TPackChase chase(p, kMaxSteps);
  std::vector<std::vector<std::string>> rows;
  for (size_t k = 1; k < lines.size(); ++k) rows.push_back(Split(lines[k], ','));
  const size_t animals = 4;
  // Index of the next unread row. Each step takes four, so step 3 uses rows 12 to 15: two rabbits,
  // then two dogs.
  size_t at = 0;
  for (;;) {
    // Stops a short table before the reads below run past its end.
    ASSERT_LE(at + animals, rows.size());
    const std::string step = std::to_string(chase.Steps());
    for (size_t r = 0; r < 2; ++r) {
      const std::vector<std::string>& row = rows[at++];
      ASSERT_EQ(row.size(), 10U);
      EXPECT_EQ(row[0], step);
      EXPECT_EQ(row[1], "rabbit " + std::to_string(r + 1));
      const TPackRabbitState& rabbit = chase.Rabbits()[r];
      // Half a unit of the sixth decimal, which leaves room for a cell rounded to six places.
      EXPECT_NEAR(Read(row[6]), rabbit.State.Rabbit.X, 5e-7);
      EXPECT_NEAR(Read(row[7]), rabbit.State.Rabbit.Y, 5e-7);
      EXPECT_TRUE(row[8].empty());
      EXPECT_EQ(row[9], rabbit.Outcome ? ChaseOutcomeName(*rabbit.Outcome) : "running")
          << "step " << step;
    }
    for (size_t d = 0; d < 2; ++d) {
      const std::vector<std::string>& row = rows[at++];
      ASSERT_EQ(row.size(), 10U);
      EXPECT_EQ(row[1], "dog " + std::to_string(d + 1));
      EXPECT_EQ(row[2], std::to_string(chase.Dogs()[d].State.Field.Dog.Left));
      EXPECT_NEAR(Read(row[6]), chase.Dogs()[d].State.Dog.X, 5e-7);
      EXPECT_NEAR(Read(row[7]), chase.Dogs()[d].State.Dog.Y, 5e-7);
      // Target counts from 0 and the table from 1, so target 0 reads "rabbit 1".
      EXPECT_EQ(row[8], "rabbit " + std::to_string(chase.Dogs()[d].Target + 1));
      EXPECT_TRUE(row[9].empty());
    }
    // Tested after the comparison, so the final state is checked too: n steps need 4(n + 1) rows.
    if (chase.End() != TPackEnd::Running) break;
    chase.Step();
  }
  EXPECT_EQ(at, rows.size()) << "no row past the chase's end";
  // Both rabbits must go out, so the outcome column has been compared with real outcomes and not
  // just "running". OutAt above 0 means neither was out at the start.
  EXPECT_EQ(chase.End(), TPackEnd::AllOut);
  for (const TPackRabbitState& r : chase.Rabbits()) {
    ASSERT_TRUE(r.Outcome);
    EXPECT_GT(r.OutAt, 0);
  }
}

}  // namespace
}  // namespace corvane::lab
