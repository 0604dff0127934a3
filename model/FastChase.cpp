// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FastChase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ExtendedCut.h"
#include "HalfCircleDog.h"
#include "WrappingInt.h"

namespace corvane {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The designed field's constants as ChaseStep and the end tests read them: the rabbit's centre
// is (kRabbitCentreX, Top + kRabbitHalfHeight), and only its Top ever changes.
constexpr int32_t kRabbitCentreX = WrapAdd(kDesignedRabbit.Left, kDesignedRabbit.Width / 2);
constexpr int32_t kRabbitHalfHeight = kDesignedRabbit.Height / 2;
constexpr int32_t kHeightGap = WrapSub(kDesignedRabbit.Height, kDesignedHole.Height);

TShapeBounds RabbitAt(int32_t top) {
  TShapeBounds rabbit = kDesignedRabbit;
  rabbit.Top = top;
  return rabbit;
}

bool RabbitSafe(int32_t top) {
  return SafeTest(RabbitAt(top), kDesignedHole, kHeightGap);
}

int64_t Abs64(int32_t x) {
  return x < 0 ? -int64_t{x} : int64_t{x};
}

// |x| for the sums of a few steps, each within 2^31 of 0.
int64_t Abs64Wide(int64_t x) {
  return x < 0 ? -x : x;
}

// The catch test on the squared distance s = dx^2 + dy^2 of the dog's and the rabbit's centres.
// CatchTest compares the rounded distance with a bound, "<" or "<=", so it holds for every
// distance up to some largest M and for none above. For whole s >= 0 and M >= 0,
// round(sqrt(s)) <= M exactly when sqrt(s) < M + 1/2 (a root of a whole number is never a half),
// that is s < M^2 + M + 1/4, that is s <= M^2 + M: the test needs no root at all. A distance that
// RoundedDistance saturates at 2^31 - 1 catches only when every distance does.
TCatchReach CatchReach(const TChaseSettings& s) {
  const auto catches = [&s](int32_t distance) {
    return CatchTest(distance, s.Hungry, s.RabbitSpeed, s.DogSpeed, kDesignedDog.Width,
                     kDesignedRabbit.Width);
  };
  if (catches(kInt32Max)) return {true, -1, kInt32Max};
  if (!catches(0)) return {false, -1, -1};
  int32_t most = 0;  // catches(most) and !catches(kInt32Max): the bound lies between
  int32_t least = kInt32Max;
  while (least - most > 1) {
    const int32_t middle = most + (least - most) / 2;
    (catches(middle) ? most : least) = middle;
  }
  return {false, int64_t{most} * most + most, most};
}

// The end of a chase at step `now` that provably no catch ends: the rabbit's top alone decides.
// SafeTest holds when int32(Top + c) < kHeightGap with c = Rabbit.Left - (Hole.Left + Hole.Top),
// wrapping; with u = (Top + c) - INT32_MIN as an unsigned 32-bit number that is u < kSafeSpan.
// Each step takes v from Top and so from u, modulo 2^32. kSafeSpan exceeds 2^31 >= |v|, so u never
// jumps over the safe span: moving down (v > 0) it enters at the first step that takes it below
// kSafeSpan, moving up (v < 0) at the first that takes it past 2^32, and it is unsafe until then.
// A rabbit that does not move (v = 0), unsafe now, is never safe.
constexpr int64_t kSafeSpan = int64_t{kHeightGap} - kInt32Min;
static_assert(kHeightGap > 0, "the safe span must be wider than any step of the rabbit");

TChaseVerdict EndByTheRabbit(int32_t top, int32_t v, int32_t now, int32_t maxSteps) {
  const uint32_t c = static_cast<uint32_t>(
      WrapSub(kDesignedRabbit.Left, WrapAdd(kDesignedHole.Left, kDesignedHole.Top)));
  const int64_t u = (static_cast<uint32_t>(top) + c) ^ 0x80000000u;
  int64_t steps = 0;
  if (v > 0) {
    steps = (u - kSafeSpan) / v + 1;
  } else if (v < 0) {
    steps = ((int64_t{1} << 32) - u + Abs64(v) - 1) / Abs64(v);
  }
  if (v != 0 && now + steps <= maxSteps) {
    return {ChaseOutcome(false, false, false), static_cast<int32_t>(now + steps)};
  }
  return {std::nullopt, maxSteps};
}

// The last step that matters for a chase whose rabbit's path alone would end it at rabbitEnd:
// the rabbit's safe step, or maxSteps.
int64_t LastStep(const TChaseVerdict& rabbitEnd, int32_t maxSteps) {
  return rabbitEnd.Outcome ? rabbitEnd.Steps : maxSteps;
}

// The Y of the rabbit's centre at step `step` as it runs south at |v| from its start, unwrapped:
// the highest it reaches up to then.
int64_t RabbitCentreYAt(int32_t v, int64_t step) {
  return int64_t{kDesignedRabbit.Top} + kRabbitHalfHeight + Abs64(v) * step;
}

// The cut toward zero of a quotient, |x| <= 2^31: one instruction with SSE3, and otherwise the
// rounding-mode-free cut, which beats the cast's two switches of the x87 rounding mode.
template <bool kSse3>
__attribute__((always_inline)) inline int64_t Cut(long double x) {
  if constexpr (kSse3) {
    return static_cast<int64_t>(x);
  } else {
    return CutTowardZero(x);
  }
}

// The dog's step off the vertical (dx != 0), as AdvanceSegmentEnd takes it: each component
// cut(d * amount / r) in long double, r the rounded root of dx^2 + dy^2.
//
// Most steps are found in double instead, which is several times quicker than the x87 root and
// divisions, and exactly the same. In long double every input is exact (|d| * amount < 2^62 and
// dx^2 + dy^2 < 2^63 need at most 64 bits), so its quotient differs from the exact
// Q = d * amount / sqrt(dx^2 + dy^2) by two roundings only, less than |Q| 2^-62.9. In double the
// product and the sum of squares are rounded once each as they are converted, then the root and
// the division once each: the quotient is within |Q| (2^-53 + 2^-54 + 2^-53 + 2^-53) < |Q| 2^-51.1
// of Q (the sum's error is halved by the root). If the double quotient q lies farther than
// |q| 2^-49 from every whole number, Q and the long double quotient lie with it strictly between
// the same two whole numbers (0 among them), so all three cut to the same one. Otherwise (a
// quotient that is whole or nearly, as in 3-4-5 headings) the step is taken in long double. A
// zero dy gives a zero step in both formats. QuickDogStep is the step in double, and whether its
// quotients were that clear of whole numbers.
__attribute__((always_inline)) inline bool QuickDogStep(int32_t dx, int32_t dy, int32_t amount,
                                                        int64_t& stepX, int64_t& stepY) {
  const double ax = static_cast<double>(int64_t{dx} * amount);
  const double ay = static_cast<double>(int64_t{dy} * amount);
  const uint64_t square =
      static_cast<uint64_t>(int64_t{dx} * dx) + static_cast<uint64_t>(int64_t{dy} * dy);
  const double r = std::sqrt(static_cast<double>(square));
  const double qx = ax / r;
  const double qy = ay / r;
  // Whole numbers are found by adding and taking away 1.5 * 2^52, exact for |q| <= 2^31.
  const auto clear = [](double q) {
    const double whole = (q + 0x1.8p52) - 0x1.8p52;
    return std::fabs(q - whole) > std::fabs(q) * 0x1p-49;
  };
  if (clear(qx) && (dy == 0 || clear(qy))) {
    stepX = static_cast<int64_t>(qx);
    stepY = dy == 0 ? 0 : static_cast<int64_t>(qy);
    return true;
  }
  return false;
}

template <bool kSse3>
__attribute__((always_inline)) inline void DogStep(int32_t dx, int32_t dy, int32_t amount,
                                                   int64_t& stepX, int64_t& stepY) {
  if (QuickDogStep(dx, dy, amount, stepX, stepY)) return;
  const long double ldx = dx;
  const long double ldy = dy;
  const long double amountL = amount;
  const long double root = std::sqrt(ldx * ldx + ldy * ldy);
  stepX = Cut<kSse3>(ldx * amountL / root);
  stepY = Cut<kSse3>(ldy * amountL / root);
}

// For a dog running away (amount > 0) from a rabbit running south (v < 0), while neither's
// coordinates can wrap (so e is their own difference and the vertical step goes straight away):
// whether |e.Y| grows at every step from now on, so that a catch reach e.Y^2 already passes stays
// passed.
//
// A dog north of the rabbit (e.Y < 0): d.Y = e.Y + v < e.Y, and the step's Y has the sign of d.Y,
// so e.Y falls by at least |v| at every step.
//
// A dog south of it (e.Y > 0), which the rabbit runs toward: with D = e.Y + v (d.Y at the next
// step), if amount |e.X| < D the step's X component cuts to 0 (its quotient is at most
// 1 - 1/D, far from 1 for the roundings), so e.X stays; and if
// amount^2 D^2 >= (|v| + 2)^2 (e.X^2 + D^2) the Y component's quotient is at least |v| + 2 and
// cuts to at least |v| + 1, so e.Y and D grow by at least 1. Both conditions only get easier as D
// grows with e.X fixed, so they hold at every later step too.
bool RunsClearAlong(TPoint e, int32_t v, int32_t amount) {
  if (e.Y < 0) return true;
  const int64_t d = int64_t{e.Y} + v;
  if (d < 1 || amount * Abs64(e.X) >= d) return false;
  using Wide = unsigned __int128;
  const Wide slower = static_cast<Wide>(Abs64(v) + 2) * static_cast<Wide>(Abs64(v) + 2);
  const Wide across = static_cast<Wide>(Abs64(e.X)) * static_cast<Wide>(Abs64(e.X));
  const Wide along = static_cast<Wide>(d) * static_cast<Wide>(d);
  return static_cast<Wide>(amount) * static_cast<Wide>(amount) * along >= slower * (across + along);
}

// Chaining through the map's own starts (TChainBoard), for a rabbit running south (v < 0,
// v != -2^31) from a dog running at it faster than it runs (amount < 0, |amount| > |v|), when
// some distance catches and not every one. Then neither the repeat rule nor the escape and flight
// stops apply, so a chase ends only by its end tests, the e-cycle rule or a chain. Let H be the
// last step that matters, the same for every start: the rabbit's safe step or maxSteps, whichever
// comes first.
//
// (1) Plain steps. While the rabbit's centre has not wrapped, its Y at step t is
// ry(t) = ry(0) + |v| t, rising. If ry(H) is still within the 32-bit range, a vertical step with
// |dy| <= P = INT32_MAX - ry(H) compares dog.Y < ry as dy < 0 does, at every step t <= H:
// dog.Y = ry + dy does not wrap, as ry(0) - P > INT32_MIN too. Otherwise P = -1 and no vertical
// step is plain. Off the vertical e's next value is a function of e; so is it after a plain
// vertical step. So as long as its vertical steps are plain, a chase's e_1, e_2, ... follow from
// e_0 alone, whatever step the sequence starts at.
//
// (2) A start's record, once its chase is done: its first step c at which e_c is near, or "never
// near" when none of e_1 .. e_H is, valid when all its vertical steps up to there were plain
// (unusable otherwise). Its chase goes on until an end test holds, so it reaches H or a catch
// (near at or before it); or the e-cycle rule stops it, which proves no later e near; or it
// chains, and the start it chains to tells the rest, shifted by the step it chained at.
//
// (3) A chase A whose e_k, k >= 1, is the initial e of a start B with a usable record: by (1)
// e_{k+j}(A) = e_j(B) for every j up to B's first near step, or up to H - k, since A's vertical
// steps are then B's, plain at every step up to H. A far e never catches. So when B is never
// near, or its first near step c puts k + c past the rabbit's end (safe first, or past maxSteps),
// no step of A catches before the rabbit's path ends it (EndByTheRabbit). Otherwise A's first
// near e is at f = k + c, and it catches if the coordinates' own difference is e, which holds
// when the rabbit's centre at f lies M or more from either end of the 32-bit range: a near e
// has |e.X|, |e.Y| <= M (M^2 + M < (M + 1)^2). Where that cannot be told, A is followed on.
//
// (4) A's own record: its own first near step if it had one (a near e that did not catch), else
// f, or never near when B is or f > maxSteps >= H; usable when A's own vertical steps were plain.
//
// Every record states a fact of its start's whole run, so a chase that chains gets its whole
// run's verdict whichever records happen to be published when it looks: the map does not depend
// on the threads' timing.
struct TChainRule {
  bool On = false;
  int64_t PlainDy = -1;  // P in (2): the largest |dy| of a plain vertical step
  int32_t Most = -1;     // M in (3)
  int32_t StartTop = 0;  // the rabbit's top at the start
  int32_t Speed = 0;     // v

