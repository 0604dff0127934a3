// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseRules.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "DogStep.h"
#include "WrappingInt.h"

namespace corvane {

TPoint ShapeCentre(const TShapeBounds& B) {
  return TPoint{WrapAdd(B.Left, B.Width / 2), WrapAdd(B.Top, B.Height / 2)};
}

int32_t RoundedDistance(TPoint A, TPoint B) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const int64_t dx = static_cast<int64_t>(A.X) - B.X;
  const int64_t dy = static_cast<int64_t>(A.Y) - B.Y;
  // An axis 2^31 or more apart already puts the distance past the 32-bit range; below that both
  // squares are under 2^62 and their sum is exact in 64 bits.
  if (dx <= -(int64_t{1} << 31) || dx >= (int64_t{1} << 31)) return kMax;
  if (dy <= -(int64_t{1} << 31) || dy >= (int64_t{1} << 31)) return kMax;
  const uint64_t s = static_cast<uint64_t>(dx * dx + dy * dy);
  // k = floor(sqrt(s)), corrected in integers where the root rounds across a square. The root is
  // taken in double: it is within one of the exact one (s < 2^63 loses at most 2^-53 of itself),
  // the corrections make it exact, and unlike a long double it is cut without switching the x87
  // rounding mode.
  auto k = static_cast<uint64_t>(static_cast<int64_t>(std::sqrt(static_cast<double>(s))));
  while (k * k > s) --k;
  while ((k + 1) * (k + 1) <= s) ++k;
  // The root of a whole number never lies halfway between two integers, so rounding to nearest
  // is k + 1 exactly when s - k^2 > k.
  const uint64_t rounded = s - k * k > k ? k + 1 : k;
  return rounded > static_cast<uint64_t>(kMax) ? kMax : static_cast<int32_t>(rounded);
}

void BeginChase(TChaseField& F) {
  F.DogCentre = ShapeCentre(F.Dog);
  F.StopChase = false;
}

TChaseStepResult ChaseStep(TChaseField& F, int32_t RabbitSpeed, int32_t DogSpeed) {
  return ChaseStepBy(F, RabbitSpeed, DogSpeed, DesignedDogStep);
}

int32_t HungryCatchDistance(int32_t RabbitSpeed, int32_t DogSpeed) {
  return WrapSub(DogSpeed, RabbitSpeed) / 2;
}

int32_t TagDistance(int32_t DogWidth, int32_t RabbitWidth) {
  return WrapAdd(DogWidth, RabbitWidth) / 2;
}

bool CatchTest(int32_t Distance, bool Hungry, int32_t RabbitSpeed, int32_t DogSpeed,
               int32_t DogWidth, int32_t RabbitWidth) {
  if (Hungry) return Distance <= HungryCatchDistance(RabbitSpeed, DogSpeed);
  return Distance < TagDistance(DogWidth, RabbitWidth);
}

bool SafeTest(const TShapeBounds& Rabbit, const TShapeBounds& Hole, int32_t HeightGap) {
  return WrapSub(WrapAdd(Rabbit.Left, Rabbit.Top), WrapAdd(Hole.Left, Hole.Top)) < HeightGap;
}

int32_t SafeLine(const TShapeBounds& Rabbit, const TShapeBounds& Hole) {
  const int32_t heightGap = WrapSub(Rabbit.Height, Hole.Height);
  return WrapSub(WrapAdd(WrapAdd(Hole.Left, Hole.Top), heightGap), Rabbit.Left);
}

TChaseOutcome ChaseOutcome(bool Caught, bool Hungry, bool StopChase) {
  if (Caught) return Hungry ? coCaught : coTagged;
  return StopChase ? coInterrupted : coSafe;
}

std::optional<TChaseOutcome> EndOfStep(const TChaseStepResult& Step, bool Hungry,
                                       int32_t RabbitSpeed, int32_t DogSpeed,
                                       const TShapeBounds& Dog, const TShapeBounds& Rabbit,
                                       const TShapeBounds& Hole, bool StopChase) {
  if (CatchTest(Step.Distance, Hungry, RabbitSpeed, DogSpeed, Dog.Width, Rabbit.Width)) {
    return ChaseOutcome(true, Hungry, StopChase);
  }
  if (SafeTest(Rabbit, Hole, Step.HeightGap) || StopChase) {
    return ChaseOutcome(false, Hungry, StopChase);
  }
  return std::nullopt;
}

// Every outcome has its row, where OutcomeFacts looks for it.
namespace {
constexpr size_t kOutcomeRows = std::size(kOutcomeFacts);

constexpr bool RowsFollowTheOutcomes() {
  for (size_t i = 0; i != kOutcomeRows; ++i) {
    if (kOutcomeFacts[i].Outcome != static_cast<TChaseOutcome>(i)) return false;
  }
  return kOutcomeRows == static_cast<size_t>(coSafe) + 1;
}
}  // namespace
static_assert(RowsFollowTheOutcomes());

}  // namespace corvane
