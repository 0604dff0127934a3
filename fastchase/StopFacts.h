// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane {

// Every shortcut the fast chase may take in place of the steps of the whole run: each early stop,
// which gives a chase's verdict before its end, and the skip over rounds of steps proven the same.
// The numbers are those of docs/fast-chase-lemmas.md.
enum class TStopId : uint8_t {
  NoReach,         // no distance catches: the rabbit's path decides from the start
  LeapAway,        // a dog leaping away off the vertical never lands near
  Escape,          // a dog north of a rabbit that runs south at least as fast
  FleeApart,       // a dog running away, one component of e beyond the catch reach
  RunClear,        // a dog running away along a rabbit running south
  Creep,           // a dog creeping away from a standing rabbit along an axis
  Column,          // a dog on the rabbit's column laps round it as a rotation
  Bounce,          // a dog bouncing past a rabbit running south, then folding
  HalfCircle,      // a dog at the top speed, a rabbit running south more slowly
  HalfCircleFast,  // the same at small angles, a rabbit fast enough to pass half the circle
  Chain,           // a chase that comes to another start of the map takes its record
  ShortCycle,      // a standing rabbit's dog comes back to a centre of the last few steps
  StandingCycle,   // Brent's search: a standing rabbit's state cycles
  MovingCycle,     // Brent's search: e cycles off the vertical and never near
  SameRounds,      // the skip over rounds of the same steps round a standing rabbit
};

struct TStopFacts {
  std::string_view Name;
  int32_t Lemma;  // the lemma of docs/fast-chase-lemmas.md the shortcut rests on
  TStopId Id;
};

// In the order of TStopId, so that a shortcut's row is found by its value.
inline constexpr TStopFacts kStopFacts[] = {
    {"no reach", 3, TStopId::NoReach},
    {"leap away", 5, TStopId::LeapAway},
    {"escape", 6, TStopId::Escape},
    {"flee apart", 7, TStopId::FleeApart},
    {"run clear", 8, TStopId::RunClear},
    {"creep", 9, TStopId::Creep},
    {"column", 10, TStopId::Column},
    {"bounce", 11, TStopId::Bounce},
    {"half circle", 12, TStopId::HalfCircle},
    {"half circle, fast rabbit", 13, TStopId::HalfCircleFast},
    {"chain", 14, TStopId::Chain},
    {"short cycle", 16, TStopId::ShortCycle},
    {"standing cycle", 16, TStopId::StandingCycle},
    {"moving cycle", 16, TStopId::MovingCycle},
    {"same rounds", 15, TStopId::SameRounds},
};

inline constexpr size_t kStopCount = std::size(kStopFacts);

constexpr bool StopFactsInOrder() {
  for (size_t i = 0; i != kStopCount; ++i) {
    if (static_cast<size_t>(kStopFacts[i].Id) != i) return false;
  }
  return true;
}
static_assert(StopFactsInOrder(), "kStopFacts lists the shortcuts in the order of TStopId");

constexpr const TStopFacts& StopFacts(TStopId id) {
  return kStopFacts[static_cast<size_t>(id)];
}

// How often each shortcut was taken, for the caller that hands one to the fast chase (the tests
// do; the map does not, so it pays nothing for the count).
struct TStopTally {
  std::array<int64_t, kStopCount> Fired{};
  int64_t operator[](TStopId id) const { return Fired[static_cast<size_t>(id)]; }
  void Count(TStopId id) { ++Fired[static_cast<size_t>(id)]; }
};

}  // namespace corvane
