// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "Wide128.h"

// The roundings of the dog's step, in whole numbers. The rules take the step in a binary floating
// format with a 64-bit significand and rounding to nearest, ties to even: the root r of
// n = dx^2 + dy^2, then each component's quotient d * amount / r, cut toward zero. Every operand
// is exact in that format, so the results are fixed by the two correctly rounded operations alone
// and can be computed here without the format: RoundedRoot gives r, CutQuotient the cut quotient.
// The arithmetic is written once, over the 128-bit type W (Wide128.h).

namespace corvane {

// Significand * 2^-Scale: a number of the 64-bit-significand format, Significand in
// [2^63, 2^64) (or 0 with Scale 0 for the root of 0).
struct TRoundedRoot {
  uint64_t Significand = 0;
  int Scale = 0;
  friend constexpr bool operator==(TRoundedRoot, TRoundedRoot) = default;
};

namespace exact_detail {

// 2^k for k in [0, 64], in double: exact, and with no call into the maths library.
inline constexpr std::array<double, 65> kPowersOfTwo = [] {
  std::array<double, 65> p{};
  double v = 1;
  for (double& e : p) {
    e = v;
    v *= 2;
  }
  return p;
}();

}  // namespace exact_detail

// sqrt(n) rounded to the nearest number with a 64-bit significand.
//
// With b the bit length of n and t = (128 - b) / 2 (cut), N = n 4^t lies in [2^126, 2^128), so
// m = floor(sqrt(N)) lies in [2^63, 2^64) and sqrt(n) = sqrt(N) 2^-t: the significand is sqrt(N)
// rounded to a whole number. No root of a whole number lies halfway between two whole numbers
// (N = m^2 + m + 1/4 is not whole), so there is never a tie: it is m + 1 exactly when
// N - m^2 > m, and m otherwise. m + 1 never reaches 2^64: that needs sqrt(N) >= 2^64 - 1/2, so
// N > 2^128 - 2^64, but N <= (2^b - 1) 4^t <= 2^128 - 2^64 when b + 2t = 128 (2t >= 64), and
// N < 2^127 otherwise.
//
// m is found from the double root y of n scaled by 2^t, within 2^12 of sqrt(N) (relatively
// 2^-52), then one Newton step y + (N - y^2) / (2y) taken in double, whose error is far below
// one (the dropped term (N - y^2)^2 / (8 y^3) is under 2^-38), and at most a step or two of
// exact correction against m^2 <= N < (m + 1)^2.
template <typename W = TWide>
TRoundedRoot RoundedRoot(uint64_t n) {
  if (n == 0) return {};
  const int b = std::bit_width(n);
  const int t = (128 - b) / 2;
  const W wideN = W::From(n) << static_cast<unsigned>(2 * t);
  const double scaled = std::sqrt(static_cast<double>(n)) * exact_detail::kPowersOfTwo[t];
  uint64_t m = scaled >= 0x1p64 ? ~uint64_t{0} : static_cast<uint64_t>(scaled);
  const W square = W::Product(m, m);
  const bool below = square <= wideN;
  const double residual = (below ? wideN - square : square - wideN).ToDouble();
  // |newton| < 2^13; the sum is kept within [2^63, 2^64) without wrapping.
  const double newton = std::floor((below ? residual : -residual) / (2.0 * static_cast<double>(m)));
  constexpr uint64_t kLowest = uint64_t{1} << 63;
  if (newton >= 0) {
    const auto up = static_cast<uint64_t>(newton);
    m = m > ~uint64_t{0} - up ? ~uint64_t{0} : m + up;
  } else {
    const auto down = static_cast<uint64_t>(-newton);
    m = m < kLowest + down ? kLowest : m - down;
  }
  while (W::Product(m, m) > wideN) --m;
  while (m != ~uint64_t{0} && W::Product(m + 1, m + 1) <= wideN) ++m;
  const W rest = wideN - W::Product(m, m);
  return {rest <= W::From(m) ? m : m + 1, t};
}

// a / r rounded to the nearest number with a 64-bit significand, then cut toward zero, for
// |a| < 2^63, r from RoundedRoot (not 0) and |a / r| < 2^52 (the rules need |a| <= 2^62 and
// |a / r| <= 2^31).
//
// Why this is exact. Rounding and cutting are both symmetric about 0, so take a >= 0 and
// Q = a / r = X / M with X = a 2^Scale, M = r's significand. Let q = floor(Q) and
// Q = q + rem / M, 0 <= rem < M. Q's rounded value R is at least q, since q is a number of the
// format (a whole number below 2^64) and rounding is monotonic; so R cuts to q unless R >= q + 1.
// q + 1 is itself in the format, and the format's number next below it is q + 1 - u, with
// u = 2^(j - 63) for q + 1 in (2^j, 2^(j+1)) and u = 2^(j - 64) for q + 1 = 2^j (the binade below
// is finer). Q rounds to q + 1 or above exactly when Q >= q + 1 - u / 2, a tie going to q + 1:
// q + 1 < 2^63 has a 0 in its significand's last place, so it is the even one of the two. With
// u / 2 = 2^-s, that is 1 - rem / M <= 2^-s, that is M - rem <= M 2^-s, and since M - rem is whole,
// M - rem <= floor(M 2^-s). For s >= 64, M 2^-s < 1 <= M - rem and the answer is no. So the cut
// rounded quotient is q + [M - rem <= M >> s]: the exact cut q, except within half a unit in the
// last place below the next whole number.
//
// Two branches of this never decide a result within the rules' range (|Q| <= 2^31, so j <= 31),
// and are kept so that the code says what the rounding is; the tests cannot tell them, and say
// so. The finer binade: a whole p = 2^j above Q lies (2^j M - X) / M above it, and 2^j divides
// 2^j M - X (X = a 2^Scale, Scale >= 32 > j), so p - Q >= 2^j / M > 2^(j-64), never in
// [2^(j-65), 2^(j-64)). A tie: p - Q = 2^-s, s >= 33, gives Q a denominator of 2^s, so r must be
// a whole multiple of 2^s; a whole r is the exact root of a square n (otherwise
// |n - r^2| ~ r^2 2^-63 < 1), and in dx^2 + dy^2 = r^2 every factor 2 of r divides dx and dy too,
// which leaves d * amount / r an odd denominator.
//
// q is found from the double quotient, within 2^-51 of Q relatively and so within one of q, and
// made exact against 0 <= X - q M < M.
template <typename W = TWide>
int64_t CutQuotient(int64_t a, TRoundedRoot r) {
  const uint64_t magnitude = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  const uint64_t M = r.Significand;
  const W X = W::From(magnitude) << static_cast<unsigned>(r.Scale);
  const double estimate =
      static_cast<double>(magnitude) * exact_detail::kPowersOfTwo[r.Scale] / static_cast<double>(M);
  uint64_t q = static_cast<uint64_t>(estimate);
  W below = W::Product(q, M);
  if (below > X) {
    --q;
    below = below - W::From(M);
  }
  W rest = X - below;
  if (rest >= W::From(M)) {
    ++q;
    rest = rest - W::From(M);
  }
  const uint64_t rem = rest.Low();
  const uint64_t next = q + 1;
  const int s = 64 - (std::bit_width(next) - 1) + (std::has_single_bit(next) ? 1 : 0);
  const bool roundsUp = s < 64 && M - rem <= (M >> s);
  const auto cut = static_cast<int64_t>(q + (roundsUp ? 1 : 0));
  return a < 0 ? -cut : cut;
}

// The whole step of the dog off the vertical (dx != 0): each component cut(d * amount / r), r the
// rounded root of dx^2 + dy^2.
struct TWholeStep {
  int64_t X = 0;
  int64_t Y = 0;
  friend constexpr bool operator==(TWholeStep, TWholeStep) = default;
};

// The step through RoundedRoot and CutQuotient alone.
template <typename W = TWide>
TWholeStep WholeNumberDogStep(int32_t dx, int32_t dy, int32_t amount) {
  const uint64_t n =
      static_cast<uint64_t>(int64_t{dx} * dx) + static_cast<uint64_t>(int64_t{dy} * dy);
  const TRoundedRoot r = RoundedRoot<W>(n);
  return {CutQuotient<W>(int64_t{dx} * amount, r), CutQuotient<W>(int64_t{dy} * amount, r)};
}

// The margin of every quick step (docs/fast-chase-lemmas.md, lemma 4): a double quotient q that
// lies within |Q| e of the exact quotient Q, where the rules' (or the lab's reference) quotient
// lies within |Q| e' of Q, cuts as both do when it lies farther than |q| kQuickStepMargin from
// every whole number and (e + e') / (1 - e) <= kQuickStepMargin. The designed step has
// e < 2^-51.1, the lab's step along a double direction e < 2^-50.9 and along a unit heading
// e < 2^-49.6 (lab/CutStep.h), each with e' < 2^-61.
inline constexpr double kQuickStepMargin = 0x1p-49;

// Whether q lies farther than |q| kQuickStepMargin from every whole number. False for a whole or
// nearly whole q, for |q| >= 2^51 (whose nearest whole number the sum below cannot find) and for
// a q that is not finite. The nearest whole number comes from adding and taking away 1.5 * 2^52,
// exact for |q| < 2^51.
inline bool ClearOfWhole(double q) {
  const double whole = (q + 0x1.8p52) - 0x1.8p52;
  return std::fabs(q - whole) > std::fabs(q) * kQuickStepMargin;
}

// The step in double alone, when double can be trusted with it: true with the step in `step`,
// or false where the step must be taken in whole numbers (step is then unspecified). The exact
// quotient Q = d * amount / sqrt(n) and the rules' rounded one (two roundings to 64 bits: within
// |Q| 2^-62.9 of Q) cut alike unless Q is within that of a whole number. In double the product
// and the sum of squares are rounded once each as they are converted, then the root and the
// division once each: the quotient q is within |Q| (2^-53 + 2^-54 + 2^-53 + 2^-53) < |Q| 2^-51.1
// of Q (the sum's error is halved by the root). If q is clear of whole numbers (ClearOfWhole),
// Q and the rules' quotient lie with it strictly between the same two whole numbers (0 among
// them), so all three cut to the same one. Otherwise (a quotient that is whole or nearly, as in
// 3-4-5 headings, or a flat heading) the answer is false. A zero dy gives a zero component. This
// is the one quick step of every exact chase: the rules' (ExactDogStep) and the fast chase's,
// whose repeat search also asks it where its steps are certain.
inline bool QuickDogStep(int32_t dx, int32_t dy, int32_t amount, TWholeStep& step) {
  const double ax = static_cast<double>(int64_t{dx} * amount);
  const double ay = static_cast<double>(int64_t{dy} * amount);
  const uint64_t n =
      static_cast<uint64_t>(int64_t{dx} * dx) + static_cast<uint64_t>(int64_t{dy} * dy);
  const double r = std::sqrt(static_cast<double>(n));
  const double qx = ax / r;
  const double qy = ay / r;
  if (ClearOfWhole(qx) && (dy == 0 || ClearOfWhole(qy))) {
    step = {static_cast<int64_t>(qx), dy == 0 ? 0 : static_cast<int64_t>(qy)};
    return true;
  }
  return false;
}

// The step (dx != 0), most often found in double (QuickDogStep), which is several times quicker
// and exactly the same, and otherwise in whole numbers.
template <typename W = TWide>
TWholeStep ExactDogStep(int32_t dx, int32_t dy, int32_t amount) {
  TWholeStep step;
  if (QuickDogStep(dx, dy, amount, step)) return step;
  return WholeNumberDogStep<W>(dx, dy, amount);
}

}  // namespace corvane
