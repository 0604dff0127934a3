// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dog's part of the lab's step, made for each law from its steering (TLawMotion), so that a
// law's entry in the table of choices carries its step.

#include <cmath>
#include <cstdint>
#include <limits>

#include "CutStep.h"
#include "LabChase.h"
#include "PursuitLaws.h"
#include "UnitHeading.h"
#include "WrappingInt.h"

namespace corvane::lab {

// The lab step's whole-pixel arithmetic, shared by the dog's part here and the rest of the step
// (LabChase.cpp).
namespace lab_step {

inline TPlanePoint ToPlane(TPoint p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

// The nearest whole pixel, halves away from zero, saturated to the 32-bit range (NaN to 0): a
// real position far off the field must still give a defined pixel. Inside the range the cut and
// the one pixel more or less stay inside it too.
inline int32_t NearestPixel(double v) {
  constexpr double kLo = std::numeric_limits<int32_t>::min();
  constexpr double kHi = std::numeric_limits<int32_t>::max();
  if (!(v > kLo && v < kHi)) {
    if (v <= kLo) return std::numeric_limits<int32_t>::min();
    if (v >= kHi) return std::numeric_limits<int32_t>::max();
    return 0;
  }
  // Cut, then one more away from zero from a half on: the fraction v - cut is exact.
  const auto cut = static_cast<int32_t>(v);
  const double fraction = v - static_cast<double>(cut);
  return cut + static_cast<int32_t>(fraction >= 0.5) - static_cast<int32_t>(fraction <= -0.5);
}

inline TPoint NearestPixel(TPlanePoint p) {
  return {NearestPixel(p.X), NearestPixel(p.Y)};
}

// Cuts toward zero, saturated; |v| here is at most a 32-bit speed plus a carried fraction.
inline int64_t CutTowardZero(double v) {
  if (!(v == v)) return 0;
  constexpr double kLimit = 0x1p62;
  if (v >= kLimit) return int64_t{1} << 62;
  if (v <= -kLimit) return -(int64_t{1} << 62);
  return static_cast<int64_t>(v);
}

inline int64_t RoundHalfAway(double v) {
  const int64_t cut = CutTowardZero(v);
  // Below 2^52 the fraction v - cut is exact; above it v is whole.
  const double fraction = v - static_cast<double>(cut);
  return fraction >= 0.5 ? cut + 1 : fraction <= -0.5 ? cut - 1 : cut;
}

inline void PlaceShape(TShapeBounds& b, TPoint centre) {
  b.Left = WrapSub(centre.X, b.Width / 2);
  b.Top = WrapSub(centre.Y, b.Height / 2);
}

}  // namespace lab_step

// The dog's part of a step (a TDogAdvance) under the law that aims by Aim or, AlongHeading, runs
// along a heading Turn turns: its heading toward the rabbit drawn at rabbitCentre
// (exactly at rabbitExact, moving at v), and DogSpeed pixels along it by the rounding. Reads and
// writes only the dog's fields of next. A template over the steering, flattened, so that the
// law's own arithmetic is compiled into its step: a call through a pointer in the middle of the
// step's chain of dependent arithmetic costs more than the law's work (15 to 25 ns a step).
template <TLawSteering::TAim Aim, TLawSteering::TTurn Turn, bool AlongHeading>
__attribute__((flatten)) void AdvanceDogAs(TLabState& next, const TLabSettings& s,
                                           TPlanePoint leadTurn, TPoint rabbitCentre,
                                           TPlanePoint rabbitExact, TPlanePoint v) {
  TChaseField& f = next.Field;
  const TPlanePoint dogBefore = next.Dog;
  // The dog's heading, from where the rounding says the two are.
  const bool exact = s.Rounding == TStepRounding::Exact;
  const TPlanePoint dogFrom = exact ? dogBefore : lab_step::ToPlane(f.DogCentre);
  const TPlanePoint rabbitAt = exact ? rabbitExact : lab_step::ToPlane(rabbitCentre);
  const TPlanePoint toward{rabbitAt.X - dogFrom.X, rabbitAt.Y - dogFrom.Y};
  // A law that turns a heading of its own runs along it, a unit heading; any other heads where
  // it aims. (AlongHeading is a flag of its own, not Turn != nullptr: whether a function's
  // address is null is no constant expression to g++ under the sanitizers.)
  constexpr bool alongHeading = AlongHeading;
  TPlanePoint d;
  if constexpr (alongHeading) {
    if (toward.X != 0 || toward.Y != 0) Turn(next, s, toward);
    d = UnitHeading(next.Heading);
  } else {
    d = Aim(s, toward, v, leadTurn);
  }
  // A zero direction is the designed rule's zero-length segment: straight north. Truncate cuts
  // its step as the designed step does (CutStepAlong), in double where that is sure to cut
  // alike (QuickStepAlong), so a law that points where the designed one does cuts to the same
  // pixels.
  if (s.Rounding == TStepRounding::Truncate) {
    int64_t moveX = 0;
    int64_t moveY = -static_cast<int64_t>(s.DogSpeed);
    if (d.X != 0 || d.Y != 0) {
      TWholeStep step;
      if (!QuickStepAlong(d.X, d.Y, s.DogSpeed, alongHeading, step)) {
        step = CutStepAlong(d.X, d.Y, s.DogSpeed);
      }
      moveX = step.X;
      moveY = step.Y;
    }
    f.DogCentre.X = WrapAdd64(f.DogCentre.X, moveX);
    f.DogCentre.Y = WrapAdd64(f.DogCentre.Y, moveY);
    next.Dog = lab_step::ToPlane(f.DogCentre);
  } else {
    double stepX = 0;
    double stepY = -static_cast<double>(s.DogSpeed);
    if (d.X != 0 || d.Y != 0) {
      // A heading is a unit vector already.
      const double scale = alongHeading ? static_cast<double>(s.DogSpeed)
                                        : s.DogSpeed / std::sqrt(d.X * d.X + d.Y * d.Y);
      stepX = d.X * scale;
      stepY = d.Y * scale;
    }
    switch (s.Rounding) {
      case TStepRounding::Truncate:
      case TStepRounding::Round:
        f.DogCentre.X = WrapAdd64(f.DogCentre.X, lab_step::RoundHalfAway(stepX));
        f.DogCentre.Y = WrapAdd64(f.DogCentre.Y, lab_step::RoundHalfAway(stepY));
        next.Dog = lab_step::ToPlane(f.DogCentre);
        break;
      case TStepRounding::Carry: {
        // What the whole pixels leave behind stays in Carried, |Carried| < 1 on each axis.
        const double carriedX = next.Carried.X + stepX;
        const double carriedY = next.Carried.Y + stepY;
        const int64_t moveX = lab_step::CutTowardZero(carriedX);
        const int64_t moveY = lab_step::CutTowardZero(carriedY);
        f.DogCentre.X = WrapAdd64(f.DogCentre.X, moveX);
        f.DogCentre.Y = WrapAdd64(f.DogCentre.Y, moveY);
        next.Carried = {carriedX - static_cast<double>(moveX),
                        carriedY - static_cast<double>(moveY)};
        next.Dog = {f.DogCentre.X + next.Carried.X, f.DogCentre.Y + next.Carried.Y};
        break;
      }
      case TStepRounding::Exact:
        next.Dog = {dogBefore.X + stepX, dogBefore.Y + stepY};
        f.DogCentre = lab_step::NearestPixel(next.Dog);
        break;
    }
  }
  lab_step::PlaceShape(f.Dog, f.DogCentre);
}

// A law's steering and the dog's step made from it, for the law's entry: LawMotion<Aim>() for
// a law that heads where it aims, HeadingLawMotion<Aim, Turn, HeadingRate>() for one that runs
// along a heading of its own.
struct TLawMotion {
  TLawSteering Steering{};
  TDogAdvance AdvanceDog = nullptr;
};

template <TLawSteering::TAim Aim>
constexpr TLawMotion LawMotion() {
  return {{Aim, nullptr, nullptr}, &AdvanceDogAs<Aim, nullptr, false>};
}

template <TLawSteering::TAim Aim, TLawSteering::TTurn Turn, TLawSteering::THeadingRate HeadingRate>
constexpr TLawMotion HeadingLawMotion() {
  return {{Aim, Turn, HeadingRate}, &AdvanceDogAs<Aim, Turn, true>};
}

}  // namespace corvane::lab