  TChainRule() = default;
  // last: H, the last step that matters.
  TChainRule(const TChaseSettings& s, const TCatchReach& reach, int64_t last) {
    const int32_t amount = WrapNeg(s.DogSpeed);
    const int32_t v = s.RabbitSpeed;
    On = v < 0 && v != kInt32Min && amount < 0 && Abs64(amount) > Abs64(v) && !reach.Always &&
         reach.MostSquare >= 0;
    Most = reach.Most;
    StartTop = kDesignedRabbit.Top;
    Speed = v;
    const int64_t highest = RabbitCentreYAt(v, last);
    if (highest <= kInt32Max) PlainDy = kInt32Max - highest;
  }

  // Whether a near e at step f is the coordinates' own difference, f >= 1.
  bool CatchesPlainly(int64_t f) const {
    const auto moved =
        static_cast<uint32_t>(static_cast<uint64_t>(int64_t{Speed}) * static_cast<uint64_t>(f));
    const int32_t ry = WrapAdd(WrapSub(StartTop, static_cast<int32_t>(moved)), kRabbitHalfHeight);
    return int64_t{ry} + Most <= kInt32Max && int64_t{ry} - Most >= kInt32Min &&
           int64_t{kRabbitCentreX} + Most <= kInt32Max;
  }
};

// A dog on the rabbit's column, running at a rabbit that runs south more slowly (amount = -S < 0,
// v = -u < 0, u < S): once e.X = 0 every later step is vertical (d.X = e.X), so e.X stays 0, and
// while the coordinates do not wrap the step goes straight at the rabbit: with p = e.Y and
// dy = p - u, p' = dy + S if dy < 0 (the dog above the rabbit), else dy - S. For p in [-S, S)
// that is p' = p + (S - u) brought into [-S, S) modulo 2S: a rotation of the circle of 2S pixels,
// so the p of each later step is known without taking the steps. Over two steps p falls by 2u
// modulo 2S, so the odd and the even steps each run down through the near window
// (|p| <= M, as p^2 <= M^2 + M exactly then) once a lap, and the first step of each that lands in
// it is found a lap at a time. The coordinates do not wrap while the rabbit's centre, at most
// ry(H) up to the last step that matters, stays S + u clear of INT32_MAX (and so of INT32_MIN
// below its start): the dog lies within S of it, and each dy within S + u, within the chain's
// plain vertical steps too. A near p is then a catch, and none before the rabbit's end leaves it
// to the rabbit's path.
struct TColumnRule {
  bool On = false;
  int64_t Leap = 0;    // S
  int64_t Flight = 0;  // u
  int64_t Most = 0;    // M

