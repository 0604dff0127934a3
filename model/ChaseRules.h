// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "UGeometry.h"
#include "WrappingInt.h"

namespace corvane {

// The bounds of a shape in field pixels; Left/Top is the top-left corner.
struct TShapeBounds {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  friend constexpr bool operator==(const TShapeBounds&, const TShapeBounds&) = default;
};

// The state the chase rules read and write. The rules only ever write Rabbit.Top, Dog.Left and
// Dog.Top; while a chase runs the dog's true position is DogCentre, and Dog is placed from it.
struct TChaseField {
  TShapeBounds Dog;
  TShapeBounds Rabbit;
  TShapeBounds Hole;
  TPoint DogCentre;
  // The reset's request to end the chase at its next end tests; BeginChase clears it. The window
  // keeps this flag on its form, which its Reset button sets; a chase run headless has no reset,
  // so there it stays clear.
  bool StopChase = false;
};

enum class TChaseOutcome { coTagged, coCaught, coInterrupted, coSafe };
using enum TChaseOutcome;

// What one step hands back: enough for the window to draw both trails (the rabbit's line ends at
// the bottom centre of Rabbit, the dog's asterisk goes at PreviousDogCentre) and for the end tests.
struct TChaseStepResult {
  TPoint RabbitCentre;
  TPoint PreviousDogCentre;
  int32_t Distance = 0;
  int32_t HeightGap = 0;
};

// (Left + Width div 2, Top + Height div 2).
TPoint ShapeCentre(const TShapeBounds& B);

// The Euclidean distance rounded to the nearest whole pixel, exact for every pair of 32-bit
// points, and saturated at 2^31 - 1 when it does not fit.
int32_t RoundedDistance(TPoint A, TPoint B);

void BeginChase(TChaseField& F);
TChaseStepResult ChaseStep(TChaseField& F, int32_t RabbitSpeed, int32_t DogSpeed);

// ChaseStep with the dog's step taken by dogStep, as AdvanceSegmentEndBy takes it.
template <typename TDogStep>
TChaseStepResult ChaseStepBy(TChaseField& F, int32_t RabbitSpeed, int32_t DogSpeed,
                             TDogStep dogStep) {
  TChaseStepResult result;
  result.HeightGap = WrapSub(F.Rabbit.Height, F.Hole.Height);
  F.Rabbit.Top = WrapSub(F.Rabbit.Top, RabbitSpeed);
  result.RabbitCentre = ShapeCentre(F.Rabbit);
  // From the rabbit to the dog: a negative amount moves the dog's end toward the rabbit.
  TSegment s = MakeSegment(result.RabbitCentre, F.DogCentre);
  AdvanceSegmentEndBy(s, WrapNeg(DogSpeed), dogStep);
  result.PreviousDogCentre = F.DogCentre;
  F.DogCentre = s.P2;
  result.Distance = RoundedDistance(F.DogCentre, result.RabbitCentre);
  F.Dog.Left = WrapSub(F.DogCentre.X, F.Dog.Width / 2);
  F.Dog.Top = WrapSub(F.DogCentre.Y, F.Dog.Height / 2);
  return result;
}

// The distance a hungry dog must come within, inclusive: (DogSpeed - RabbitSpeed) div 2.
int32_t HungryCatchDistance(int32_t RabbitSpeed, int32_t DogSpeed);
// The distance any other dog must come under, exclusive: half the two widths.
int32_t TagDistance(int32_t DogWidth, int32_t RabbitWidth);

// A hungry dog must come within HungryCatchDistance; any other dog under TagDistance.
bool CatchTest(int32_t Distance, bool Hungry, int32_t RabbitSpeed, int32_t DogSpeed,
               int32_t DogWidth, int32_t RabbitWidth);

// The rabbit is safe once its top-left corner, summed, is within HeightGap of the hole's.
bool SafeTest(const TShapeBounds& Rabbit, const TShapeBounds& Hole, int32_t HeightGap);

// The rabbit's Top below which SafeTest holds, with HeightGap = Rabbit.Height - Hole.Height and
// Rabbit.Top ignored: the rabbit is safe once its Top is less than this. Exact while the sums
// SafeTest forms do not wrap past the 32-bit range, as on the designed field.
int32_t SafeLine(const TShapeBounds& Rabbit, const TShapeBounds& Hole);

// The outcome of a chase that has ended: a catch wins over everything, an interruption over the
// rabbit's reaching its hole.
TChaseOutcome ChaseOutcome(bool Caught, bool Hungry, bool StopChase);

// The end tests of one step, the one place their order lives: CatchTest with the step's distance
// and speeds and the widths of Dog and Rabbit; unless caught, SafeTest with Rabbit, Hole and the
// step's HeightGap, and the stop flag. The bounds are those at the moment of the tests. Empty while
// the chase goes on; otherwise the outcome that ends it.
std::optional<TChaseOutcome> EndOfStep(const TChaseStepResult& Step, bool Hungry,
                                       int32_t RabbitSpeed, int32_t DogSpeed,
                                       const TShapeBounds& Dog, const TShapeBounds& Rabbit,
                                       const TShapeBounds& Hole, bool StopChase);

// What each outcome is called, says and hides: the one table that the window, the runner and
// the tests read.
struct TOutcomeFacts {
  std::string_view Name;     // as written in the code, e.g. "coTagged"
  std::string_view Message;  // what reports it; "\r" marks the break of a two-line message
  TChaseOutcome Outcome;
  bool HidesRabbit;      // the window hides the rabbit's shape (it is in its hole)
  bool HidesRabbitName;  // and its label (also once the dog has eaten it)
};

// In the order of TChaseOutcome, so that an outcome's row is found by its value.
inline constexpr TOutcomeFacts kOutcomeFacts[] = {
    {"coTagged", "Dog tagged the rabbit.\r (No rabbits were harmed in this chase!)", coTagged,
     false, false},
    {"coCaught", "Dog caught the rabbit. (Burp!)", coCaught, false, true},
    {"coInterrupted", "Chase interrupted", coInterrupted, false, false},
    {"coSafe", "Rabbit is safely in his hole.\r(You need a faster dog!)", coSafe, true, true},
};

constexpr const TOutcomeFacts& OutcomeFacts(TChaseOutcome Outcome) {
  return kOutcomeFacts[static_cast<size_t>(Outcome)];
}

// The message that reports an outcome; "\r" marks the line break of two-line messages.
constexpr std::string_view ChaseOutcomeMessage(TChaseOutcome Outcome) {
  return OutcomeFacts(Outcome).Message;
}

// The outcome's name as written in the code, e.g. "coTagged".
constexpr std::string_view ChaseOutcomeName(TChaseOutcome Outcome) {
  return OutcomeFacts(Outcome).Name;
}

}  // namespace corvane
