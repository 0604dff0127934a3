// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Chases of several dogs and rabbits: a pack of one of each steps as the lab chase does, the
// step's fixed order decides which rabbit a later dog chases, the targets follow their rules and
// a rabbit goes out against any dog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessChase.h"
#include "LabChase.h"
#include "LabMap.h"
#include "NamedCase.h"
#include "Pack.h"
#include "PackMap.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

// The designed rabbit's start (top-left), and dogs placed by their centres.
constexpr TPoint kRabbitAt{kDesignedRabbit.Left, kDesignedRabbit.Top};
constexpr TPoint DogCentredAt(int32_t x, int32_t y) {
  return {x - kDesignedDog.Width / 2, y - kDesignedDog.Height / 2};
}

TPackRabbit RabbitAt(TPoint at) {
  TPackRabbit r;
  r.At = at;
  return r;
}

TPackSettings PackOfOne(const TLabSettings& s, TPoint dogAt) {
  TPackSettings p;
  p.Dogs.push_back({dogAt, s.DogSpeed, s.Law, s.NavConstant, s.LeadAngleDeg, std::nullopt});
  p.Rabbits.push_back({kRabbitAt, s.RabbitSpeed, s.Path, s.HeadingDeg, s.Radius, s.Centre});
  p.Rounding = s.Rounding;
  p.Hungry = s.Hungry;
  return p;
}

struct TOneOfEachCase : TNamedCase {
  TLabSettings Settings;
  TPoint DogAt;
};

class PackOfOneTest : public ::testing::TestWithParam<TOneOfEachCase> {};

// Step for step the lab chase's dog, rabbit and end, to the lab chase's last step.
TEST_P(PackOfOneTest, StepsAsTheLabChase) {
  const TOneOfEachCase& c = GetParam();
  constexpr int64_t kMaxSteps = 3000;
  const TPackSettings p = PackOfOne(c.Settings, c.DogAt);
  ASSERT_FALSE(PackFault(p));
  TLabChase lab(c.Settings, FieldAtStart(c.DogAt), kMaxSteps);
  lab.RunToEnd();
  ASSERT_EQ(lab.EndReason(), TLabEnd::Outcome) << "a row must end by an end test";
  TPackChase pack(p, kMaxSteps);
  for (int64_t k = 1; k <= lab.Steps(); ++k) {
    ASSERT_EQ(pack.End(), TPackEnd::Running) << "pack ended before step " << k;
    pack.Step();
    const TLabStep& want = lab.At(k);
    const TPackDogState& dog = pack.Dogs()[0];
    const TPackRabbitState& rabbit = pack.Rabbits()[0];
    ASSERT_EQ(dog.State.Field.DogCentre, want.State.Field.DogCentre) << "step " << k;
    ASSERT_EQ(dog.State.Dog.X, want.State.Dog.X) << "step " << k;
    ASSERT_EQ(dog.State.Dog.Y, want.State.Dog.Y) << "step " << k;
    ASSERT_EQ(rabbit.State.Field.Rabbit, want.State.Field.Rabbit) << "step " << k;
    ASSERT_EQ(rabbit.Drawn, want.RabbitCentre) << "step " << k;
    ASSERT_EQ(dog.PreviousCentre, want.PreviousDogCentre) << "step " << k;
    ASSERT_EQ(rabbit.Outcome, want.Outcome) << "step " << k;
  }
  EXPECT_EQ(pack.End(), TPackEnd::AllOut);
}

TLabSettings With(TPursuitLaw law, TRabbitPath path, TStepRounding rounding) {
  TLabSettings s;
  s.Law = law;
  s.Path = path;
  s.Rounding = rounding;
  return s;
}

