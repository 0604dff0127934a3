// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lists of dogs and rabbits as a teacher types them, for the runner's --dogs and --rabbits and
// the set-up file's dogs and rabbits keys: the animals apart by ';', each its start's top-left
// corner LEFT,TOP and a few words.
//   dog:    speed N, law NAME, nav N, lead DEG, target N (1-based) or target nearest
//   rabbit: speed N, path NAME, heading DEG, radius R, centre X,Y
// A list holds at most kMostPackAnimals; what goes with what (a target among the rabbits, the
// constants' ranges) is PackFault's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Pack.h"

namespace corvane::lab {

// How a front end reads a whole number and a real, in its own words when it cannot.
struct TNumberReaders {
  std::optional<int32_t> (*Whole)(std::string_view text, std::string& why);
  std::optional<double> (*Real)(std::string_view text, std::string& why);
};

// A list read whole into dogs (an animal without speed at defaultSpeed); false with why ("dog
// 2: ...") on the first fault, dogs then unchanged.
bool ParseDogList(std::string_view text, int32_t defaultSpeed, const TNumberReaders& n,
                  std::vector<TPackDog>& dogs, std::string& why);
bool ParseRabbitList(std::string_view text, int32_t defaultSpeed, const TNumberReaders& n,
                     std::vector<TPackRabbit>& rabbits, std::string& why);

// A list as text that reads back to the same animals, every word written.
std::string DogListText(const std::vector<TPackDog>& dogs);
std::string RabbitListText(const std::vector<TPackRabbit>& rabbits);

}  // namespace corvane::lab