  TColumnRule() = default;
  // last: H, the last step that matters.
  TColumnRule(const TChaseSettings& s, const TCatchReach& reach, int64_t last) {
    const int32_t amount = WrapNeg(s.DogSpeed);
    const int32_t v = s.RabbitSpeed;
    Leap = Abs64(amount);
    Flight = Abs64(v);
    Most = reach.Most;
    On = v < 0 && v != kInt32Min && amount < 0 && amount != kInt32Min && Leap > Flight &&
         !reach.Always && reach.MostSquare >= 0 &&
         RabbitCentreYAt(v, last) + Leap + Flight <= kInt32Max;
  }

  // The first n in [1, steps] at which p_n is near, for p_0 = p in [-S, S); 0 when there is none.
  int64_t FirstNear(int64_t p, int64_t steps) const {
    const int64_t m = 2 * Leap;
    const int64_t low = std::max<int64_t>(0, Leap - Most);  // the window, shifted by S
    const int64_t high = std::min<int64_t>(m - 1, Leap + Most);
    const int64_t x0 = p + Leap;
    const int64_t x1 = (x0 + Leap - Flight) % m;
    const int64_t x2 = ((x0 - 2 * Flight) % m + m) % m;
    int64_t first = 0;
    const int64_t odd = FirstInWindow(x1, 2 * Flight, m, low, high, (steps - 1) / 2);
    if (steps >= 1 && odd >= 0) first = 1 + 2 * odd;
    const int64_t even =
        steps >= 2 ? FirstInWindow(x2, 2 * Flight, m, low, high, (steps - 2) / 2) : -1;
    if (even >= 0 && (first == 0 || 2 + 2 * even < first)) first = 2 + 2 * even;
    return first;
  }

  // The first k in [0, most] with (x - fall k) modulo m in [low, high], or -1; x - fall k runs down
  // through the window's copies [low + j m, high + j m], j = 0, -1, ..., one lap each. With
  // fall < 2^32, m <= 2^32 and most < 2^30 every figure stays below 2^63.
  static int64_t FirstInWindow(int64_t x, int64_t fall, int64_t m, int64_t low, int64_t high,
                               int64_t most) {
    for (int64_t lap = x >= low ? 0 : -1;; --lap) {
      const int64_t above = x - (high + lap * m);  // fall k must reach this
      const int64_t k = above <= 0 ? 0 : (above + fall - 1) / fall;
      if (k > most) return -1;
      if (x - fall * k >= low + lap * m) return k;
    }
  }
};

// A dog that bounces past a rabbit running south (v < 0, v != -2^31, w = |v| >= 3), far faster
// than it (amount = -S < 0), once it is north of the rabbit and nearer to the vertical than to
// the horizontal: from then on it jumps over the rabbit to the far side and back at every step,
// and its distance from the rabbit when north of it never shrinks, so while the rabbit's flight
// keeps that distance small against S, no step comes near.
//
// Let e = (X, -y), y > 0, x = |X| <= y, a = |e| at the end of a step k (a "north" step). The step
// after moves the dog along d = e - (0, w) by the cut of S d / r, r = |d|: each component of the
// step is within [q - 1.001, q + 0.001] of q = S |d_i| / r, the long double quotient erring far
// less than 0.001 for |q| <= 2^31, and points against d_i. Let rho1 = |d| and F1 = S / rho1 - 1.
// Then rho1^2 = a^2 + 2 w y + w^2 >= (a + w / sqrt 2)^2 (y >= a / sqrt 2), rho1 <= a + w, and
// with rho1 <= 0.45 S (so F1 >= 1.22) the dog lands south of the rabbit: e' = -d F1 + err, each
// |err_i| <= 1.001, e'.Y in [(y + w) F1 - 1.001, (y + w) F1 + 0.001] >= 1.2 y, |e'.X| <= x F1
// + 1.001, and L = |e'| in [S - rho1 - 1.416, S - rho1 + 1.416]. The next step moves it along d' =
// e' - (0, w), rho2 = |d'|, rho2^2 = L^2 - 2 w e'.Y + w^2 <= L^2, F2 = S / rho2 - 1; it lands at
// e'' = -d' F2 + err' with a'' = |e''| in [S - rho2 - 1.416, S - rho2 + 1.416].
// - a'' >= a: with U = S - rho1 and c = (y + w) / rho1 >= 1 / sqrt 2 (x <= y),
//   rho2^2 <= (U + 1.416)^2 - 2 w (c U - 1.001) + w^2, and S - a - 1.416 >= U + D with
//   D = w / sqrt 2 - 1.416 > 0; (U + D)^2 exceeds that bound when
//   U (2.828 w - 5.664) >= w^2 + 2.002 w + 2.006, and then rho2 <= S - a - 1.416.
// - a'' <= S - (L - w) + 1.416 <= a + 2 w + 3.
// - The dog is north again and still nearer the vertical: x'' <= (x F1 + 1.001) F2 + 1.001 and
//   y'' >= ((y + w) F1 - 1.001 - w) F2 - 1.001, so x'' <= y'' when F2 (w (F1 - 1) - 2.002)
//   >= 2.002. F2 (F1 - 1) >= (rho1 - 1.416) / rho1 * (S - 2 rho1) / (S - rho1 + 1.416), the first
//   factor rising with rho1 and the second falling, and F2 <= S / (S - rho1 - 1.416 - w) - 1.
// - Neither step is near: a >= A >= 1.2 (M + 2) exceeds every near distance (below M + 1), and
//   so does |e'| >= e'.Y >= 1.2 y >= 0.84 a.
// So by induction every later north step has a in [A, B] with A = a (less a rounding margin) and
// B = a + (steps left + 2)(w + 2), as long as every condition above holds over rho1 in
// [A, B + w]: checked once, with those bounds, at step k. On the vertical (X = 0) the step is
// (0, +-S), as the cut gives, provided the coordinates' comparison goes as dy's sign: north of the
// rabbit dy >= -(B + w) > -S, south of it dy <= S, so ry(H) + S <= INT32_MAX suffices. No
// component comes near 2^31, so e is the coordinates' own difference throughout. Then no step up
// to H catches, and the rabbit's path ends the chase. Every vertical step has |dy| <= S <= P, so
// such a chase's chain record (never near) holds as well.
//
// Past 0.45 S the bouncing goes on, but the margins above give out; there the fold takes over.
// Let r = |e| at the end of any step with M + 1 + w <= r <= S - w (M + 1 is never near). The
// next step moves the rabbit by w, so |d| is within w of r, and moves the dog by S toward it,
// landing on the far side: on the vertical exactly, e' = d (1 - S / |d|); off it the cut step
// falls short of S d / |d| by less than 1.001 on each axis, so |e'| is within 1.416 of S - |d|.
// So r' lies within c = w + 1.416 of S - r: the distance folds about S / 2, and after j steps it
// lies within j c of r (j even) or of S - r (j odd). If min(r, S - r) >= K c + w + M + 1, none
// of the next K steps comes near, and every |d| stays within (0, S) as the fold needs.
// Joined to the bouncing: the bouncing holds while the north distance a is at most T (the
// largest for which the conditions hold from the least allowed rho1 up to T + w, found once for
// the settings; T + w < 0.45 S keeps T <= (S - 2 w - 3) / 2). As a grows by at most 2 w + 3 a
// pair of steps, the first north step past T comes at least 2 (T - a) / (2 w + 3) steps on,
// with a in (T, T + 2 w + 3], so min(a, S - a) >= T there, and the fold from it suffices when
// T >= K c + w + M + 1 for the K steps then left.
struct TOvershootRule {
  bool On = false;
  int64_t Last = 0;  // H
  long double Speed = 0;
  long double Flight = 0;
  long double Most = 0;
  long double Cap = -1;  // T, or -1 when the bouncing holds nowhere
  // The fold's figures in double: S, w, c = w + 1.416, w + M + 1, Floor(), T, and the most steps
  // the fold can cover from T.
  double SpeedD = 0;
  double FlightD = 0;
  double Fold = 0;
  double Beyond = 0;
  double FloorD = 0;
  double CapD = -1;
  double FoldSteps = 0;

