// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MeetingTime's one-division answer for a faster dog against the two-root search it shortcuts:
// the intercepting law's step, its goldens and its continuous reference rest on the two giving
// the same double, bit for bit, so both are compared over edge rows and random inputs.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "PursuitLaws.h"

namespace corvane::lab {
namespace {

// The whole solve: both roots of (v.v - w^2) t^2 + 2 (r.v) t + r.r = 0 divided out, the
// earliest positive one kept (MeetingTime as it was before its shortcut for a faster dog).
std::optional<double> TwoRootMeetingTime(TPlanePoint toward, TPlanePoint velocity, double speed) {
  const double w = std::abs(speed);
  const double a = velocity.X * velocity.X + velocity.Y * velocity.Y - w * w;
  const double b = 2 * (toward.X * velocity.X + toward.Y * velocity.Y);
  const double c = toward.X * toward.X + toward.Y * toward.Y;
  if (c == 0) return 0.0;
  if (std::abs(a) <= 1e-12 * (w * w + 1)) {
    if (b < 0) return -c / b;
    return std::nullopt;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  const double root = std::sqrt(disc);
  const double q = -0.5 * (b + std::copysign(root, b));
  double best = -1;
  for (double t : {q / a, q != 0 ? c / q : -1.0}) {
    if (t > 0 && (best < 0 || t < best)) best = t;
  }
  if (best < 0) return std::nullopt;
  return best;
}

// Empty and a value are told apart, and values by their bits (so -0 and 0, and every NaN, are
// distinct answers).
std::string Said(const std::optional<double>& t) {
  if (!t) return "none";
  return std::to_string(std::bit_cast<uint64_t>(*t)) + " (" + std::to_string(*t) + ")";
}

void ExpectSameAnswer(TPlanePoint toward, TPlanePoint v, double speed) {
  EXPECT_EQ(Said(MeetingTime(toward, v, speed)), Said(TwoRootMeetingTime(toward, v, speed)))
      << "toward " << toward.X << "," << toward.Y << " v " << v.X << "," << v.Y << " speed "
      << speed;
}

struct TMeetingRow {
  const char* Name;
  TPlanePoint Toward;
  TPlanePoint V;
  double Speed;
};

class MeetingTimeShortcut : public ::testing::TestWithParam<TMeetingRow> {};

TEST_P(MeetingTimeShortcut, GivesTheTwoRootAnswer) {
  const TMeetingRow& row = GetParam();
  ExpectSameAnswer(row.Toward, row.V, row.Speed);
  // The mirror images turn the sign of r.v, and with it which root the shortcut divides out.
  ExpectSameAnswer({-row.Toward.X, -row.Toward.Y}, row.V, row.Speed);
  ExpectSameAnswer(row.Toward, {-row.V.X, -row.V.Y}, -row.Speed);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

const TMeetingRow kMeetingRows[] = {
    {"RabbitComingTowardTheDog", {100, 0}, {-3, 0}, 10},
    {"RabbitRunningAway", {100, 0}, {3, 0}, 10},
    {"RabbitCrossingTheLineOfSight", {0, -200}, {5, 0}, 8},
    {"StandingRabbit", {30, 40}, {0, 0}, 5},
    {"NegativeDogSpeed", {30, 40}, {1, 2}, -5},
    {"DogOnTheRabbit", {0, 0}, {1, 1}, 5},
    {"EqualSpeedsTakeTheirOwnBranch", {100, 0}, {-3, 4}, 5},
    {"FasterRabbitTwoMeetings", {100, 0}, {-10, 1}, 5},
    {"FasterRabbitNoMeeting", {100, 0}, {10, 1}, 5},
    {"TinyDistanceUnderflowsTheRoot", {1e-200, 0}, {0, 1e-200}, 1},
    {"SubnormalDistance", {kTiny, kTiny}, {0, 0}, 1},
    {"SquaredSpeedOverflows", {1e-160, 0}, {-1, 0}, 1e300},
    {"HugeSpeedOverflowsTheSquare", {100, 0}, {1, 0}, 1e200},
    {"HugeDistance", {1e160, -1e160}, {3, 0}, 10},
    {"InfiniteSpeed", {100, 0}, {1, 0}, kInf},
    {"InfiniteDistance", {kInf, 0}, {1, 0}, 10},
    {"NaNVelocity", {100, 0}, {kNaN, 0}, 10},
    {"NaNSpeed", {100, 0}, {1, 0}, kNaN},
    {"NaNDistance", {kNaN, 1}, {1, 0}, 10},
    {"NegativeZeroProduct", {-0.0, 7}, {1, 0}, 10},
    // 4ac underflows, so the root is 0 and q is +0 (from r.v = -0): the c / q of +infinity is
    // no meeting.
    {"ZeroRootFromANegativeZeroProduct", {3e-162, 1e-170}, {-0.0, -0.0}, 1e-5},
};

INSTANTIATE_TEST_SUITE_P(EdgeInputs, MeetingTimeShortcut, ::testing::ValuesIn(kMeetingRows),
                         [](const auto& info) { return std::string(info.param.Name); });

// The lab's chases: distances of a few pixels to the field's size and beyond, rabbits slower and
// faster than the dog in every direction, whole-pixel and real positions alike.
TEST(MeetingTimeShortcutRandom, GivesTheTwoRootAnswerOverRandomChases) {
  std::mt19937_64 random(20270105);
  std::uniform_real_distribution<double> coordinate(-2000, 2000);
  std::uniform_real_distribution<double> speed(-50, 50);
  std::uniform_int_distribution<int> pixel(-700, 700);
  std::uniform_int_distribution<int> wholeSpeed(-30, 30);
  int positive = 0;
  for (int i = 0; i < 200000; ++i) {
    const bool whole = i % 2 == 0;
    const TPlanePoint toward = whole ? TPlanePoint{double(pixel(random)), double(pixel(random))}
                                     : TPlanePoint{coordinate(random), coordinate(random)};
    const TPlanePoint v = whole
                              ? TPlanePoint{double(wholeSpeed(random)), double(wholeSpeed(random))}
                              : TPlanePoint{speed(random), speed(random)};
    const double dog = whole ? double(wholeSpeed(random)) : speed(random);
    const std::optional<double> t = MeetingTime(toward, v, dog);
    positive += t && *t > 0 ? 1 : 0;
    ExpectSameAnswer(toward, v, dog);
    if (::testing::Test::HasFailure()) break;
  }
  // The sweep reaches the meetings the shortcut computes, not only the empty answers.
  EXPECT_GT(positive, 50000);
}

}  // namespace
}  // namespace corvane::lab
