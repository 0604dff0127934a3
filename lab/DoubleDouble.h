// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Numbers as the unevaluated sum of two doubles, Hi + Lo with |Lo| <= half a unit in Hi's last
// place: about 106 bits, from IEEE double operations alone, so the same on every target (the
// build keeps a * b + c two roundings, -ffp-contract=off, which the exact product below needs).
// For the lab's few sums that need more than double and must not depend on the type long double
// (whose format is x87's on amd64, binary128 on arm64 and s390x, a pair of doubles on ppc64el and
// double on armhf). Usable in constant expressions.

namespace corvane::lab {

struct TDoubleDouble {
  double Hi = 0;
  double Lo = 0;
};

namespace double_double {

// a + b exactly, as the rounded sum and its error (Knuth).
constexpr TDoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  const double err = (a - (s - bb)) + (b - bb);
  return {s, err};
}

// a * b exactly, by Dekker's split of each factor into halves of 26 bits (no fused multiply-add,
// which not every target has; no overflow for |a|, |b| below 2^995).
constexpr TDoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplit * a;
  const double aHi = ca - (ca - a);
  const double aLo = a - aHi;
  const double cb = kSplit * b;
  const double bHi = cb - (cb - b);
  const double bLo = b - bHi;
  const double err = ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo;
  return {p, err};
}

}  // namespace double_double

constexpr TDoubleDouble operator+(TDoubleDouble a, TDoubleDouble b) {
  const TDoubleDouble s = double_double::TwoSum(a.Hi, b.Hi);
  const TDoubleDouble t = double_double::TwoSum(a.Lo, b.Lo);
  TDoubleDouble r = double_double::TwoSum(s.Hi, s.Lo + t.Hi);
  r = double_double::TwoSum(r.Hi, r.Lo + t.Lo);
  return r;
}

constexpr TDoubleDouble operator-(TDoubleDouble a) {
  return {-a.Hi, -a.Lo};
}

constexpr TDoubleDouble operator-(TDoubleDouble a, TDoubleDouble b) {
  return a + -b;
}

constexpr TDoubleDouble operator*(TDoubleDouble a, TDoubleDouble b) {
  const TDoubleDouble p = double_double::TwoProduct(a.Hi, b.Hi);
  return double_double::TwoSum(p.Hi, p.Lo + (a.Hi * b.Lo + a.Lo * b.Hi));
}

// a / b by a double quotient and one correction by the exact remainder.
constexpr TDoubleDouble operator/(TDoubleDouble a, TDoubleDouble b) {
  const double q1 = a.Hi / b.Hi;
  const TDoubleDouble rest = a - b * TDoubleDouble{q1, 0};
  const double q2 = rest.Hi / b.Hi;
  const TDoubleDouble q = double_double::TwoSum(q1, q2);
  const TDoubleDouble rest2 = rest - b * TDoubleDouble{q2, 0};
  return q + TDoubleDouble{rest2.Hi / b.Hi, 0};
}

// The nearest double: Hi, the sum being normalised (|Lo| at most half a unit of Hi).
constexpr double ToDouble(TDoubleDouble a) {
  return a.Hi + a.Lo;
}

}  // namespace corvane::lab