std::vector<TOneOfEachCase> OneOfEachCases() {
  using L = TPursuitLaw;
  using P = TRabbitPath;
  using R = TStepRounding;
  TLabSettings hungry;
  hungry.Hungry = true;
  hungry.DogSpeed = 9;
  TLabSettings fast = With(L::Pure, P::North, R::Truncate);
  fast.RabbitSpeed = 4;
  fast.DogSpeed = 7;
  TLabSettings lead = With(L::Lead, P::Line, R::Truncate);
  lead.LeadAngleDeg = 20;
  lead.HeadingDeg = 300;
  TLabSettings line = With(L::Intercept, P::Line, R::Carry);
  line.HeadingDeg = 45;
  TLabSettings pronav = With(L::ProNav, P::Circle, R::Exact);
  pronav.NavConstant = 4;
  pronav.DogSpeed = 6;
  return {
      {{"designed chase tagged"}, TLabSettings{}, {64, 488}},
      {{"designed rules from another start"}, TLabSettings{}, {300, 100}},
      {{"designed hungry dog catches"}, hungry, {64, 488}},
      {{"designed safe rabbit"}, fast, {-400, 900}},
      {{"pure dog rounds its steps"}, With(L::Pure, P::North, R::Round), {64, 488}},
      {{"intercepting dog carries its fractions"}, line, {64, 488}},
      {{"leading dog after a slanted rabbit"}, lead, {64, 300}},
      {{"pronav dog exactly after a circling rabbit"}, pronav, {64, 488}},
  };
}

INSTANTIATE_TEST_SUITE_P(Pack, PackOfOneTest, ::testing::ValuesIn(OneOfEachCases()), ByName());

// Rabbit A at the designed start, a dog that tags it in the first step, a second dog nearer A
// than the far rabbit B; which rabbit the second dog chases in the first step depends on whether
// it moves before or after the catcher.
constexpr TPoint kFarRabbitAt{200, 300};
constexpr TPoint kCatcherAt = DogCentredAt(564, 542);  // 36 below A after A's first move
constexpr TPoint kSecondAt = DogCentredAt(620, 508);

struct TOrderCase : TNamedCase {
  bool CatcherFirst = true;
  int SecondDogTarget = 0;
};

