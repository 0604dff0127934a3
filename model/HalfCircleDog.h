// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "FastChase.h"

namespace corvane {

// A dog that runs at the rabbit at about the top speed, S = |amount| = 2^31 - 1 or 2^31 (dog speed
// 2^31 - 1 or -2^31), so that each step carries it about half the 32-bit circle, while the rabbit
// runs south at w = -v >= 1 pixels per step (v != -2^31): whether, from the end of step t, no step
// up to the last one that matters (Last, the rabbit's safe step or the step limit) can bring e
// (the dog's centre minus the rabbit's, wrapping; see FollowChase) near. A chase then ends by the
// rabbit's path alone.
//
// The chase takes rounds of two steps. At a near phase e = (a, -c), c >= 1 (the dog north of the
// rabbit). The first step of a round starts from d = (a, -b), b = c + w, rho1 = |d|, and lands on
// the rabbit's far side; the second comes back. Write eta = 2^-31, k1 = S / rho1 - 1 and, for
// the second step, d' = e' + (0, -w), rho2 = |d'|, k2 = S / rho2 - 1. A step off the vertical has
// each component of the sign opposite to d's and of magnitude cut(S |d_i| / rho) where the
// quotient in long double lies within |quotient| 2^-62.9 < eta of the exact one (DogStep), so the
// magnitude lies in (S |d_i| / rho - 1 - eta, S |d_i| / rho + eta]. On the vertical the step is
// +-S by a compare of the coordinates themselves, which may have wrapped: but +S and -S differ by
// 2S, that is by 2^32 - 2S in {0, 2} modulo 2^32, so the wrong way lands at most 2 pixels from
// the right one, and e stays on the vertical (a = 0) for good.
//
// The check's assumptions at step t: c >= 3, c >= M + 1 (M the largest distance that catches),
// |a| <= 10 c, and with n = Last - t, rhoMax = |a| + c + w + (n / 2 + 1)(2w + 3)
// <= S / 2.01 and S - rhoMax - w >= 6w. Each round below keeps every one of them but the first-step
// bound rho1 <= rhoMax, which the growth bound (4) keeps up to Last; so they hold at every round,
// and k1 >= K = S / rhoMax - 1 >= 1.01 throughout.
//
// (1) The far side. Off the vertical (a != 0), e' = (-sgn(a) p, q) with p in
// (|a| k1 - 1 - eta, |a| k1 + eta] and q in (b k1 - 1 - eta, b k1 + eta], no component wrapping
// (each is below S in magnitude); p >= 1, since |a| k1 >= 1.01, so the second step is off the
// vertical. On the vertical, p = 0 and q = S - b or 2^32 - S - b, within [b k1, b k1 + 2]. Either
// way |e'| >= S - rho1 - 1.42 >= S - rhoMax - 1.42, far beyond M: no far side is near. And
// Q = q - w > 0 (b k1 >= 1.01 b > w + 1 + eta, as b >= w + 3), so d' points south.
//
// (2) Back north. The second step gives e'' = (+-a'', -c'') with c'' in (Q k2 - 1 - eta, Q k2 + 2]
// and |a''| <= p k2 + eta (on the vertical c'' = S - Q or 2^32 - S - Q and a'' = 0); the step's X
// is at least p, as p k2 > eta (p >= 1 and k2 >= 1 / k1 > rho1 / S >= 2^-29, below), so a''
// keeps a's sign or is 0. Off the vertical: with alpha1 the angle of d from the vertical (tan
// alpha1 = |a| / b <= 10),
// |(p, Q)| is at most |(|a| k1, b k1 - w)| + 1.5 eta, whose square is
// (S - rho1 - w cos alpha1)^2 + (w sin alpha1)^2, so rho2 <= S - rho1 - x with
// x = w cos alpha1 - w^2 / (2 (S - rhoMax - w)) - 1.5 eta. As S - rhoMax - w >= 6w and cos alpha1
// >= 1 / sqrt(101), x >= 0, so rho2 < S and k2 >= rho1 / (S - rho1) = 1 / k1: k1 k2 >= 1. Then
//   c'' > (b k1 - w - 1 - eta) k2 - 1 - eta >= k1 k2 (b - (w + 1 + eta) / K) - (1 + eta)
//       >= c + D,  D = w (1 - 1 / K) - (1 + eta)(1 + 1 / K),
//   |a''| / c'' <= (|a| + 2 eta) / (c + D).
// With D > -1, c'' (a whole number) is at least c. On the vertical c'' = c + 2w + 2 (s2 - s1),
// s1, s2 in {0, 1} for the wrong ways, also at least c. So c never shrinks, every near phase has
// |e''| >= c'' >= c_t >= M + 1 and is not near, and the dog stays north.
//
// (3) The angle. With tan_r = |a_r| / c_r at round r and c_r >= c_t, (2) gives
// tan_{r+1} <= tan_r G + H with G = c_t / (c_t + D) when D < 0 (else 1) and H = 2 eta /
// (c_t + min(D, 0)), so after R rounds tan_R <= G^R (tan_t + R H). The check asks this to stay
// within 10 for every round up to Last, which (2) needs.
//
// (4) Growth. |d| <= |e| + w, and off the vertical |e''| <= S - rho2 + 1.5 eta with
// rho2 >= S - rho1 - w - 2 - 2 eta, so |e''| <= |e| + 2w + 3; on the vertical c'' <= c + 2w + 2.
// So every first step up to Last has rho1 <= rhoMax.
//
// No e up to Last is near, so no step catches, and the rabbit's path decides the end.
//
// (5) A faster rabbit, whose rho1 comes past S / 2 so that the far side is the shorter: then K < 1
// and D above fails, but at small angles tighter bounds hold. Take (1) and (4) (all but p >= 1,
// which needs K >= 1.01), c >= 3, c >= M + 1, rhoMax < S, Y = S - rho1 >= S - rhoMax and a bound
// tan alpha <= tau for every round, checked below. Then with x as in (2) (x >= 0 needs
// w / sqrt(1 + tau^2) >= E1 = w^2 tau^2 / (2 (1 + tau^2)(S - rhoMax - w)) + 1.5 eta),
// k2 >= (rho1 + x) / (Y - x), and as b k1 = Y cos alpha1,
//   c'' > (Y cos alpha1 - w - 1 - eta) k2 - 1 - eta
//       >= c + w + x cos alpha1 - g (w sin^2 alpha1 + E1 cos alpha1 + 1 + eta) - 1 - eta
//       >= c + D2,
//   D2 = w + w / (1 + tau^2) - E1 - 1 - eta - gMax (w tau^2 / (1 + tau^2) + E1 + 1 + eta),
// with g = (rho1 + x) / (Y - x) <= gMax = (rhoMax + w) / (S - rhoMax - w). (Q > 0 needs
// (S - rhoMax) / sqrt(1 + tau^2) > w + 1 + eta.) A first step on the vertical, or a far side on it
// (p = 0, where c'' >= S - Q >= b + w - eta), puts the dog on the vertical for good, with c'' >= c.
// For the angle, |V - E| >= |V| - E . V / |V| gives rho2 >= Y - xUp, xUp = (1 + eta) sin alpha1 +
// (w + 1 + eta) cos alpha1 <= XUp = w + 1.4143, so k1 k2 <= (1 + XUp / rho1) Y / (Y - XUp); and as
// c < rho1, with D2 >= XUp,
//   tan'' <= tan (rho1 + XUp) / (rho1 + D2) Y / (Y - XUp) + H <= tan Y / (Y - XUp) + H,
// H = eta (k2 + 1) / c_t with k2 <= (rhoMax + w + 3) / (S - rhoMax - w - 3) by (4)'s bound on
// rho2. Round r has Y_r - XUp >= A0 - r (2w + 3) with A0 = S - (|a| + c) - w - XUp, so over R
// rounds the product of Y / (Y - XUp) is at most exp(XUp / (2w + 3) ln(A0 / (A0 - R (2w + 3)))),
// the sum of an increasing function bounded by its integral; tan_R <= (tan_t + R H) times that,
// which the check takes for tau.
class THalfCircleRule {
 public:
  THalfCircleRule() = default;
  THalfCircleRule(int32_t amount, int32_t v, const TCatchReach& reach, int64_t last)
      : Applies(v < 0 && v != std::numeric_limits<int32_t>::min() &&
                (amount == std::numeric_limits<int32_t>::min() ||
                 amount == -std::numeric_limits<int32_t>::max()) &&
                !reach.Always && reach.MostSquare >= 0),
        Speed(-int64_t{amount}),
        Flight(-int64_t{v}),
        Most(reach.Most),
        Last(last) {}

