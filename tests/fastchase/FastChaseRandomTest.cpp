// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random chases drawn toward the edges where the fast chase's early stops decide: speeds near 0,
// near each other, near the ends of the 32-bit range (the dog's half-circle speeds among them),
// standing and southbound rabbits, starts on and beside the rabbit's column, and step limits just
// before, at and after the whole run's end. Each case's verdict and step from FollowChase must be
// ChaseFromStart's.
//
// Deterministic: case i is drawn from its own engine, seeded from the seed and i alone
// (std::mt19937_64 is the same sequence on every platform, and no library distribution is used),
// and a fixed count of cases runs; the time budget only cuts a run on a machine far slower than
// ours short, and the cases it checks are still the first ones of the same list. A failure names
// the seed, the case's index and the case; CORVANE_FAST_CHASE_SEED=S CORVANE_FAST_CHASE_CASE=I
// replays case I of seed S alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "FastChase.h"
#include "OutcomeMap.h"

namespace corvane {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The dog's left where its centre is on the rabbit's column, and the rabbit's start.
constexpr int32_t kColumnLeft =
    kDesignedRabbit.Left + kDesignedRabbit.Width / 2 - kDesignedDog.Width / 2;
constexpr int32_t kRabbitTop = kDesignedRabbit.Top;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers (and unoptimised) a case costs some five times as much.
constexpr int kCases = 12000;
#else
constexpr int kCases = 80000;
#endif
// Far beyond what the count takes here; only a much slower machine reaches it.
constexpr auto kBudget = std::chrono::seconds(30);
constexpr uint64_t kSeed = 20270104;
constexpr int32_t kLongestLimit = 20000;

struct TRandomCase {
  TChaseSettings Settings;
  TPoint DogAt;
  int32_t MaxSteps = 0;
};

std::string Describe(const TChaseVerdict& v) {
  return (v.Outcome ? std::string(ChaseOutcomeName(*v.Outcome)) : "none") + " after " +
         std::to_string(v.Steps);
}

std::string Describe(const TRandomCase& c) {
  std::ostringstream text;
  text << "rabbit speed " << c.Settings.RabbitSpeed << ", dog speed " << c.Settings.DogSpeed
       << (c.Settings.Hungry ? ", hungry" : ", not hungry") << ", dog at " << c.DogAt.X << ","
       << c.DogAt.Y << ", limit " << c.MaxSteps;
  return text.str();
}

// Draws one case's values from its own engine.
class TCaseDraw {
 public:
  TCaseDraw(uint64_t seed, uint64_t index) : Engine(seed * 0x9E3779B97F4A7C15ull + index) {}

  // A whole number in [low, high], high - low < 2^63; the modulo's bias is far below any
  // difference the cases could make.
  int64_t Between(int64_t low, int64_t high) {
    const auto span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int64_t>(Engine() % span);
  }
  bool Chance(int percent) { return Between(0, 99) < percent; }

  // A size spread evenly over the orders of magnitude from 1 to 2^31 - 1.
  int32_t AnySize() {
    const int64_t bits = Between(0, 31);
    const int64_t top = bits == 31 ? kInt32Max : (int64_t{1} << bits);
    return static_cast<int32_t>(Between(std::max<int64_t>(1, top / 2), top));
  }
  // Within a few pixels of either end of the 32-bit range.
  int32_t NearTheEnds() {
    return static_cast<int32_t>(Chance(50) ? kInt32Min + Between(0, 3) : kInt32Max - Between(0, 3));
  }

  int32_t RabbitSpeed() {
    const int64_t kind = Between(0, 99);
    if (kind < 15) return 0;                                     // standing
    if (kind < 40) return static_cast<int32_t>(-Between(1, 8));  // creeping south
    if (kind < 65) return -AnySize();                            // southbound, any speed
    if (kind < 75) return static_cast<int32_t>(Between(1, 8));   // running home
    if (kind < 85) return AnySize();                             // home, any speed
    return NearTheEnds();
  }

  int32_t DogSpeed(int32_t rabbit) {
    const int64_t kind = Between(0, 99);
    const int64_t sign = Chance(50) ? 1 : -1;
    if (kind < 25) return static_cast<int32_t>(Between(-8, 8));
    if (kind < 50) {
      // Near the rabbit's speed, chasing or running away.
      const int64_t size = (rabbit < 0 ? -int64_t{rabbit} : int64_t{rabbit}) + Between(-3, 3);
      return static_cast<int32_t>(std::clamp<int64_t>(sign * size, kInt32Min, kInt32Max));
    }
    if (kind < 65) return NearTheEnds();  // the half-circle speeds 2^31 - 1 and -2^31 among them
    return static_cast<int32_t>(sign * AnySize());
  }

