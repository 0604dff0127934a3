// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lake.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Scenarios.h"

namespace corvane::lab {
namespace {

constexpr double kPi = std::numbers::pi;

// The angle a going counter-clockwise takes to reach b, in [0, 2 pi).
double TurnTo(double a, double b) {
  double d = std::fmod(b - a, 2 * kPi);
  if (d < 0) d += 2 * kPi;
  return d;
}

double AngleOf(TPlanePoint p) {
  return std::atan2(p.Y, p.X);
}

}  // namespace

double LakeLandingAngle(double k) {
  return std::acos(1 / k);
}

double LakeMargin(double k, TLakeDash dash) {
  const double r = kLakeRadius;
  const double v = kSwimmerSpeed;
  if (dash == TLakeDash::Radial) return r * kPi / (k * v) - r * (1 - 1 / k) / v;
  return r * (kPi + LakeLandingAngle(k)) / (k * v) - r * std::sqrt(1 - 1 / (k * k)) / v;
}

double LakeThreshold(TLakeDash dash) {
  if (dash == TLakeDash::Radial) return kPi + 1;
  // The margin falls through zero once between 2 and 10: bisect it to the last bit.
  double lo = 2;
  double hi = 10;
  while (true) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) return mid;
    (LakeMargin(mid, dash) > 0 ? lo : hi) = mid;
  }
}

TLakeChase::TLakeChase(double k, TLakeDash dash, int64_t maxSteps, double radius)
    : K_(k), Dash_(dash), MaxSteps_(maxSteps), R_(radius), Inner_(radius / k - kSwimmerSpeed) {
  const double v = kSwimmerSpeed;
  const double his = k * v / R_;             // his angle a step
  const double circling = v / Inner_ - his;  // what she gains on him a circling step
  double opens = 0;                          // the most her dash's angle runs ahead of his
  if (dash == TLakeDash::Tangent) {
    // Along the tangent her angle is atan(s / Inner) after s pixels, his k s / R: the lead peaks
    // where her angular rate has fallen to his, and his move comes a step after hers.
    const double s = Inner_ * std::sqrt(std::max(0.0, R_ / (k * Inner_) - 1));
    opens = std::atan(s / Inner_) - his * s / v + his;
  }
  Slack_ = opens + circling;
  His_ = kPi;
  Publish();
}

void TLakeChase::Publish() {
  Now_[0] = {kSceneCentre.X + R_ * std::cos(His_), kSceneCentre.Y - R_ * std::sin(His_)};
  Now_[1] = {kSceneCentre.X + Her_.X, kSceneCentre.Y - Her_.Y};
}

void TLakeChase::Step() {
  if (Ended()) return;
  const double v = kSwimmerSpeed;
  ++Steps_;
  const double r = std::hypot(Her_.X, Her_.Y);
  if (Phase_ == TPhase::Out) {
    const double to = std::min(r + v, Inner_);
    Her_ = {to, 0};
    if (to >= Inner_) Phase_ = TPhase::Circle;
  } else {
    if (Phase_ == TPhase::Circle) {
      const double a = AngleOf(Her_);
      if (TurnTo(His_, a) + Slack_ < kPi) {
        const double next = a + v / Inner_;
        Her_ = {Inner_ * std::cos(next), Inner_ * std::sin(next)};
      } else {
        Phase_ = TPhase::Dash;
        DashAngle_ = a;
        Heading_ = Dash_ == TLakeDash::Tangent ? TPlanePoint{-std::sin(a), std::cos(a)}
                                               : TPlanePoint{std::cos(a), std::sin(a)};
      }
    }
    if (Phase_ == TPhase::Dash) {
      const TPlanePoint to{Her_.X + Heading_.X * v, Her_.Y + Heading_.Y * v};
      if (std::hypot(to.X, to.Y) >= R_) {
        // Where the step crosses the bank: |Her + Heading s| = R.
        const double b = Her_.X * Heading_.X + Her_.Y * Heading_.Y;
        const double c = Her_.X * Her_.X + Her_.Y * Her_.Y - R_ * R_;
        const double s = -b + std::sqrt(b * b - c);
        Her_ = {Her_.X + Heading_.X * s, Her_.Y + Heading_.Y * s};
        LandingAngle_ = AngleOf(Her_);
        const double turn = TurnTo(His_, LandingAngle_);
        const double arc = R_ * std::min(turn, 2 * kPi - turn);
        Margin_ = arc / (K_ * v) - s / v;
        Landed_ = true;
      } else {
        Her_ = to;
      }
    }
  }
  // His run toward her nearest bank point, the shorter way, never past it.
  if (Her_.X != 0 || Her_.Y != 0) {
    const double turn = TurnTo(His_, AngleOf(Her_));
    if (turn == 0) {
      Publish();
      return;
    }
    if (turn < kPi) Way_ = 1;
    if (turn > kPi) Way_ = -1;
    const double left = Way_ > 0 ? turn : 2 * kPi - turn;
    His_ += Way_ * std::min(K_ * v / R_, left);
  }
  Publish();
}

}  // namespace corvane::lab

