// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whole chases from the designed field and where they end, shared by the model's tests and the
// headless runner's tests so both check the same figures.

#include <cstdint>
#include <string>
#include <vector>

#include "NamedCase.h"

namespace corvane::testing {

struct TWholeChase : TNamedCase {
  int32_t RabbitSpeed;
  int32_t DogSpeed;
  bool Hungry;
  int32_t DogLeft, DogTop;
  int64_t Steps;
  const char* Outcome;
  int32_t Distance;  // -1 where the figure is not pinned
  int32_t DogCx, DogCy;
  int32_t RabbitLeft, RabbitTop;
};

inline const std::vector<TWholeChase>& DesignedChases() {
  static const std::vector<TWholeChase> chases = {
      {"default dog tags the rabbit", 2, 5, false, 64, 488, 135, "coTagged", 30, 552, 266, 552,
       218},
      {"hungry dog catches the rabbit", 2, 5, true, 64, 488, 149, "coCaught", 0, 564, 210, 552,
       190},
      {"slow dog loses to a fast rabbit", 5, 2, false, 64, 488, 85, "coSafe", -1, 169, 472, 552,
       63},
      {"standing rabbit is tagged", 0, 5, false, 64, 488, 90, "coTagged", 30, 534, 508, 552, 488},
      {"standing rabbit is caught", 0, 5, true, 64, 488, 96, "coCaught", 0, 564, 508, 552, 488},
      {"standing dog never moves", 2, 0, false, 64, 488, 213, "coSafe", -1, 84, 508, 552, 62},
      {"fast hungry dog catches within 2", 2, 10, true, 64, 488, 55, "coCaught", 2, 563, 400, 552,
       378},
      {"equal fast speeds never catch", 10, 10, true, 64, 488, 43, "coSafe", -1, 412, 320, 552, 58},
      {"equal slow speeds never catch", 3, 3, true, 64, 488, 142, "coSafe", -1, 346, 370, 552, 62},
      {"hungry dog starting close catches", 2, 5, true, 544, 520, 11, "coCaught", 1, 564, 485, 552,
       466},
      {"hungry dog swings past the rabbit", 2, 5, true, 408, 0, 213, "coSafe", -1, 566, 81, 552,
       62},
  };
  return chases;
}

}  // namespace corvane::testing