  TPoint DogAt() {
    const int64_t kind = Between(0, 99);
    if (kind < 55) {
      return {static_cast<int32_t>(Between(0, kFieldWidth - 1)),
              static_cast<int32_t>(Between(0, kFieldHeight - 1))};
    }
    if (kind < 75) {
      return {kColumnLeft + static_cast<int32_t>(Between(-1, 1)),
              static_cast<int32_t>(Between(0, kFieldHeight - 1))};
    }
    if (kind < 95) {
      return {kColumnLeft + static_cast<int32_t>(Between(-40, 40)),
              kRabbitTop + static_cast<int32_t>(Between(-60, 60))};
    }
    return {static_cast<int32_t>(Between(kInt32Min, kInt32Max)),
            static_cast<int32_t>(Between(kInt32Min, kInt32Max))};
  }

  int32_t Limit(const TChaseSettings& s) {
    const int64_t kind = Between(0, 99);
    if (kind < 20 && s.RabbitSpeed < 0) {
      // The last step at which a rabbit running south still lies a few of both speeds short of
      // the 32-bit end, where the stops' room for the coordinates runs out.
      const int64_t flight = -int64_t{s.RabbitSpeed};
      const int64_t leap = s.DogSpeed < 0 ? -int64_t{s.DogSpeed} : int64_t{s.DogSpeed};
      const int64_t room = int64_t{kInt32Max} - (kRabbitTop + kDesignedRabbit.Height / 2) -
                           Between(0, 3 * (leap + flight));
      const int64_t last = room / flight;
      if (last >= 1 && last <= kLongestLimit) return static_cast<int32_t>(last);
    }
    if (kind < 45) return static_cast<int32_t>(Between(1, 300));
    if (kind < 90) return static_cast<int32_t>(Between(300, 3000));
    return static_cast<int32_t>(Between(3000, kLongestLimit));
  }

 private:
  std::mt19937_64 Engine;
};

std::optional<int64_t> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  return std::strtoll(text, nullptr, 10);
}

// Checks case `index` of `seed`: the chase at its drawn limit, and where the whole run ends (or
// stops at a repeat) before that limit, again at limits from two before that step to one after.
// Returns how many verdicts differed, each reported.
int CheckCase(uint64_t seed, int64_t index) {
  TCaseDraw draw(seed, static_cast<uint64_t>(index));
  TRandomCase c;
  c.Settings.RabbitSpeed = draw.RabbitSpeed();
  c.Settings.DogSpeed = draw.DogSpeed(c.Settings.RabbitSpeed);
  c.Settings.Hungry = draw.Chance(40);
  c.DogAt = draw.DogAt();
  c.MaxSteps = draw.Limit(c.Settings);
  int differed = 0;
  const auto compare = [&](int32_t maxSteps) {
    TRandomCase at = c;
    at.MaxSteps = maxSteps;
    const TChaseVerdict whole = ChaseFromStart(c.Settings, c.DogAt, maxSteps);
    const TChaseVerdict fast = FollowChase(c.Settings, c.DogAt, maxSteps);
    if (fast == whole) return whole;
    ++differed;
    ADD_FAILURE() << "seed " << seed << ", case " << index << ": " << Describe(at) << ": fast "
                  << Describe(fast) << ", whole run " << Describe(whole);
    return whole;
  };
  const TChaseVerdict whole = compare(c.MaxSteps);
  if (whole.Steps < c.MaxSteps) {
    for (int64_t limit = int64_t{whole.Steps} - 2; limit <= int64_t{whole.Steps} + 1; ++limit) {
      if (limit >= 0 && limit != c.MaxSteps) compare(static_cast<int32_t>(limit));
    }
  }
  return differed;
}

TEST(FastChaseRandomTest, RandomChasesNearTheStopsEdgesMatchTheWholeRun) {
  const auto seed =
      static_cast<uint64_t>(FromEnvironment("CORVANE_FAST_CHASE_SEED").value_or(kSeed));
  if (const std::optional<int64_t> only = FromEnvironment("CORVANE_FAST_CHASE_CASE")) {
    EXPECT_EQ(CheckCase(seed, *only), 0);
    return;
  }
  const auto started = std::chrono::steady_clock::now();
  int checked = 0;
  int differed = 0;
  while (checked < kCases && differed < 10) {
    differed += CheckCase(seed, checked);
    ++checked;
    if (checked % 256 == 0 && std::chrono::steady_clock::now() - started > kBudget) break;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("checked %d of %d cases of seed %llu in %.2f s\n", checked, kCases,
              static_cast<unsigned long long>(seed), seconds);
  RecordProperty("cases", checked);
  EXPECT_EQ(differed, 0) << "replay a case alone with CORVANE_FAST_CHASE_SEED=" << seed
                         << " CORVANE_FAST_CHASE_CASE=<case>";
}

}  // namespace
}  // namespace corvane