  TOvershootRule() = default;
  // last: H, the last step that matters.
  TOvershootRule(const TChaseSettings& s, const TCatchReach& reach, int64_t last, long double cap) {
    const int32_t amount = WrapNeg(s.DogSpeed);
    const int32_t v = s.RabbitSpeed;
    Last = last;
    On = v < 0 && v != kInt32Min && Abs64(v) >= 3 && amount < 0 && !reach.Always &&
         reach.MostSquare >= 0 && RabbitCentreYAt(v, Last) + Abs64(amount) <= kInt32Max;
    Speed = static_cast<long double>(Abs64(amount));
    Flight = static_cast<long double>(Abs64(v));
    Most = reach.Most;
    Cap = cap;
    SpeedD = static_cast<double>(Speed);
    FlightD = static_cast<double>(Flight);
    Fold = FlightD + 1.416;
    Beyond = FlightD + reach.Most + 1;
    FloorD = static_cast<double>(Floor());
    CapD = static_cast<double>(Cap);
    FoldSteps = std::max(0.0, (CapD - Beyond) / Fold);
  }

  // The least rho1 the bouncing allows.
  long double Floor() const { return std::max(1.2L * (Most + 2), 100.0L); }

  // Whether the conditions of the bouncing hold for every rho1 in [rhoMin, rhoMax].
  bool Bounces(long double rhoMin, long double rhoMax) const {
    const long double w = Flight;
    const long double S = Speed;
    if (rhoMin < Floor() || rhoMax > 0.45L * S) return false;
    // The margins (2.01 for 2.002, 1.001 on the right) cover the long double's own roundings.
    const long double u = S - rhoMax;
    if (u * (2.828L * w - 5.664L) < 1.001L * (w * w + 2.002L * w + 2.006L)) return false;
    const long double rising = (rhoMin - 1.416L) / rhoMin;
    const long double falling = (S - 2 * rhoMax) / (S - rhoMax + 1.416L);
    const long double f2Most = S / (S - rhoMax - 1.416L - w) - 1;
    return w * rising * falling - 2.002L * f2Most >= 2.01L;
  }

  // Whether no step after `step` can come near, for a dog at e north of the rabbit, |e.X| <= -e.Y.
  // The fold's bounds are on a = |e|, compared as squares in double (their margins of 1 in a far
  // exceed its roundings), so that most steps need no root.
  bool NeverNearAfter(TPoint e, int32_t step) const {
    const double left = static_cast<double>(Last - step);
    const double square =
        static_cast<double>(int64_t{e.X} * e.X) + static_cast<double>(int64_t{e.Y} * e.Y);
    const auto within = [square](double low, double high) {
      return low <= high && low * low <= square && square <= high * high;
    };
    // The fold from now: a - 1 and S - a - 1 at least K c + w + M + 1 with K the steps left.
    const double foldNow = left * Fold + Beyond + 1;
    if (within(foldNow, SpeedD - foldNow)) return true;
    // The bouncing up to T, then the fold: with a + 1 <= T and a - 1 >= Floor(), the fold needs
    // K = left - 2 (T - a - 1) / (2 w + 3) <= (T - w - M - 1) / c, or K <= 0.
    if (Cap >= 0 &&
        within(FloorD + 1, CapD - 1 - std::max(0.0, left - FoldSteps) * (FlightD + 1.5))) {
      return true;
    }
    const long double grow = (static_cast<long double>(left) + 2) * (Flight + 2);
    if (grow + Flight + 2 > 0.45L * Speed) return false;
    const long double a =
        std::sqrt(static_cast<long double>(e.X) * e.X + static_cast<long double>(e.Y) * e.Y);
    return Bounces(a - 1, a + 1 + grow + Flight);
  }

