// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runner's --dogs and --rabbits: several dogs and rabbits (lab/Pack.h), each written as its
// start and a few words, the animals apart by ';':
//   --dogs "100,400 speed 5 law pure; 500,400 speed 4 target 2"
//   --rabbits "552,488; 300,488 path line heading 45"
// A dog's words: speed N, law NAME, nav N (pronav), lead DEG (lead), target N|nearest. A
// rabbit's: speed N, path NAME, heading DEG (line), radius R and centre X,Y (circle). An animal
// without speed runs at --dog-speed or --rabbit-speed; a list not given is the designed animal.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "LabOptions.h"
#include "Pack.h"

namespace corvane {

struct TPackOptions {
  bool DogsGiven = false;
  bool RabbitsGiven = false;
  // The lists as given (the last of a repeated option), read once more when the chase runs, so
  // that --dog-speed and --rabbit-speed anywhere on the line give the animals without a speed.
  std::string Dogs;
  std::string Rabbits;

  bool Given() const { return DogsGiven || RabbitsGiven; }
};

// Reads args[i] (and its value) when it is --dogs or --rabbits, as TakeLabOption does.
TLabArgument TakePackOption(std::span<const std::string_view> args, size_t& i, TPackOptions& pack,
                            TOptionComplaint& complaint);

// The pack with the runner's speeds, rounding and hunger filled in where the lists leave them;
// needs lists TakePackOption took.
lab::TPackSettings PackSettings(const TPackOptions& pack, const lab::TLabSettings& runner);

// What goes with --dogs and --rabbits, once the whole line is read: --rounding, --csv, --hungry,
// the speeds, --max-steps and --trace; elsewhere is a set-up file or a game. Also the pack's own
// faults (PackFault) with the runner's speeds filled in. Empty when all is well.
std::optional<TOptionComplaint> CheckPackOptions(const TPackOptions& pack, const TLabOptions& lab,
                                                 const TRunnerRequest& r, bool elsewhere);

void PrintPackUsage(std::ostream& out);

}  // namespace corvane