  bool On() const { return Applies; }

  // For e at the end of `step` with e.Y < 0.
  bool NeverNearAfter(TPoint e, int64_t step) const {
    const int64_t c = -int64_t{e.Y};
    const int64_t a = e.X < 0 ? -int64_t{e.X} : int64_t{e.X};
    const int64_t w = Flight;
    const int64_t s = Speed;
    if (c < 3 || c <= Most || a > 10 * c) return false;
    const int64_t left = Last - step;
    // left < 2^31 and 2w + 3 <= 2^32 + 1: no overflow.
    const int64_t rounds = left / 2 + 1;
    const int64_t rhoMax = a + c + w + rounds * (2 * w + 3);
    if (rhoMax > s || 201 * rhoMax > 100 * s || s - rhoMax - w < 6 * w) return false;
    if (s - rhoMax - 2 <= int64_t{Most} + 1) return false;
    // The margins below (1e-9 on D, 1e-6 on the bound) cover the long double's own roundings.
    constexpr long double kEta = 0x1p-31L;
    const long double k = static_cast<long double>(s) / static_cast<long double>(rhoMax) - 1;
    const long double wl = static_cast<long double>(w);
    const long double d = wl * (1 - 1 / k) - (1 + kEta) * (1 + 1 / k) - 1e-9L;
    if (d <= -0.99L) return false;
    const long double cl = static_cast<long double>(c);
    const auto roundsL = static_cast<long double>(rounds);
    const long double shrink = d < 0 ? d : 0;
    const long double growth = d < 0 ? roundsL * std::log1p(-d / (cl + d)) : 0;
    const long double h = 2 * kEta / (cl + shrink);
    const long double tangent = static_cast<long double>(a) / cl;
    return (tangent + roundsL * h) * std::exp(growth) * (1 + 1e-6L) <= 10;
  }