class PackOrderTest : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(PackOrderTest, LaterDogsSeeEarlierCatches) {
  const TOrderCase& c = GetParam();
  TPackSettings p;
  const TPackDog catcher{kCatcherAt, 5, TPursuitLaw::Pure, kDefaultNavConstant, 0, std::nullopt};
  const TPackDog second{kSecondAt, 5, TPursuitLaw::Pure, kDefaultNavConstant, 0, std::nullopt};
  p.Dogs = c.CatcherFirst ? std::vector{catcher, second} : std::vector{second, catcher};
  p.Rabbits = {RabbitAt(kRabbitAt), RabbitAt(kFarRabbitAt)};
  ASSERT_FALSE(PackFault(p));
  TPackChase pack(p, 100);
  pack.Step();
  const size_t catcherIndex = c.CatcherFirst ? 0 : 1;
  const size_t secondIndex = 1 - catcherIndex;
  const TPackRabbitState& a = pack.Rabbits()[0];
  ASSERT_EQ(a.Outcome, TChaseOutcome::coTagged);
  EXPECT_EQ(a.CaughtBy, static_cast<int>(catcherIndex));
  EXPECT_EQ(a.OutAt, 1);
  EXPECT_EQ(pack.Dogs()[secondIndex].Target, c.SecondDogTarget);
  EXPECT_FALSE(pack.Rabbits()[1].Outcome);
  EXPECT_EQ(pack.End(), TPackEnd::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Pack, PackOrderTest,
    ::testing::Values(TOrderCase{{"a later dog turns from a rabbit caught this step"}, true, 1},
                      TOrderCase{
                          {"an earlier dog still chases the rabbit caught after it"}, false, 0}),
    ByName());

struct TTargetCase : TNamedCase {
  TPackSettings Pack;
  int64_t Steps = 1;
  size_t Dog = 0;
  int Target = 0;
};

class PackTargetTest : public ::testing::TestWithParam<TTargetCase> {};

TEST_P(PackTargetTest, FollowsItsRule) {
  const TTargetCase& c = GetParam();
  ASSERT_FALSE(PackFault(c.Pack));
  TPackChase pack(c.Pack, 1000);
  for (int64_t k = 0; k < c.Steps; ++k) pack.Step();
  EXPECT_EQ(pack.Dogs()[c.Dog].Target, c.Target);
}

TPackDog Dog(TPoint at, std::optional<int> target = std::nullopt) {
  return {at, 5, TPursuitLaw::Pure, kDefaultNavConstant, 0, target};
}

std::vector<TTargetCase> TargetCases() {
  TPackSettings nearest;
  nearest.Dogs = {Dog(DogCentredAt(100, 500))};
  nearest.Rabbits = {RabbitAt({500, 100}), RabbitAt({150, 450})};
  TPackSettings assigned = nearest;
  assigned.Dogs[0].Target = 0;
  // Equally far from both rabbits (centres 250 and 350 across, the same height).
  TPackSettings tie;
  tie.Dogs = {Dog(DogCentredAt(300, 600))};
  tie.Rabbits = {RabbitAt({238, 380}), RabbitAt({338, 380})};
  // The assigned rabbit is caught by another dog in step 1: its dog takes the nearest after.
  TPackSettings orphaned;
  orphaned.Dogs = {Dog(DogCentredAt(100, 100), 0), Dog(kCatcherAt)};
  orphaned.Rabbits = {RabbitAt(kRabbitAt), RabbitAt({150, 450})};
  return {
      {{"a free dog takes the nearest rabbit"}, nearest, 1, 0, 1},
      {{"an assigned dog passes a nearer rabbit"}, assigned, 1, 0, 0},
      {{"a tie goes to the rabbit listed first"}, tie, 1, 0, 0},
      {{"an assigned dog chases its rabbit up to its catch"}, orphaned, 1, 0, 0},
      {{"an assigned dog whose rabbit is out takes the nearest"}, orphaned, 2, 0, 1},
  };
}

INSTANTIATE_TEST_SUITE_P(Pack, PackTargetTest, ::testing::ValuesIn(TargetCases()), ByName());

// A dog tags a rabbit it is not chasing, and the chase runs on until the last rabbit is out.
TEST(PackEndTest, AnyDogTagsAndTheLastRabbitOutEndsTheChase) {
  TPackSettings p;
  // Chases the far rabbit B, but starts 32 pixels from A after A's first move.
  p.Dogs = {Dog(DogCentredAt(564, 538), 1)};
  p.Rabbits = {RabbitAt(kRabbitAt), RabbitAt(kFarRabbitAt)};
  TPackChase pack(p, 5000);
  pack.Step();
  const TPackRabbitState& a = pack.Rabbits()[0];
  ASSERT_EQ(a.Outcome, TChaseOutcome::coTagged);
  EXPECT_EQ(a.CaughtBy, 0);
  EXPECT_EQ(pack.Dogs()[0].Target, 1);
  EXPECT_EQ(pack.End(), TPackEnd::Running);
  pack.RunToEnd();
  ASSERT_EQ(pack.End(), TPackEnd::AllOut);
  const TPackRabbitState& b = pack.Rabbits()[1];
  ASSERT_TRUE(b.Outcome);
  EXPECT_EQ(b.OutAt, pack.Steps());
  EXPECT_GT(b.OutAt, 1);
  EXPECT_EQ(pack.Dogs()[0].Caught, *b.Outcome == TChaseOutcome::coSafe ? 1 : 2);
}

// A rabbit that reaches the hole is safe while another is tagged; the chase ends with both out.
TEST(PackEndTest, SafeAndTaggedRabbitsBothEndIt) {
  TPackSettings p;
  p.Dogs = {Dog(kCatcherAt, 1)};
  TPackRabbit fast = RabbitAt(kRabbitAt);
  fast.Speed = 6;
  p.Rabbits = {fast, RabbitAt({552, 700})};
  TPackChase pack(p, 5000);
  pack.RunToEnd();
  ASSERT_EQ(pack.End(), TPackEnd::AllOut);
  EXPECT_EQ(pack.Rabbits()[0].Outcome, TChaseOutcome::coSafe);
  EXPECT_EQ(pack.Rabbits()[1].Outcome, TChaseOutcome::coTagged);
  EXPECT_EQ(pack.Steps(), std::max(pack.Rabbits()[0].OutAt, pack.Rabbits()[1].OutAt));
}

struct TFaultCase : TNamedCase {
  TPackSettings Pack;
  std::string Why;
};

class PackFaultTest : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(PackFaultTest, NamesTheFault) {
  EXPECT_EQ(PackFault(GetParam().Pack).value_or("none"), GetParam().Why);
}

std::vector<TFaultCase> FaultCases() {
  TPackSettings one;
  one.Dogs = {Dog({64, 488})};
  one.Rabbits = {RabbitAt(kRabbitAt)};
  TPackSettings noRabbit = one;
  noRabbit.Rabbits.clear();
  TPackSettings seven = one;
  seven.Dogs.assign(kMostPackAnimals + 1, Dog({64, 488}));
  TPackSettings stray = one;
  stray.Dogs[0].Target = 1;
  TPackSettings lead = one;
  lead.Dogs.push_back(Dog({0, 0}));
  lead.Dogs[1].Law = TPursuitLaw::Lead;
  lead.Dogs[1].LeadAngleDeg = 95;
  TPackSettings radius = one;
  radius.Rabbits[0].Path = TRabbitPath::Circle;
  radius.Rabbits[0].Radius = 0;
  return {
      {{"one of each runs"}, one, "none"},
      {{"no rabbit"}, noRabbit, "no rabbits"},
      {{"seven dogs"}, seven, "more than 6 dogs"},
      {{"a dog assigned a rabbit not listed"}, stray, "dog 1: no rabbit 2"},
      {{"a second dog's lead angle"}, lead, "dog 2: lead-angle"},
      {{"a circling rabbit's radius"}, radius, "rabbit 1: radius"},
  };
}

INSTANTIATE_TEST_SUITE_P(Pack, PackFaultTest, ::testing::ValuesIn(FaultCases()), ByName());

// The map of one dog and one rabbit ends every start as the lab's map does, on any number of
// threads; every cell is the chase from its start.
TEST(PackMapTest, OneOfEachIsTheLabMap) {
  constexpr int32_t kStep = 37;
  constexpr int32_t kMaxSteps = 1000;
  TLabSettings s;
  s.Rounding = TStepRounding::Round;
  s.DogSpeed = 3;
  const TPackSettings p = PackOfOne(s, kRabbitAt);
  const TPackMap pack = ComputePackMap(p, kFieldWidth, kFieldHeight, kStep, kMaxSteps, 4);
  const TLabMap lab =
      ComputeLabMap(s, FieldAtStart(), kFieldWidth, kFieldHeight, kStep, kMaxSteps, 1);
  ASSERT_EQ(pack.Cells.size(), lab.Cells.size());
  int64_t safe = 0;
  int64_t caught = 0;
  for (int32_t row = 0; row < pack.Rows; ++row) {
    for (int32_t column = 0; column < pack.Columns; ++column) {
      const TPackMapCell& cell = pack.At(column, row);
      const TLabMapCell& want = lab.At(column, row);
      SCOPED_TRACE("start " + std::to_string(column * kStep) + "," + std::to_string(row * kStep));
      switch (want.Outcome) {
        case TMapOutcome::Tagged:
        case TMapOutcome::Caught:
          ++caught;
          EXPECT_EQ(cell.Outcome, TPackMapOutcome::AllCaught);
          EXPECT_EQ(cell.CaughtByFirst, 1);
          EXPECT_EQ(cell.Steps, want.Steps);
          break;
        case TMapOutcome::Safe:
          ++safe;
          EXPECT_EQ(cell.Outcome, TPackMapOutcome::SomeSafe);
          EXPECT_EQ(cell.Steps, want.Steps);
          break;
        case TMapOutcome::NeverEnds:
          EXPECT_EQ(cell.Outcome, TPackMapOutcome::NeverEnds);
          break;
      }
      const TPackMapCell alone = PackChaseFromStart(p, {column * kStep, row * kStep}, kMaxSteps);
      EXPECT_EQ(cell.Steps, alone.Steps);
      EXPECT_EQ(cell.Outcome, alone.Outcome);
    }
  }
  // Both kinds of end are on the map, or it would not tell them apart.
  EXPECT_GT(safe, 0);
  EXPECT_GT(caught, 0);
}

}  // namespace
}  // namespace corvane::lab