  // T for these settings: the largest north distance up to which Bounces holds from Floor().
  static long double FindCap(const TChaseSettings& s, const TCatchReach& reach) {
    const TOvershootRule rule(s, reach, 0, -1);
    if (!rule.On) return -1;
    const long double w = rule.Flight;
    long double low = rule.Floor();
    long double high = 0.45L * rule.Speed - w - 1;
    if (high < low || !rule.Bounces(rule.Floor(), low + w + 1)) return -1;
    for (int i = 0; i != 64 && high - low > 1; ++i) {
      const long double middle = (low + high) / 2;
      (rule.Bounces(rule.Floor(), middle + w + 1) ? low : high) = middle;
    }
    return low;
  }
};

// A dog that goes round a standing rabbit with the same few steps again and again, shifted a
// little each time, as one does across the far side of the 32-bit range (where the components of
// e pass the range and the steps nearly cancel), or straight away from it: how many rounds of p
// steps more it provably takes the same way, 0 when fewer than kLeastRounds.
//
// With v = 0 the step from e is a function of e alone (off the vertical). Let e_0 .. e_{p-1} be
// the e after steps t - p .. t - 1 and s_0 .. s_{p-1} the steps taken from them, delta their sum,
// so that e after step t is e_0 + delta (modulo 2^32). Say for some n the points e_i + j delta,
// j from 0 to n, all lie within the 32-bit range in one open quadrant for each i (e_i's) and
// step(e_i + j delta) = s_i. Then by induction e after step t - p + i + j p is e_i + j delta for
// j up to n: it is congruent to that sum, which lies in the range, so it is the wrapped value.
//
// The steps need checking at the two ends only. Along a segment that misses 0 the polar angle is
// monotonic (the cross product of the point with the segment's direction is fixed), and within
// one open quadrant so are cos and sin, so each exact quotient Q = d_i * amount / r is. If at both
// ends the double quotients are clear of whole numbers (QuickDogStep) and cut to the same step,
// both exact ends lie strictly between the same two whole numbers, so every Q between does, no
// nearer to them than the nearer end, and far beyond the long double's two roundings: every step
// between is the same, whichever way DogStep takes it.
//
// The end tests of those states all fail. None is near: near needs |e_X| and |e_Y| <= M (M^2 + M <
// (M + 1)^2), and one of them exceeds M at both ends, on one side of 0, so all along. The rabbit
// stands where it was unsafe. And the repeat rule reads the last two steps alone: a state equals
// the one before when the step is 0 modulo 2^32, and the one two before when the last two steps
// sum to 0. Every two steps in a row of these rounds are two in a row of the steps already taken
// at steps t - p + 1 .. t, the last with the first as at steps t - p and t - p + 1 when the
// caller has seen the steps repeat (s_{p-1} was also the step at t - p), where the rule did not
// fire (or, at steps skipped by rounds before, could not).
constexpr int64_t kLeastRounds = 4;
constexpr int32_t kLongestRound = 4;

int64_t SameRounds(const TPoint* e, const TDogStep* taken, int32_t p, int32_t amount, int32_t most,
                   int64_t limit) {
  int64_t deltaX = 0;
  int64_t deltaY = 0;
  for (int32_t i = 0; i != p; ++i) {
    deltaX += taken[i].X;
    deltaY += taken[i].Y;
  }
  // Whether every segment holds from j = 0 to j = n (at n = 0 only the quotients' clearness).
  // No segment of more than 2^32 / |delta| rounds stays in the range; so n delta never overflows.
  const int64_t widest = std::max({Abs64Wide(deltaX), Abs64Wide(deltaY), int64_t{1}});
  const auto holds = [&](int64_t n) {
    if (n > (int64_t{1} << 32) / widest) return false;
    for (int32_t i = 0; i != p; ++i) {
      const int64_t x = e[i].X + n * deltaX;
      const int64_t y = e[i].Y + n * deltaY;
      if (x < kInt32Min || x > kInt32Max || y < kInt32Min || y > kInt32Max) return false;
      if (x == 0 || y == 0 || (x < 0) != (e[i].X < 0) || (y < 0) != (e[i].Y < 0)) return false;
      const bool apart = std::min(Abs64(e[i].X), std::abs(x)) > most ||
                         std::min(Abs64(e[i].Y), std::abs(y)) > most;
      if (!apart) return false;
      TDogStep step;
      if (!QuickDogStep(static_cast<int32_t>(x), static_cast<int32_t>(y), amount, step.X, step.Y) ||
          step.X != taken[i].X || step.Y != taken[i].Y) {
        return false;
      }
    }
    return true;
  };
  if (limit < kLeastRounds || !holds(kLeastRounds) || !holds(0)) return 0;
  // Gallop, then halve the gap: any n that holds will do, the largest found is the quickest.
  int64_t good = kLeastRounds;
  int64_t bad = limit + 1;
  while (good * 2 <= limit) {
    if (!holds(good * 2)) {
      bad = good * 2;
      break;
    }
    good *= 2;
  }
  while (bad - good > 1) {
    const int64_t middle = good + (bad - good) / 2;
    (holds(middle) ? good : bad) = middle;
  }
  return good;
}

// A standing rabbit's centre, on the designed field, lies within this of 0 on both axes.
constexpr int64_t kStandingReach = 1024;
static_assert(kRabbitCentreX >= 0 && kRabbitCentreX <= kStandingReach &&
              kDesignedRabbit.Top + kRabbitHalfHeight >= 0 &&
              kDesignedRabbit.Top + kRabbitHalfHeight <= kStandingReach);

// A standing rabbit (v = 0) and a dog running away (amount = -DogSpeed in [1, 2^31 - 1]): the
// chase of a dog start off both of the rabbit's axes is, step for step, the chase of the start
// whose e has its components swapped, with them swapped. The state is the dog's centre, so e
// alone (the rabbit's top never changes, nor does the safe test's verdict). A dog off both axes
// stays off them: each component of its cut step has the sign of e's or is 0, and is at most
// amount <= 2^31 - 1 in size, so e_i + s_i is neither 0 nor +-2^32 and the wrapped e_i is not 0; so
// the vertical rule, the one part that reads the coordinates, never applies. The step off the
// vertical swaps with e (the quotients are d_i * amount / r in both formats, the sum of squares the
// same either way round), and so does wrapping. The catch test reads the squared length of e, and
// whether the coordinates' own difference is e, which for a near e (|e_i| <= M <= kStandingReach)
// it is either way round. The repeat rule and the end of a chase left unended compare states, that
// is e's. So both chases end alike at the same step.
bool MirrorsAcrossTheDiagonal(const TChaseSettings& s, const TCatchReach& reach) {
  const int32_t amount = WrapNeg(s.DogSpeed);
  return s.RabbitSpeed == 0 && amount > 0 && !reach.Always && reach.Most <= kStandingReach;
}

// The rule for a dog at about the top speed (HalfCircleDog.h), set up only where it may apply.
THalfCircleRule HalfCircleRule(const TChaseSettings& s, const TCatchReach& reach, int64_t last) {
  const int32_t amount = WrapNeg(s.DogSpeed);
  if (s.RabbitSpeed >= 0 || amount > -kInt32Max) return {};
  return {amount, s.RabbitSpeed, reach, last};
}

// The dog's top-left corner at a start whose initial e is e, less e.
constexpr int64_t kStartLeftFromE = int64_t{kRabbitCentreX} - kDesignedDog.Width / 2;
constexpr int64_t kStartTopFromE =
    int64_t{kDesignedRabbit.Top} + kRabbitHalfHeight - kDesignedDog.Height / 2;

// One chase, step for step as ChaseStep and EndOfStep take it, inlined into two callers built
// for different instruction sets (see Cut).
//
// The early stops rest on one fact. Let e be the dog's centre minus the rabbit's (wrapping) at
// the end of a step. The next step moves the rabbit by (0, -v) and the dog along
// d = e + (0, v) by an amount that depends on d alone, except on the vertical (d.X = 0), where
// the direction compares the coordinates themselves, not their wrapped difference. So off the
// vertical, e's next value is a function of e. The catch test reads e too: when the coordinates'
// own difference is not e (it passed the 32-bit range) the distance saturates and does not catch,
// so a step catches only if e is near (its squared length within the catch reach). The rabbit
// is safe at steps the rabbit's top alone decides. And the repeat rule of the whole run (a state
// equal to one of the two before) can fire only when the rabbit's top comes back after one or
// two steps, that is v = 0 or v = -2^31; for every other speed the whole run follows a chase to
// its end or to maxSteps.
template <bool kSse3>
__attribute__((always_inline)) inline TChaseVerdict FollowChaseInline(
    const TChaseSettings& s, const TCatchReach& reach, long double bounceCap, TPoint dogAt,
    int32_t maxSteps, TChainLink* link) {
  // The end the rabbit's path alone gives the chase, and H, the last step that matters. Found
  // from the start, they are the same from any later step the chase reaches: the rabbit's top
  // is then still on its way, unsafe, and EndByTheRabbit counts the same steps from it (a rabbit
  // at -2^31 is safe at its first step, before any later one).
  const TChaseVerdict rabbitEnd = EndByTheRabbit(kDesignedRabbit.Top, s.RabbitSpeed, 0, maxSteps);
  const int64_t lastStep = LastStep(rabbitEnd, maxSteps);
  // The chain's rule and this chase's record so far: its first near step, whether its vertical
  // steps were plain, and the record of the start it chained to.
  const TChainRule chain = link != nullptr ? TChainRule(s, reach, lastStep) : TChainRule();
  // Set up only where they may apply: the default chase pays nothing for them.
  const bool runsAtTheRabbitSouth = s.RabbitSpeed < 0 && WrapNeg(s.DogSpeed) < 0;
  const TOvershootRule overshoot =
      runsAtTheRabbitSouth ? TOvershootRule(s, reach, lastStep, bounceCap) : TOvershootRule();
  const THalfCircleRule halfCircle = HalfCircleRule(s, reach, lastStep);
  const TColumnRule column = runsAtTheRabbitSouth ? TColumnRule(s, reach, lastStep) : TColumnRule();
  int32_t firstNear = 0;
  bool plain = true;
  int32_t nextBounceCheck = 0;
  const auto finish = [&](TChaseVerdict verdict, int64_t chainedNear = 0) {
    if (link != nullptr) {
      link->Chained = chainedNear != 0;
      const int64_t near = firstNear != 0 ? firstNear : chainedNear;
      link->Record = !plain                         ? TChainBoard::kUnusable
                     : near > 0 && near <= maxSteps ? static_cast<int32_t>(near)
                                                    : TChainBoard::kNeverNear;
    }
    return verdict;
  };
  const TChaseField start = FieldAtStart(dogAt);
  TPoint dog = ShapeCentre(start.Dog);
  int32_t top = start.Rabbit.Top;
  const int32_t v = s.RabbitSpeed;
  const int32_t amount = WrapNeg(s.DogSpeed);
  // v = 0: the state itself (the rabbit stands) may repeat; v = -2^31: the top comes back every
  // second step, and the first step already takes the rabbit to safety.
  const bool mayRepeat = v == 0 || v == kInt32Min;
  if (!mayRepeat && !reach.Always && reach.MostSquare < 0) {
    // No distance catches: the rabbit's path alone decides, from the start.
    return finish(rabbitEnd);
  }
  // A dog that leaps away (amount = S > 0) off the vertical never lands near the rabbit. A catch
  // needs the coordinates' own difference t after the step within M on each axis (a near
  // distance is below M + 1). Off the vertical the step s = cut(S d / r) has each component of
  // d_i's sign (or 0) and |s_i| in [S |d_i| / r - 1.001, S], so t_i = d_i + s_i modulo 2^32 with
  // |d_i + s_i| = |d_i| + |s_i| < 2^31 + S. With S <= INT32_MAX - M, a t_i within M of that sum
  // less 2^32 would need |s_i| >= 2^31 - M; so t_i is the sum itself, and both within M would
  // need |s_X| + |s_Y| <= 2 M, while it is at least S (|d_X| + |d_Y|) / r - 2.002 >= S - 2.002.
  // So with 2 M + 3 <= S no step off the vertical catches. And e.X = d.X never becomes 0: the sum
  // above is no multiple of 2^32 unless d.X is 0. A dog that starts off the vertical therefore
  // never catches, and with a rabbit that moves and does not come back every second step (so the
  // repeat rule never fires) the rabbit's path ends the chase.
  if (amount > 0 && v != 0 && v != kInt32Min && !reach.Always &&
      amount >= 2 * int64_t{reach.Most} + 3 && amount <= int64_t{kInt32Max} - reach.Most &&
      WrapSub(dog.X, kRabbitCentreX) != 0) {
    return finish(rabbitEnd);
  }
  // A rabbit running south at least as fast as the dog can run, and a dog north of it: let B be
  // the dog's centre's Y minus the rabbit's, of the coordinates themselves. Each step adds
  // s.Y - |v| to B, with |s.Y| <= |amount| <= |v| (the cut step's component is at most the
  // amount: the root is at least |d.Y| and rounding is monotonic; on the vertical it is the
  // amount), so B never grows while neither coordinate wraps, and the distance is at least |B|.
  // The rabbit's centre wraps at most once before it is safe at the step EndByTheRabbit finds (or
  // the chase reaches maxSteps), the dog's own Y staying within 2^30 of 0, which the amount
  // bounds. From the wrap on, the centre's Y rises from INT32_MIN and is at most its unwrapped
  // value at that last step less 2^32, while the dog's Y is at least its own now less |amount| a
  // step: B is at least the difference of those two bounds, which can be small for a rabbit that
  // leaps most of the range at a step, so it must be beyond the catch reach too. Then once B^2 is
  // beyond the catch reach no step catches before the rabbit's path ends the chase.
  const bool mayEscape = v < 0 && v != kInt32Min && Abs64(amount) <= Abs64(v);
  // A dog running away (a negative speed, so a positive amount): off the vertical, each component
  // of its step has the sign of that component of d (or is 0), so |e.X| never shrinks (d.X = e.X)
  // and grows by at most amount; with a standing rabbit (d = e) neither does |e.Y|, and on the
  // vertical the dog steps straight away from the rabbit while the coordinates' difference is e.
  // Once one such |component|^2 is beyond the catch reach, and cannot wrap within the steps left,
  // no step can catch. With a standing rabbit the whole run's repeat rule must not fire either:
  // an amount of 2 or more always moves the dog (one component of its cut step is at least
  // amount / sqrt(2) >= 1), away, so no state comes back.
  const bool flees = amount > 0 && v != kInt32Min && (v != 0 || amount >= 2);
  // A dog that creeps away from a standing rabbit (amount 1): off both of the rabbit's axes, and
  // within 2^30 of it (where the quotient's roundings stay below 1 - |d_i| / r), each component
  // of its step is cut(d_i / r) with |d_i| < r, that is 0, and the repeat rule ends the chase at
  // once. On an axis (one component of e zero, the other not) it steps one pixel straight
  // away: off the vertical the step is (cut(d.X / |d.X|), 0) = (+-1, 0), the root of a square being
  // exact; on the vertical the direction compares the coordinates, whose difference is e.Y while
  // it cannot wrap. So e stays on the axis and |e| grows by 1 at every step: no state comes back,
  // and once |e|^2 is beyond the catch reach no step catches.
  const bool creeps = v == 0 && amount == 1;
  // The repeat rule's two states before.
  struct TState {
    TPoint Dog;
    int32_t Top;
    bool operator==(const TState&) const = default;
  };
  TState last{dog, top};
  TState oneBefore{};
  // Brent's cycle search over e: tortoise is e at the last power-of-two mark, sinceMark the steps
  // since. The first step whose e equals the tortoise closes the shortest cycle, of sinceMark
  // steps, and every e since the mark lies on it.
  TPoint tortoise{WrapSub(dog.X, kRabbitCentreX), WrapSub(dog.Y, WrapAdd(top, kRabbitHalfHeight))};
  int64_t power = 1;
  int64_t sinceMark = 0;
  bool nearSinceMark = false;
  bool verticalSinceMark = false;
  // A standing rabbit: the dog's centres of the last kRecent steps, the one of step t at
  // t mod kRecent (step 0 the start).
  constexpr int32_t kRecent = 16;
  std::array<TPoint, kRecent> recent{};
  recent[0] = dog;
  // A standing rabbit: the e after each of the last kHistory steps and the step taken at each, at
  // step mod kHistory, known from step historyFrom on (the steps from the one after), for
  // SameRounds, which is tried from step nextRounds on; each try that finds nothing waits longer.
  constexpr int32_t kHistory = 2 * kLongestRound;
  std::array<TPoint, kHistory> eAt{};
  std::array<TDogStep, kHistory> stepAt{};
  eAt[0] = tortoise;
  int32_t historyFrom = 0;
  int32_t nextRounds = 2;
  int32_t roundsWait = 1;
  for (int32_t step = 1; step <= maxSteps; ++step) {
    top = WrapSub(top, v);
    const int32_t ry = WrapAdd(top, kRabbitHalfHeight);
    const int32_t dx = WrapSub(dog.X, kRabbitCentreX);
    const int32_t dy = WrapSub(dog.Y, ry);
    int64_t stepX = 0;
    int64_t stepY = 0;
    if (dx == 0) {
      stepY = dog.Y < ry ? -int64_t{amount} : int64_t{amount};
    } else {
      DogStep<kSse3>(dx, dy, amount, stepX, stepY);
    }
    dog.X = WrapAdd64(dog.X, stepX);
    dog.Y = WrapAdd64(dog.Y, stepY);
    const TPoint e{WrapSub(dog.X, kRabbitCentreX), WrapSub(dog.Y, ry)};
    // Each square is at most 2^62, so their sum fits in 64 unsigned bits.
    const uint64_t square =
        static_cast<uint64_t>(int64_t{e.X} * e.X) + static_cast<uint64_t>(int64_t{e.Y} * e.Y);
    const bool near = reach.MostSquare >= 0 && square <= static_cast<uint64_t>(reach.MostSquare);
    const bool unwrapped = int64_t{dog.X} - kRabbitCentreX == e.X && int64_t{dog.Y} - ry == e.Y;
    if (near && firstNear == 0) firstNear = step;
    if (dx == 0 && Abs64(dy) > chain.PlainDy) plain = false;
    if (reach.Always || (near && unwrapped)) {
      return finish({ChaseOutcome(true, s.Hungry, false), step});
    }
    if (RabbitSafe(top)) return finish({ChaseOutcome(false, s.Hungry, false), step});
    if (mayRepeat) {
      const TState state{dog, top};
      const bool repeats = state == last || (step >= 2 && state == oneBefore);
      oneBefore = last;
      last = state;
      if (repeats) return finish({std::nullopt, step});
    }
    if (v == 0) {
      // The rabbit stands, so the state is the dog's centre alone. A centre that comes back after
      // k >= 3 steps closes a cycle of states whose end tests have all failed; its period is not 1
      // or 2, or the repeat rule would have fired at this very step. So the chase runs round it
      // for ever. Brent's search below finds every cycle, but only up to twice its start and
      // length on; this finds the short ones at the step they close, which matters for dogs that
      // settle into a few-step bounce round the far side of the 32-bit range after thousands of
      // steps.
      const int32_t slot = step % kRecent;
      for (int32_t k = 3; k <= kRecent && k <= step; ++k) {
        if (recent[(slot - k + kRecent) % kRecent] == dog) return finish({std::nullopt, maxSteps});
      }
      recent[slot] = dog;
    }
    const int64_t left = maxSteps - step;
    if (column.On && e.X == 0 && int64_t{dog.Y} - ry == e.Y && e.Y >= -column.Leap &&
        e.Y < column.Leap) {
      const int64_t n = column.FirstNear(e.Y, lastStep - step);
      if (n == 0) return finish(rabbitEnd);
      if (firstNear == 0) firstNear = static_cast<int32_t>(step + n);
      return finish({ChaseOutcome(true, s.Hungry, false), static_cast<int32_t>(step + n)});
    }
    if (mayEscape) {
      const int64_t below = int64_t{dog.Y} - ry;
      if (below < 0 && (below <= kInt32Min || below * below > reach.MostSquare)) {
        const int64_t highest = int64_t{ry} + Abs64(v) * (lastStep - step);
        const int64_t lowest = int64_t{dog.Y} - Abs64(amount) * (lastStep - step);
        const bool clearOfTheWrap =
            highest <= kInt32Max || lowest - (highest - (int64_t{1} << 32)) > reach.Most;
        if (Abs64(dog.Y) + Abs64(amount) * (lastStep - step) <= int64_t{1} << 30 &&
            clearOfTheWrap) {
          return finish(rabbitEnd);
        }
      }
    }
    if (flees) {
      // A standing rabbit's centre lies within kStandingReach of 0, so while |e.Y| stays below
      // kInt32Max - kStandingReach it is the coordinates' own difference.
      const bool roomAcross = Abs64(e.X) + amount * left <= kInt32Max;
      const bool roomAlong = Abs64(e.Y) + amount * left <= kInt32Max - kStandingReach;
      const bool apartAcross = e.X != 0 && int64_t{e.X} * e.X > reach.MostSquare && roomAcross;
      const bool apartAlong =
          v == 0 && e.Y != 0 && int64_t{e.Y} * e.Y > reach.MostSquare && roomAlong;
      // With a standing rabbit neither component may wrap, so that |e.X| + |e.Y| grows at every
      // step and no state comes back.
      if ((apartAcross || apartAlong) && (v != 0 || (roomAcross && roomAlong))) {
        return finish(rabbitEnd);
      }
      if (v < 0 && int64_t{e.Y} * e.Y > reach.MostSquare &&
          int64_t{ry} + Abs64(v) * left <= kInt32Max &&
          int64_t{dog.Y} + amount * left <= kInt32Max &&
          int64_t{dog.Y} - amount * left >= kInt32Min && RunsClearAlong(e, v, amount)) {
        return finish(rabbitEnd);
      }
    }
    if (creeps && (e.X == 0) != (e.Y == 0)) {
      // |e| is the non-zero component's size; the rabbit's centre lies within kStandingReach of 0.
      const int64_t apart = Abs64(e.X) + Abs64(e.Y);
      if (apart * apart > reach.MostSquare && apart + left <= kInt32Max - kStandingReach) {
        return finish(rabbitEnd);
      }
    }
    // The rule's verdict is the rabbit's end whichever step it is found at, so a failed check
    // waits a few steps before the next.
    if (overshoot.On && step >= nextBounceCheck && e.Y < 0 && Abs64(e.X) <= Abs64(e.Y)) {
      if (overshoot.NeverNearAfter(e, step)) return finish(rabbitEnd);
      nextBounceCheck = step + 15;
    }
    if (halfCircle.On() && e.Y < 0 &&
        (halfCircle.NeverNearAfter(e, step) || halfCircle.NeverNearAtSmallAngles(e, step))) {
      return finish(rabbitEnd);
    }
    if (chain.On && step < maxSteps) {
      const int32_t found = link->Board->RecordAt(e.X + kStartLeftFromE, e.Y + kStartTopFromE);
      if (found != TChainBoard::kPending && found != TChainBoard::kUnusable) {
        const int64_t f = found == TChainBoard::kNeverNear ? -1 : int64_t{step} + found;
        if (f < 0 || f > lastStep) return finish(rabbitEnd, f);
        if (chain.CatchesPlainly(f)) {
          return finish({ChaseOutcome(true, s.Hungry, false), static_cast<int32_t>(f)}, f);
        }
      }
    }
    ++sinceMark;
    nearSinceMark = nearSinceMark || near;
    verticalSinceMark = verticalSinceMark || dx == 0;
    if (e == tortoise) {
      // A standing rabbit: the whole state repeats with a cycle of three or more steps, whose end
      // tests have all failed, and the repeat rule never sees it. A moving one: off the vertical
      // and never near, the cycle goes on for ever with no catch.
      if (v == 0 && sinceMark >= 3) return finish({std::nullopt, maxSteps});
      if (v != 0 && !nearSinceMark && !verticalSinceMark) {
        return finish(rabbitEnd);
      }
    }
    if (sinceMark == power) {
      tortoise = e;
      power *= 2;
      sinceMark = 0;
      nearSinceMark = false;
      verticalSinceMark = false;
    }
    if (v == 0) {
      eAt[step % kHistory] = e;
      stepAt[step % kHistory] = {stepX, stepY};
    }
    // The shortest p of 1, 2 and 4 whose last two rounds took the same steps.
    int32_t round = 0;
    if (v == 0 && step >= nextRounds && !reach.Always) {
      const auto same = [&](const TDogStep& a, const TDogStep& b) {
        return a.X == b.X && a.Y == b.Y;
      };
      for (int32_t p = 1; p <= kLongestRound && round == 0 && step - 2 * p >= historyFrom; p *= 2) {
        int32_t i = 0;
        while (i != p && same(stepAt[(step - i) % kHistory], stepAt[(step - p - i) % kHistory]))
          ++i;
        if (i == p) round = p;
      }
    }
    if (round != 0) {
      // The states SameRounds vouches for are skipped: the chase lands on the last one it
      // reaches within maxSteps, step + p (n - 1), with the rounds' last p states as its history.
      // The searches for cycles go on from there: any state the ring still holds from before is
      // an earlier state all the same, and one that comes back at a step the repeat rule passes
      // closes a cycle of period 3 or more.
      std::array<TPoint, kLongestRound> from{};
      std::array<TDogStep, kLongestRound> taken{};
      for (int32_t i = 0; i != round; ++i) {
        from[i] = eAt[(step - round + i) % kHistory];
        taken[i] = stepAt[(step - round + i + 1) % kHistory];
      }
      const int64_t rounds = SameRounds(from.data(), taken.data(), round, amount, reach.Most,
                                        (int64_t{maxSteps} - step) / round + 1);
      if (rounds != 0) {
        int64_t deltaX = 0;
        int64_t deltaY = 0;
        for (int32_t i = 0; i != round; ++i) {
          deltaX += taken[i].X;
          deltaY += taken[i].Y;
        }
        const auto at = [&](int32_t i, int64_t j) {
          return TPoint{static_cast<int32_t>(from[i].X + j * deltaX),
                        static_cast<int32_t>(from[i].Y + j * deltaY)};
        };
        const auto dogAtE = [&](TPoint offset) {
          return TPoint{WrapAdd(offset.X, kRabbitCentreX), WrapAdd(offset.Y, ry)};
        };
        const int32_t landing = static_cast<int32_t>(step + round * (rounds - 1));
        // The e after steps landing - round .. landing and the steps taken at each.
        for (int32_t i = 0; i <= round; ++i) {
          const int32_t atStep = landing - round + i;
          eAt[atStep % kHistory] = i == round ? at(0, rounds) : at(i, rounds - 1);
          if (i != 0) stepAt[atStep % kHistory] = taken[i - 1];
        }
        historyFrom = landing - round;
        const TPoint before = eAt[(landing - 1) % kHistory];
        dog = dogAtE(eAt[landing % kHistory]);
        oneBefore = {dogAtE(before), top};
        last = {dog, top};
        tortoise = eAt[landing % kHistory];
        power = 1;
        sinceMark = 0;
        nearSinceMark = false;
        verticalSinceMark = false;
        step = landing;
        roundsWait = 1;
        nextRounds = step + 1;
        continue;
      }
    }
    if (v == 0 && step >= nextRounds) {
      roundsWait = std::min(roundsWait * 2, 64);
      nextRounds = step + roundsWait;
    }
  }
  return finish({std::nullopt, maxSteps});
}

__attribute__((target("sse3"))) TChaseVerdict FollowChaseSse3(const TChaseSettings& s,
                                                              const TCatchReach& reach,
                                                              long double bounceCap, TPoint dogAt,
                                                              int32_t maxSteps, TChainLink* link) {
  return FollowChaseInline<true>(s, reach, bounceCap, dogAt, maxSteps, link);
}

TChaseVerdict FollowChaseX87(const TChaseSettings& s, const TCatchReach& reach,
                             long double bounceCap, TPoint dogAt, int32_t maxSteps,
                             TChainLink* link) {
  return FollowChaseInline<false>(s, reach, bounceCap, dogAt, maxSteps, link);
}

}  // namespace

