// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FastChase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

#include "BounceStop.h"
#include "ChainStop.h"
#include "ChaseStop.h"
#include "ColumnStop.h"
#include "CreepStop.h"
#include "CycleWatch.h"
#include "DogStep.h"
#include "EscapeStop.h"
#include "FleeApartStop.h"
#include "HalfCircleStop.h"
#include "LeapAwayStop.h"
#include "RunClearStop.h"
#include "SameRounds.h"
#include "StopCheck.h"
#include "WrappingInt.h"

namespace corvane {
namespace {

// A standing rabbit (v = 0) and a dog running away (amount = -DogSpeed in [1, 2^31 - 1]): the
// chase of a dog start off both of the rabbit's axes is, step for step, the chase of the start
// whose e has its components swapped (docs/fast-chase-lemmas.md, lemma 17).
bool MirrorsAcrossTheDiagonal(const TChaseSettings& s, const TCatchReach& reach) {
  const int32_t amount = WrapNeg(s.DogSpeed);
  return s.RabbitSpeed == 0 && amount > 0 && !reach.Always && reach.Most <= kStandingReach;
}

// The early stops tried at the end of every step, after its end tests, the repeat rule and the
// search for short cycles, in this order; the first that fires ends the chase. A dog running at
// the rabbit (amount < 0) and one running away or standing (amount >= 0) have stops of their own,
// all in that order; the others could never fire, so each kind of chase asks only its own.
using TChasingStops = std::tuple<TColumnStop, TEscapeStop, TBounceStop, THalfCircleStop,
                                 THalfCircleFastStop, TChainStop>;
using TFleeingStops = std::tuple<TEscapeStop, TFleeApartStop, TRunClearStop, TCreepStop>;

template <typename... Stops>
constexpr bool AllChaseStops(std::tuple<Stops...>*) {
  return (ChaseStop<Stops> && ...);
}
static_assert(AllChaseStops(static_cast<TChasingStops*>(nullptr)));
static_assert(AllChaseStops(static_cast<TFleeingStops*>(nullptr)));
static_assert(ChaseStop<TLeapAwayStop>);

template <typename T, typename TStops>
struct THasStop;
template <typename T, typename... Stops>
struct THasStop<T, std::tuple<Stops...>> : std::bool_constant<(std::is_same_v<T, Stops> || ...)> {};

template <typename T>
const TStopSetup& SetupFor(const TStopSetup& setup) {
  return setup;
}

// Every stop of the list, set up for one chase.
template <typename... Stops>
std::tuple<Stops...> SetUpStops(const TStopSetup& setup, std::tuple<Stops...>*) {
  return std::tuple<Stops...>(SetupFor<Stops>(setup)...);
}

// A standing rabbit's chase whose state at step `first` comes back `period` steps later ends as
// the whole run's cycle watch ends it (CycleWatch.h): at its cycle step if the watch sees the
// repeat within maxSteps, else unended at maxSteps (lemma 16).
TChaseVerdict CycleEnd(int64_t first, int64_t period, int32_t maxSteps) {
  const bool seen = CycleSeenAt(first, period) <= maxSteps;
  return {std::nullopt, seen ? static_cast<int32_t>(first + period) : maxSteps};
}

// A step of a chase of a standing rabbit whose top is `top`, from the dog's centre alone, as
// the fast chase's loop takes it.
TPoint StandingStep(TPoint dog, int32_t top, int32_t amount) {
  const int32_t ry = WrapAdd(top, kRabbitHalfHeight);
  const int32_t dx = WrapSub(dog.X, kRabbitCentreX);
  const int32_t dy = WrapSub(dog.Y, ry);
  if (dx == 0) return {dog.X, WrapAdd64(dog.Y, dog.Y < ry ? -int64_t{amount} : int64_t{amount})};
  const TWholeStep taken = DesignedDogStep(dx, dy, amount);
  return {WrapAdd64(dog.X, taken.X), WrapAdd64(dog.Y, taken.Y)};
}

// One chase, step for step as ChaseStep and EndOfStep take it, its dog step the rules' own
// (DesignedDogStep). The shortcuts rest on lemma 1 of
// docs/fast-chase-lemmas.md: off the vertical e's next value is a function of e, a step catches
// only if e is near, the rabbit's top alone decides its safety, and the whole run's repeat rule
// fires only for v = 0 or v = -2^31.
template <typename TStepStops>
__attribute__((always_inline)) inline TChaseVerdict FollowChaseInline(
    const TChaseSettings& s, const TCatchReach& reach, double bounceCap, TPoint dogAt,
    int32_t maxSteps, TChainLink* link, TStopTally* tally) {
  // The end the rabbit's path alone gives the chase, and H, the last step that matters. Found
  // from the start, they are the same from any later step the chase reaches (lemma 3).
  const TChaseVerdict rabbitEnd = EndByTheRabbit(kDesignedRabbit.Top, s.RabbitSpeed, 0, maxSteps);
  const int64_t lastStep = LastStep(rabbitEnd, maxSteps);
  const int32_t v = s.RabbitSpeed;
  const int32_t amount = WrapNeg(s.DogSpeed);
  const TStopSetup setup{s,        reach,     amount,
                         v,        maxSteps,  rabbitEnd,
                         lastStep, bounceCap, link != nullptr ? link->Board : nullptr};
  // Each stop is set up only where it may apply: the default chase pays nothing for them.
  TStepStops stops = SetUpStops(setup, static_cast<TStepStops*>(nullptr));
  // Whether any may fire at all, fixed for the chase: the default chase skips them all at once.
  const bool anyStepStop =
      std::apply([](const auto&... stop) { return (stop.On() || ...); }, stops);
  // This chase's record so far for the chain: its first near step and whether its vertical
  // steps were plain.
  int64_t plainDy = -1;
  if constexpr (THasStop<TChainStop, TStepStops>::value) {
    plainDy = std::get<TChainStop>(stops).PlainDy();
  }
  int32_t firstNear = 0;
  bool plain = true;
  // Whether rounds of steps were skipped (SameRounds), a shortcut the checked build replays.
  bool skipped = false;
  const auto finish = [&](const TStopVerdict& stop) {
    if (link != nullptr) {
      link->Chained = stop.Chained;
      const int64_t near = firstNear != 0 ? firstNear : stop.Near;
      link->Record = !plain                         ? TChainBoard::kUnusable
                     : near > 0 && near <= maxSteps ? static_cast<int32_t>(near)
                                                    : TChainBoard::kNeverNear;
    }
    if constexpr (kCheckStops) {
      if (skipped) CheckStop(s, dogAt, maxSteps, TStopId::SameRounds, stop.Verdict);
    }
    return stop.Verdict;
  };
  // A shortcut's verdict, counted and, in the checked build, replayed by the whole run.
  const auto fire = [&](TStopId id, const TStopVerdict& stop) {
    if (tally != nullptr) tally->Count(id);
    if constexpr (kCheckStops) CheckStop(s, dogAt, maxSteps, id, stop.Verdict);
    return finish(stop);
  };
  const TChaseField start = FieldAtStart(dogAt);
  TPoint dog = ShapeCentre(start.Dog);
  int32_t top = start.Rabbit.Top;
  // v = 0: the state itself (the rabbit stands) may repeat; v = -2^31: the top comes back every
  // second step, and the first step already takes the rabbit to safety.
  const bool mayRepeat = v == 0 || v == kLowestInt32;
  if (!mayRepeat && !reach.Always && reach.MostSquare < 0) {
    // No distance catches: the rabbit's path alone decides, from the start (lemma 3).
    return fire(TStopId::NoReach, {rabbitEnd});
  }
  {
    const TLeapAwayStop leapAway(setup);
    const TPoint e{WrapSub(dog.X, kRabbitCentreX), WrapSub(dog.Y, WrapAdd(top, kRabbitHalfHeight))};
    const TStepState now{0, dog, top, WrapAdd(top, kRabbitHalfHeight), e, maxSteps, lastStep};
    if (leapAway.On()) {
      if (const std::optional<TStopVerdict> verdict = leapAway.At(now)) {
        return fire(TLeapAwayStop::kId, *verdict);
      }
    }
  }
  // The repeat rule's two states before.
  struct TState {
    TPoint Dog;
    int32_t Top;
    bool operator==(const TState&) const = default;
  };
  TState last{dog, top};
  TState oneBefore{};
  // Brent's cycle search over e: tortoise is e at the last mark, sinceMark the steps since. The
  // first step whose e equals the tortoise closes the shortest cycle, of sinceMark steps, and
  // every e since the mark lies on it. The marks are the whole run's cycle watch's (the start,
  // then steps 1, 2, 4, 8, ...), so that with a standing rabbit, whose state e is, this search
  // sees a cycle at the step the watch does.
  TPoint tortoise{WrapSub(dog.X, kRabbitCentreX), WrapSub(dog.Y, WrapAdd(top, kRabbitHalfHeight))};
  int64_t nextMark = 1;
  int64_t sinceMark = 0;
  bool nearSinceMark = false;
  bool verticalSinceMark = false;
  // A standing rabbit: the dog's centres of the last kRecent steps, the one of step t at
  // t mod kRecent (step 0 the start); those of steps before recentFrom may be older.
  constexpr int32_t kRecent = 16;
  std::array<TPoint, kRecent> recent{};
  recent[0] = dog;
  int32_t recentFrom = 0;
  // A standing rabbit: a step from which the chase was stepped plainly, and its dog's centre: the
  // start, or the last state a skip over rounds landed on.
  int32_t plainFrom = 0;
  TPoint plainDog = dog;
  // The end of a standing rabbit's chase found in a cycle of `period` steps closed at `step`:
  // its cycle step is found by running it again from the last plain state (ReplayToRepeat); a
  // cycle that holds that state already began during skipped rounds, and is left to the whole
  // run.
  const auto standingCycle = [&](int64_t period) -> TChaseVerdict {
    const auto advance = [top, amount](TPoint& at) { at = StandingStep(at, top, amount); };
    TPoint at;
    const TCycleSteps cycle =
        ReplayToRepeat(plainDog, period, advance, std::equal_to<TPoint>{}, at);
    if (cycle.First == 0 && plainFrom != 0) return ChaseFromStart(s, dogAt, maxSteps);
    return CycleEnd(plainFrom + cycle.First, period, maxSteps);
  };
  // A standing rabbit: the e after each of the last kHistory steps and the step taken at each, at
  // step mod kHistory, known from step historyFrom on (the steps from the one after), for
  // SameRounds, which is tried from step nextRounds on; each try that finds nothing waits longer.
  constexpr int32_t kHistory = 2 * kLongestRound;
  std::array<TPoint, kHistory> eAt{};
  std::array<TWholeStep, kHistory> stepAt{};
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
      const TWholeStep taken = DesignedDogStep(dx, dy, amount);
      stepX = taken.X;
      stepY = taken.Y;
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
    if (dx == 0 && Abs64(dy) > plainDy) plain = false;
    if (reach.Always || (near && unwrapped)) {
      return finish({{ChaseOutcome(true, s.Hungry, false), step}});
    }
    if (RabbitSafe(top)) return finish({{ChaseOutcome(false, s.Hungry, false), step}});
    if (mayRepeat) {
      // A state equal to the one before, or to the one two before, closes a cycle of 1 or 2
      // steps: this is its cycle step, as no state repeated before it.
      const TState state{dog, top};
      const int32_t period = state == last ? 1 : step >= 2 && state == oneBefore ? 2 : 0;
      oneBefore = last;
      last = state;
      if (period != 0) return finish({CycleEnd(step - period, period, maxSteps)});
    }
    if (v == 0) {
      // The rabbit stands, so the state is the dog's centre alone. A centre that comes back after
      // k >= 3 steps closes a cycle of states whose end tests have all failed; its period is not 1
      // or 2, or the repeat rule would have fired at this very step. So the chase runs round it
      // for ever, and this is its cycle step (lemma 16). Brent's search below finds every cycle,
      // but only up to twice its start and length on; this finds the short ones at the step they
      // close, which matters for dogs that settle into a few-step bounce round the far side of
      // the 32-bit range after thousands of steps. A centre the ring kept from before a skip over
      // rounds repeats all the same, but at a step not known here: the whole run ends that chase.
      const int32_t slot = step % kRecent;
      for (int32_t k = 3; k <= kRecent && k <= step; ++k) {
        if (recent[(slot - k + kRecent) % kRecent] == dog) {
          const TChaseVerdict end = step - k >= recentFrom ? CycleEnd(step - k, k, maxSteps)
                                                           : ChaseFromStart(s, dogAt, maxSteps);
          return fire(TStopId::ShortCycle, {end});
        }
      }
      recent[slot] = dog;
    }
    if (anyStepStop) {
      const TStepState now{step, dog, top, ry, e, int64_t{maxSteps} - step, lastStep - step};
      std::optional<TChaseVerdict> stopped;
      const auto tryStop = [&](auto& stop) {
        const std::optional<TStopVerdict> verdict = stop.At(now);
        if (!verdict) return false;
        stopped = fire(std::decay_t<decltype(stop)>::kId, *verdict);
        return true;
      };
      std::apply([&](auto&... stop) { (void)((stop.On() && tryStop(stop)) || ...); }, stops);
      if (stopped) return *stopped;
    }
    ++sinceMark;
    nearSinceMark = nearSinceMark || near;
    verticalSinceMark = verticalSinceMark || dx == 0;
    if (e == tortoise) {
      // A standing rabbit: the whole state repeats with a cycle of three or more steps, whose end
      // tests have all failed, and the repeat rule never sees it. A moving one: off the vertical
      // and never near, the cycle goes on for ever with no catch.
      if (v == 0 && sinceMark >= 3) {
        return fire(TStopId::StandingCycle, {standingCycle(sinceMark)});
      }
      if (v != 0 && !nearSinceMark && !verticalSinceMark) {
        return fire(TStopId::MovingCycle, {rabbitEnd});
      }
    }
    if (step == nextMark) {
      tortoise = e;
      nextMark *= 2;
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
      const auto same = [&](const TWholeStep& a, const TWholeStep& b) {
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
      std::array<TWholeStep, kLongestRound> taken{};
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
        // The cycle search goes on as the whole run's watch would have: its mark is the last one
        // at or before the landing, a skipped state where the skip passed it.
        int64_t mark = 1;
        while (mark * 2 <= landing) mark *= 2;
        if (mark > step) {
          const int64_t along = mark - (step - round);
          tortoise = at(static_cast<int32_t>(along % round), along / round);
          nextMark = mark * 2;
        }
        sinceMark = landing - nextMark / 2;
        nearSinceMark = false;
        verticalSinceMark = false;
        recent[landing % kRecent] = dog;
        recentFrom = landing;
        plainFrom = landing;
        plainDog = dog;
        step = landing;
        skipped = true;
        if (tally != nullptr) tally->Count(TStopId::SameRounds);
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
  return finish({{std::nullopt, maxSteps}});
}

TChaseVerdict FollowChaseOf(const TChaseSettings& s, const TCatchReach& reach, double bounceCap,
                            TPoint dogAt, int32_t maxSteps, TChainLink* link, TStopTally* tally) {
  return WrapNeg(s.DogSpeed) < 0
             ? FollowChaseInline<TChasingStops>(s, reach, bounceCap, dogAt, maxSteps, link, tally)
             : FollowChaseInline<TFleeingStops>(s, reach, bounceCap, dogAt, maxSteps, link, tally);
}

}  // namespace

TFastChase::TFastChase(const TChaseSettings& settings)
    : settings_(settings),
      reach_(CatchReach(settings)),
      bounceCap_(TBounceStop::FindCap(settings, reach_)),
      chains_(TChainStop::Chains(settings, reach_)),
      mirrors_(MirrorsAcrossTheDiagonal(settings, reach_)) {}

std::optional<TPoint> TFastChase::MirroredStart(TPoint dogAt) const {
  if (!mirrors_) return std::nullopt;
  constexpr int32_t kRabbitCentreY = WrapAdd(kDesignedRabbit.Top, kRabbitHalfHeight);
  const TPoint centre = ShapeCentre(FieldAtStart(dogAt).Dog);
  const TPoint e{WrapSub(centre.X, kRabbitCentreX), WrapSub(centre.Y, kRabbitCentreY)};
  if (e.X == 0 || e.Y == 0) return std::nullopt;
  return TPoint{WrapSub(WrapAdd(e.Y, kRabbitCentreX), kDesignedDog.Width / 2),
                WrapSub(WrapAdd(e.X, kRabbitCentreY), kDesignedDog.Height / 2)};
}

TChaseVerdict TFastChase::Follow(TPoint dogAt, int32_t maxSteps, TChainLink* link,
                                 TStopTally* tally) const {
  if (!chains_) link = nullptr;
  // A limit below 0 runs no step, as the whole run does: the stops would report the limit.
  return FollowChaseOf(settings_, reach_, bounceCap_, dogAt, std::max(maxSteps, 0), link, tally);
}

TChaseVerdict FollowChase(const TChaseSettings& settings, TPoint dogAt, int32_t maxSteps) {
  return TFastChase(settings).Follow(dogAt, maxSteps);
}

}  // namespace corvane