namespace corvane::lab {
namespace {

std::string LakeFormat(const char* format, auto... values) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

const char* Outcome(bool escapes) {
  return escapes ? "escapes" : "caught";
}

}  // namespace

// The lady in the lake, with the pursuer running round the bank (the problem as told in
// M. Gardner, "Mathematical Carnival", Knopf, 1975, and solved in P. J. Nahin, "Chases and
// Escapes", Princeton University Press, 2007): circling at R / k she gets him across the pond;
// the dash along the tangent escapes for k below 4.6033..., the one along the radius only for
// k below pi + 1.
TScenarioResult RunLake(const TScenarioOptions& o, const TScenarioStepSink& onStep) {
  const double k = o.Ratio.value_or(kDefaultLakeRatio);
  TLakeChase tangent(k, TLakeDash::Tangent, o.MaxSteps);
  onStep(0, tangent.Now());
  while (!tangent.Ended()) {
    tangent.Step();
    onStep(tangent.Steps(), tangent.Now());
  }
  TLakeChase radial(k, TLakeDash::Radial, o.MaxSteps);
  while (!radial.Ended()) radial.Step();
  TScenarioResult r;
  r.Scenario = TScenario::Lake;
  r.Unended = !tangent.Landed() || !radial.Landed();
  const double margin = LakeMargin(k, TLakeDash::Tangent);
  const double radialMargin = LakeMargin(k, TLakeDash::Radial);
  const double threshold = LakeThreshold(TLakeDash::Tangent);
  const double landing = LakeLandingAngle(threshold);
  r.Discrete = {{"steps", static_cast<double>(tangent.Steps())},
                {"margin", tangent.Margin()},
                {"radial_margin", radial.Margin()}};
  r.Continuous = {{"margin", margin},
                  {"radial_margin", radialMargin},
                  {"landing_angle", LakeLandingAngle(k)},
                  {"threshold", threshold},
                  {"threshold_landing_angle", landing},
                  {"radial_threshold", LakeThreshold(TLakeDash::Radial)}};
  const auto discrete = [](const TLakeChase& c) {
    if (!c.Landed()) {
      return LakeFormat("discrete still swimming after %lld steps",
                        static_cast<long long>(c.Steps()));
    }
    return LakeFormat("discrete %s after %lld steps, margin %.2f steps", Outcome(c.Escaped()),
                      static_cast<long long>(c.Steps()), c.Margin());
  };
  r.Line = LakeFormat(
      "lake: k=%.2f R=%.0f: tangent dash: %s; continuous %s, margin %.2f steps, landing angle "
      "%.7f; radial dash: %s; continuous %s, margin %.2f steps; she escapes iff k < %.7f "
      "(landing angle %.7f), by the radial dash iff k < pi + 1 = %.7f",
      k, kLakeRadius, discrete(tangent).c_str(), Outcome(margin > 0), margin, LakeLandingAngle(k),
      discrete(radial).c_str(), Outcome(radialMargin > 0), radialMargin, threshold, landing,
      LakeThreshold(TLakeDash::Radial));
  return r;
}

}  // namespace corvane::lab
