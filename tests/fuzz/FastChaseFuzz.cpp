// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast chase against the chase run whole: any 32-bit rabbit and dog speeds, hunger, a dog start
// on the field or anywhere in the 32-bit plane, and a step limit from -2^14 to 2^14 - 1:
// FollowChase gives the verdict of ChaseFromStart, and where the map would take a start's verdict
// from its mirror (TFastChase::MirroredStart) the mirror's verdict is that one too. A disagreement
// aborts, naming the inputs, so that the crash file and its message replay the case.
//
// A limit below 0 runs no step in both. Limits stop at 2^14 because the whole run takes every step:
// with limits up to 2^17 the fuzzer settled on the long chases and ran more than ten times slower
// for one more edge; the fast chase's table tests hold the runner's default limit of 100,000.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "FastChase.h"
#include "FuzzInput.h"
#include "OutcomeMap.h"

namespace {

using corvane::TChaseSettings;
using corvane::TChaseVerdict;
using corvane::TPoint;

std::string Describe(const TChaseVerdict& v) {
  return (v.Outcome ? std::string(corvane::ChaseOutcomeName(*v.Outcome)) : "none") + " after " +
         std::to_string(v.Steps);
}

[[noreturn]] void Disagree(const char* what, const TChaseSettings& s, TPoint dogAt,
                           int32_t maxSteps, const TChaseVerdict& claimed,
                           const TChaseVerdict& whole) {
  std::fprintf(stderr,
               "%s: rabbit speed %" PRId32 ", dog speed %" PRId32 ", %s, dog at %" PRId32
               ",%" PRId32 ", limit %" PRId32 ": %s, whole run %s\n",
               what, s.RabbitSpeed, s.DogSpeed, s.Hungry ? "hungry" : "not hungry", dogAt.X,
               dogAt.Y, maxSteps, Describe(claimed).c_str(), Describe(whole).c_str());
  std::abort();
}

// Brings x into [0, n).
int32_t Within(int32_t x, int32_t n) {
  const int32_t r = x % n;
  return r < 0 ? r + n : r;
}

}  // namespace

// Bytes: rabbit speed and dog speed (int32 each), a flags byte (bit 0 hungry, bit 1 a start
// anywhere rather than on the field, bit 2 a limit below 0), the start's left and top (int32 each)
// and the limit (the low 14 bits of a uint16, L, or -1 - L with bit 2).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::fuzzing::TFuzzInput in(data, size);
  TChaseSettings s;
  s.RabbitSpeed = in.Take<int32_t>();
  s.DogSpeed = in.Take<int32_t>();
  const auto flags = in.Take<uint8_t>();
  s.Hungry = (flags & 1) != 0;
  const bool anywhere = (flags & 2) != 0;
  TPoint dogAt{in.Take<int32_t>(), in.Take<int32_t>()};
  if (!anywhere)
    dogAt = {Within(dogAt.X, corvane::kFieldWidth), Within(dogAt.Y, corvane::kFieldHeight)};
  const int32_t limit = in.Take<uint16_t>() & 0x3FFF;
  const int32_t maxSteps = (flags & 4) != 0 ? -1 - limit : limit;

  const TChaseVerdict whole = corvane::ChaseFromStart(s, dogAt, maxSteps);
  const TChaseVerdict fast = corvane::FollowChase(s, dogAt, maxSteps);
  if (!(fast == whole)) Disagree("fast chase", s, dogAt, maxSteps, fast, whole);
  const corvane::TFastChase chase(s);
  if (const std::optional<TPoint> mirror = chase.MirroredStart(dogAt)) {
    const TChaseVerdict mirrored = corvane::ChaseFromStart(s, *mirror, maxSteps);
    if (!(mirrored == whole)) Disagree("mirrored start", s, dogAt, maxSteps, mirrored, whole);
  }
  return 0;
}
