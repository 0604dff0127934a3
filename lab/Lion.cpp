// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Scenarios.h"

namespace corvane::lab {
namespace {

constexpr double kPi = std::numbers::pi;


double Length(TPlanePoint p) {
  return std::hypot(p.X, p.Y);
}

TPlanePoint Less(TPlanePoint a, TPlanePoint b) {
  return {a.X - b.X, a.Y - b.Y};
}

// The radius strategy's move of at most `reach` from `lion` for a man at `man`: the point of the
// segment from the centre to the man nearest him that the move reaches. A lion on the radius
// through the man before his move stays within reach of the new radius, as he moved no farther.
TPlanePoint RadiusMove(TPlanePoint lion, TPlanePoint man, double reach) {
  const double r = Length(man);
  if (r == 0) return man;
  const TPlanePoint u{man.X / r, man.Y / r};
  // |t u - lion| = reach: t^2 - 2 t (u.lion) + |lion|^2 - reach^2 = 0.
  const double b = u.X * lion.X + u.Y * lion.Y;
  const double c = lion.X * lion.X + lion.Y * lion.Y - reach * reach;
  const double disc = b * b - c;
  if (disc < 0) {
    // Out of reach of the radius (only by rounding): as far toward its nearest point as it can.
    const TPlanePoint foot{u.X * b, u.Y * b};
    const TPlanePoint to = Less(foot, lion);
    const double d = Length(to);
    return {lion.X + to.X / d * reach, lion.Y + to.Y / d * reach};
  }
  const double along = std::clamp(b + std::sqrt(disc), 0.0, r);
  return {u.X * along, u.Y * along};
}

}  // namespace

double WallCaptureTime(double radius) {
  return kPi * radius / (2 * kLionSpeed);
}

TBesicovitchBound BesicovitchBound(double radius, double horizon) {
  TLionSetup setup;
  setup.Radius = radius;
  const TLionChase start(setup);
  const double r0 = radius / 2;
  const double c = start.LegScale();
  TBesicovitchBound b;
  double log10d = std::log10(r0);  // the first lion starts at the centre
  double squares = r0 * r0;
  double time = 0;
  while (time < horizon) {
    ++b.Legs;
    const double l = c / static_cast<double>(b.Legs);
    // log10(d^2 / (sqrt(d^2 + l^2) + l)), d^2 computed only while it does not underflow.
    const double d2 = log10d > -150 ? std::pow(10.0, 2 * log10d) : 0;
    log10d = 2 * log10d - std::log10(std::sqrt(d2 + l * l) + l);
    squares += l * l;
    time += l / kLionSpeed;
  }
  b.Log10Nearest = log10d;
  b.Farthest = std::sqrt(squares);
  return b;
}

TLionChase::TLionChase(const TLionSetup& setup)
    : Setup_(setup), Man_{setup.Run == TManRun::Wall ? setup.Radius : setup.Radius / 2, 0} {
  const double R = setup.Radius;
  Lions_.push_back({0, 0});
  if (setup.Lions > 1) Lions_.push_back({0, R / 2});
  // His legs' squares add up to c^2 pi^2 / 6, which keeps him inside the wall from R / 2 out.
  LegScale_ = std::sqrt(R * R - Man_.X * Man_.X) * std::sqrt(6.0) / kPi;
  Nearest_ = Length(Less(Man_, Lions_[0]));
  for (const TPlanePoint lion : Lions_) Nearest_ = std::min(Nearest_, Length(Less(Man_, lion)));
  Farthest_ = Length(Man_);
  Now_.resize(1 + Lions_.size());
  if (setup.Run == TManRun::Besicovitch) StartLeg();
  Publish();
}

void TLionChase::StartLeg() {
  ++Leg_;
  LegLeft_ = LegScale_ / static_cast<double>(Leg_);
  TPlanePoint nearest = Lions_[0];
  for (const TPlanePoint lion : Lions_) {
    if (Length(Less(Man_, lion)) < Length(Less(Man_, nearest))) nearest = lion;
  }
  TPlanePoint away = Less(Man_, nearest);
  const double d = Length(away);
  if (d == 0) away = {1, 0};
  away = {away.X / std::max(d, 1e-300), away.Y / std::max(d, 1e-300)};
  // At right angles to the line from the lion, on the side not away from the centre.
  TPlanePoint n{-away.Y, away.X};
  if (n.X * Man_.X + n.Y * Man_.Y > 0) n = {-n.X, -n.Y};
  Heading_ = n;
}

void TLionChase::Publish() {
  Now_[0] = {kSceneCentre.X + Man_.X, kSceneCentre.Y - Man_.Y};
  for (size_t i = 0; i < Lions_.size(); ++i) {
    Now_[i + 1] = {kSceneCentre.X + Lions_[i].X, kSceneCentre.Y - Lions_[i].Y};
  }
}

void TLionChase::Step() {
  if (Ended()) return;
  ++Steps_;
  const double move = kLionSpeed * Setup_.Step;
  const double R = Setup_.Radius;
  if (Setup_.Run == TManRun::Wall) {
    const double a = std::atan2(Man_.Y, Man_.X) + move / R;
    Man_ = {R * std::cos(a), R * std::sin(a)};
  } else {
    // A move ends at the end of its leg; the next leg starts with the next move.
    const double run = std::min(move, LegLeft_);
    Man_ = {Man_.X + Heading_.X * run, Man_.Y + Heading_.Y * run};
    LegLeft_ -= run;
    const double r = Length(Man_);
    if (r > R) Man_ = {Man_.X * R / r, Man_.Y * R / r};  // the wall stops him
    if (LegLeft_ <= 0) StartLeg();
  }
  Farthest_ = std::max(Farthest_, Length(Man_));
  for (size_t i = 0; i < Lions_.size(); ++i) {
    TPlanePoint& lion = Lions_[i];
    if (Length(Less(Man_, lion)) <= move) {
      lion = Man_;
      Caught_ = true;
    } else if (i == 0) {
      lion = RadiusMove(lion, Man_, move);
    } else {
      const TPlanePoint to = Less(Man_, lion);
      const double d = Length(to);
      lion = {lion.X + to.X / d * move, lion.Y + to.Y / d * move};
    }
    Nearest_ = std::min(Nearest_, Length(Less(Man_, lion)));
  }
  Publish();
}

}  // namespace corvane::lab

