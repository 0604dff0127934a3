// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small set-ups shared by the lab's tests.

#include <string>

#include "HeadlessChase.h"
#include "LabSettings.h"

namespace corvane::lab::testing {

// The designed field with the dog's centre at `centre` (its bounds placed around it).
inline TChaseField FieldWithDogCentre(TPoint centre) {
  return FieldAtStart({centre.X - kDesignedDog.Width / 2, centre.Y - kDesignedDog.Height / 2});
}

// The designed field with the hole moved far off every path, so only a catch ends a chase.
inline TChaseField FieldWithoutHole(TPoint dogAt) {
  TChaseField f = FieldAtStart(dogAt);
  f.Hole.Left = -1000000;
  f.Hole.Top = -1000000;
  return f;
}

inline std::string Describe(const TLabSettings& s) {
  return std::string(LawName(s.Law)) + " " + std::string(PathName(s.Path)) + " " +
         std::string(RoundingName(s.Rounding));
}

}  // namespace corvane::lab::testing
