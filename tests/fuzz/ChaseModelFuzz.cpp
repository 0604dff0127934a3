// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any 32-bit bounds, speeds and hunger, for up to 255 steps: every step keeps the invariants of
// the rules, and (under the sanitizers) stays free of undefined behaviour.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ChaseRules.h"
#include "FuzzInput.h"
#include "Wide128.h"

namespace {

using corvane::TChaseField;
using corvane::TShapeBounds;

int32_t Wrapped(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}
int64_t Delta(int32_t from, int32_t to) {
  return Wrapped(int64_t{to} - from);
}

// Names the broken invariant, so a crash report says what failed.
#define CHECK(holds)                                                           \
  do {                                                                         \
    if (!(holds)) {                                                            \
      std::fprintf(stderr, "invariant broken at step %d: %s\n", step, #holds); \
      std::abort();                                                            \
    }                                                                          \
  } while (false)

TShapeBounds TakeBounds(corvane::fuzzing::TFuzzInput& in) {
  return {in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::fuzzing::TFuzzInput in(data, size);
  TChaseField f;
  f.Dog = TakeBounds(in);
  f.Rabbit = TakeBounds(in);
  f.Hole = TakeBounds(in);
  const bool hungry = (in.Take<uint8_t>() & 1) != 0;
  const int steps = in.Take<uint8_t>();
  corvane::BeginChase(f);
  int step = 0;
  CHECK(f.DogCentre == corvane::ShapeCentre(f.Dog));
  for (; step < steps; ++step) {
    const auto rabbitSpeed = in.Take<int32_t>();
    const auto dogSpeed = in.Take<int32_t>();
    const TChaseField before = f;
    const corvane::TChaseStepResult r = corvane::ChaseStep(f, rabbitSpeed, dogSpeed);
    // Only Rabbit.Top, Dog.Left and Dog.Top change, and as the rules say.
    CHECK(f.Hole == before.Hole);
    CHECK(f.Rabbit.Left == before.Rabbit.Left && f.Rabbit.Width == before.Rabbit.Width &&
          f.Rabbit.Height == before.Rabbit.Height);
    CHECK(f.Dog.Width == before.Dog.Width && f.Dog.Height == before.Dog.Height);
    CHECK(f.Rabbit.Top == Wrapped(int64_t{before.Rabbit.Top} - rabbitSpeed));
    CHECK(r.RabbitCentre == corvane::ShapeCentre(f.Rabbit));
    CHECK(r.PreviousDogCentre == before.DogCentre);
    CHECK(r.HeightGap == Wrapped(int64_t{f.Rabbit.Height} - f.Hole.Height));
    CHECK(f.Dog.Left == Wrapped(int64_t{f.DogCentre.X} - f.Dog.Width / 2));
    CHECK(f.Dog.Top == Wrapped(int64_t{f.DogCentre.Y} - f.Dog.Height / 2));
    // The step is no longer than the speed, and a positive speed heads toward the rabbit.
    const int64_t sx = Delta(before.DogCentre.X, f.DogCentre.X);
    const int64_t sy = Delta(before.DogCentre.Y, f.DogCentre.Y);
    const int64_t speed = dogSpeed < 0 ? -int64_t{dogSpeed} : dogSpeed;
    // In the model's 128-bit whole numbers, which every target has (no __int128 on 32 bits).
    using corvane::TWide;
    const auto mag = [](int64_t v) {
      return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    };
    if (speed < (int64_t{1} << 31)) {
      const TWide length2 = TWide::Product(mag(sx), mag(sx)) + TWide::Product(mag(sy), mag(sy));
      CHECK(length2 <= TWide::Product(mag(speed), mag(speed)));
      const int64_t tx = Delta(before.DogCentre.X, r.RabbitCentre.X);
      const int64_t ty = Delta(before.DogCentre.Y, r.RabbitCentre.Y);
      // The dot product sx tx + sy ty, as its positive and its negative terms.
      TWide along = TWide::From(0);
      TWide against = TWide::From(0);
      for (const auto& [s, t] : {std::pair{sx, tx}, std::pair{sy, ty}}) {
        TWide& side = (s < 0) == (t < 0) ? along : against;
        side = side + TWide::Product(mag(s), mag(t));
      }
      const bool toward = along >= against;
      // Where the two are 2^31 or more apart on an axis, the separation wraps and "toward" is not
      // well defined: a vertical heading compares the coordinates themselves, the arctangent
      // their wrapped difference.
      const auto far = [](int32_t a, int32_t b) {
        const int64_t d = int64_t{a} - b;
        return d >= (int64_t{1} << 31) || d <= -(int64_t{1} << 31);
      };
      const bool ambiguous =
          far(r.RabbitCentre.X, before.DogCentre.X) || far(r.RabbitCentre.Y, before.DogCentre.Y);
      if (dogSpeed > 0 && !ambiguous) CHECK(toward);
      if (tx == 0) CHECK(sx == 0);
      if (ty == 0 && tx != 0) CHECK(sy == 0);
    }
    // The distance d rounds the true one, whose square is s: (2d - 1)^2 <= 4s <= (2d + 1)^2
    // (the lower bound for d > 0), or it saturates.
    const int64_t dx = int64_t{f.DogCentre.X} - r.RabbitCentre.X;
    const int64_t dy = int64_t{f.DogCentre.Y} - r.RabbitCentre.Y;
    const TWide s4 = (TWide::Product(mag(dx), mag(dx)) + TWide::Product(mag(dy), mag(dy))) << 2;
    CHECK(r.Distance >= 0);
    const auto d = static_cast<uint64_t>(r.Distance);
    const auto square = [](uint64_t v) { return TWide::Product(v, v); };
    if (d < INT32_MAX) {
      CHECK((d == 0 || square(2 * d - 1) <= s4) && s4 <= square(2 * d + 1));
    } else {
      CHECK(s4 >= square(2 * d - 1));
    }
    const bool caught =
        corvane::CatchTest(r.Distance, hungry, rabbitSpeed, dogSpeed, f.Dog.Width, f.Rabbit.Width);
    const bool safe = corvane::SafeTest(f.Rabbit, f.Hole, r.HeightGap);
    const bool stop = step % 7 == 6;
    // The step's end: a catch first, then the stop, then the rabbit's safety.
    const std::optional<corvane::TChaseOutcome> end =
        corvane::EndOfStep(r, hungry, rabbitSpeed, dogSpeed, f.Dog, f.Rabbit, f.Hole, stop);
    CHECK(end.has_value() == (caught || safe || stop));
    if (caught) {
      CHECK(*end == (hungry ? corvane::coCaught : corvane::coTagged));
    } else if (stop) {
      CHECK(*end == corvane::coInterrupted);
    } else if (safe) {
      CHECK(*end == corvane::coSafe);
    }
  }
  return 0;
}