namespace corvane::lab {

// The lion and the man (R. Rado's problem, with A. S. Besicovitch's escape, in J. E. Littlewood,
// "A Mathematician's Miscellany", Methuen, 1953): in continuous time the man on Besicovitch's
// path is never caught, the man on the wall is caught after pi R / (2 v); a lion moving in whole
// steps catches both.
TScenarioResult RunLion(const TScenarioOptions& o, const TScenarioStepSink& onStep) {
  TLionSetup setup;
  setup.Run = o.WallRun ? TManRun::Wall : TManRun::Besicovitch;
  setup.Lions = o.Lions;
  setup.MaxSteps = o.MaxSteps;
  TLionChase chase(setup);
  onStep(0, chase.Now());
  while (!chase.Ended()) {
    chase.Step();
    onStep(chase.Steps(), chase.Now());
  }
  TScenarioResult r;
  r.Scenario = TScenario::Lion;
  r.Unended = !chase.Caught();
  r.Discrete = {{"steps", static_cast<double>(chase.Steps())}, {"nearest", chase.Nearest()}};
  char discrete[160];
  std::snprintf(
      discrete, sizeof discrete,
      chase.Caught() ? "discrete caught after %lld steps" : "discrete free after %lld steps",
      static_cast<long long>(chase.Steps()));
  char continuous[256];
  if (o.WallRun) {
    const double t = WallCaptureTime(setup.Radius);
    r.Continuous = {{"capture_time", t}};
    std::snprintf(continuous, sizeof continuous,
                  "continuous caught after %.2f steps (pi R / 2v) by the radius lion", t);
  } else if (o.Lions > 1) {
    // Besicovitch's legs keep clear of the one lion they are at right angles to.
    std::snprintf(continuous, sizeof continuous,
                  "continuous: Besicovitch's path escapes one lion; against two it gives no bound");
  } else {
    const TBesicovitchBound b = BesicovitchBound(setup.Radius, kBesicovitchHorizon);
    r.Continuous = {{"legs", static_cast<double>(b.Legs)},
                    {"log10_nearest", b.Log10Nearest},
                    {"farthest", b.Farthest}};
    std::snprintf(continuous, sizeof continuous,
                  "continuous never caught: in %.0f steps (%lld legs) no lion comes within "
                  "%s px, the man within %.2f of the centre",
                  kBesicovitchHorizon, static_cast<long long>(b.Legs),
                  PowerOfTenText(b.Log10Nearest).c_str(), b.Farthest);
  }
  char line[512];
  std::snprintf(line, sizeof line, "lion: R=%.0f man=%s lions=%d: %s; %s", setup.Radius,
                o.WallRun ? "wall" : "besicovitch", o.Lions, discrete, continuous);
  r.Line = line;
  return r;
}

TWallRun ContinuousWallRun(double radius, double t) {
  const double a = std::clamp(t, 0.0, WallCaptureTime(radius)) * kLionSpeed / radius;
  const double lion = radius * std::sin(a);
  return {{kSceneCentre.X + radius * std::cos(a), kSceneCentre.Y - radius * std::sin(a)},
          {kSceneCentre.X + lion * std::cos(a), kSceneCentre.Y - lion * std::sin(a)}};
}

std::string PowerOfTenText(double log10) {
  char text[64];
  if (!std::isfinite(log10) || std::fabs(log10) < 1e6) {
    std::snprintf(text, sizeof text, "10^%.6g", log10);
    return text;
  }
  std::snprintf(text, sizeof text, "%.5e", log10);  // "-3.98786e+62", rounded as %g rounds
  std::string figure(text);
  const size_t e = figure.find('e');
  std::string mantissa = figure.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return "10^(" + mantissa + " x 10^" + std::to_string(std::stoi(figure.substr(e + 1))) + ")";
}

}  // namespace corvane::lab