  // The same by (5), for e at the end of `step` with e.Y < 0.
  bool NeverNearAtSmallAngles(TPoint e, int64_t step) const {
    const int64_t c = -int64_t{e.Y};
    const int64_t a = e.X < 0 ? -int64_t{e.X} : int64_t{e.X};
    const int64_t w = Flight;
    const int64_t s = Speed;
    if (c < 3 || c <= Most) return false;
    const int64_t rounds = (Last - step) / 2 + 1;
    const int64_t rhoMax = a + c + w + rounds * (2 * w + 3);
    if (rhoMax >= s || s - rhoMax - 2 <= int64_t{Most} + 1 || s - rhoMax <= 2 * w + 4) {
      return false;
    }
    // The margins below (1e-6 on tau, 1e-9 of w on D2) cover the long double's own roundings.
    constexpr long double kEta = 0x1p-31L;
    const long double wl = static_cast<long double>(w);
    const long double sl = static_cast<long double>(s);
    const long double upX = wl + 1.4143L;
    const long double a0 = sl - static_cast<long double>(a + c) - wl - upX;
    const long double aR = sl - static_cast<long double>(rhoMax) - upX;
    const long double room = sl - static_cast<long double>(rhoMax) - wl;
    const long double gMax = (static_cast<long double>(rhoMax) + wl) / room;
    const long double cl = static_cast<long double>(c);
    const long double h =
        kEta * ((static_cast<long double>(rhoMax) + wl + 3) / (room - 3) + 1) / cl;
    const long double turn = upX / (2 * wl + 3) * std::log(a0 / aR);
    const long double tau =
        (static_cast<long double>(a) / cl + static_cast<long double>(rounds) * h) * std::exp(turn) *
        (1 + 1e-6L);
    if (tau > 0.5L) return false;
    const long double tau2 = tau * tau;
    const long double cosMin = 1 / std::sqrt(1 + tau2);
    const long double e1 = wl * wl * tau2 / (2 * (1 + tau2) * room) + 1.5L * kEta;
    if (wl * cosMin < e1 * (1 + 1e-9L)) return false;
    if ((sl - static_cast<long double>(rhoMax)) * cosMin <= wl + 2) return false;
    const long double d2 = wl + wl / (1 + tau2) - e1 - 1 - kEta -
                           gMax * (wl * tau2 / (1 + tau2) + e1 + 1 + kEta) - 1e-9L * wl;
    return d2 >= upX;
  }

 private:
  bool Applies = false;
  int64_t Speed = 0;   // S
  int64_t Flight = 0;  // w
  int64_t Most = -1;   // M
  int64_t Last = 0;
};

}  // namespace corvane