TDogStep DogStepOffVertical(int32_t dx, int32_t dy, int32_t amount) {
  TDogStep step;
  DogStep<false>(dx, dy, amount, step.X, step.Y);
  return step;
}

TFastChase::TFastChase(const TChaseSettings& settings)
    : Settings(settings),
      Reach(CatchReach(settings)),
      BounceCap(TOvershootRule::FindCap(settings, Reach)),
      Chains(TChainRule(settings, Reach, 0).On),
      Mirrors(MirrorsAcrossTheDiagonal(settings, Reach)) {}

std::optional<TPoint> TFastChase::MirroredStart(TPoint dogAt) const {
  if (!Mirrors) return std::nullopt;
  constexpr int32_t kRabbitCentreY = WrapAdd(kDesignedRabbit.Top, kRabbitHalfHeight);
  const TPoint centre = ShapeCentre(FieldAtStart(dogAt).Dog);
  const TPoint e{WrapSub(centre.X, kRabbitCentreX), WrapSub(centre.Y, kRabbitCentreY)};
  if (e.X == 0 || e.Y == 0) return std::nullopt;
  return TPoint{WrapSub(WrapAdd(e.Y, kRabbitCentreX), kDesignedDog.Width / 2),
                WrapSub(WrapAdd(e.X, kRabbitCentreY), kDesignedDog.Height / 2)};
}

TChaseVerdict TFastChase::Follow(TPoint dogAt, int32_t maxSteps, TChainLink* link) const {
  static const bool sse3 = __builtin_cpu_supports("sse3");
  if (!Chains) link = nullptr;
  return sse3 ? FollowChaseSse3(Settings, Reach, BounceCap, dogAt, maxSteps, link)
              : FollowChaseX87(Settings, Reach, BounceCap, dogAt, maxSteps, link);
}

TChaseVerdict FollowChase(const TChaseSettings& settings, TPoint dogAt, int32_t maxSteps) {
  return TFastChase(settings).Follow(dogAt, maxSteps);
}

}  // namespace corvane
