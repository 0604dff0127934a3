// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scenarios.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>

#include "ChoiceTable.h"
#include "Continuous.h"
#include "HeadlessChase.h"
#include "Hypot.h"
#include "Lake.h"
#include "Lion.h"

namespace corvane::lab {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTagDistance = kScenarioTagDistance;
// A regular polygon whose side is one step only turns in place, each mouse landing where the
// next one was, so the discrete side shrinks toward one step without reaching it: the mice are
// taken to meet once it is under two steps.
constexpr double kMeetingSides = 2;

double Distance(TPlanePoint a, TPlanePoint b) {
  return Hypot(a.X - b.X, a.Y - b.Y);
}

// The field with the dog's and the rabbit's centres where they are asked for.
TChaseField FieldWithCentres(TPlanePoint dog, TPlanePoint rabbit) {
  TChaseField f = FieldAtStart();
  f.Dog.Left = static_cast<int32_t>(std::lround(dog.X)) - f.Dog.Width / 2;
  f.Dog.Top = static_cast<int32_t>(std::lround(dog.Y)) - f.Dog.Height / 2;
  f.Rabbit.Left = static_cast<int32_t>(std::lround(rabbit.X)) - f.Rabbit.Width / 2;
  f.Rabbit.Top = static_cast<int32_t>(std::lround(rabbit.Y)) - f.Rabbit.Height / 2;
  return f;
}

std::string Format(const char* format, auto... values) {
  char buffer[320];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// A continuous time in steps, to two decimals; past 1e15 steps, far beyond any run, to six figures
// with an exponent: the fog's spiral for k just above 1 takes e^400 steps and more, whose two
// hundred digits would cut its line short.
std::string StepsFigure(double t) {
  return std::abs(t) < 1e15 ? Format("%.2f", t) : Format("%.6g", t);
}

double PondRatio(const TScenarioOptions& o) {
  return o.Ratio.value_or(kDefaultPondRatio);
}
double FogRatio(const TScenarioOptions& o) {
  return o.Ratio.value_or(kDefaultFogRatio);
}

// Hands the lab chase's steps, from the start, to onStep as they are computed, dog then rabbit.
void RunHandingOut(TLabChase& chase, const TScenarioStepSink& onStep) {
  const auto handOut = [&](const TLabStep& at) {
    const std::array<TPlanePoint, 2> centres{at.State.Dog, at.State.Rabbit};
    onStep(at.State.Step, centres);
  };
  handOut(chase.At(0));
  while (!chase.Ended()) handOut(chase.Step());
}

// The lab chase is recorded (the pond's figure reads its last lap back), which its set-up bounds:
// the pond to kPondLaps laps whatever the step limit, the designed chase to its catch.
TScenarioResult RunLabScenario(TScenario scenario, const TScenarioOptions& o,
                               const TScenarioStepSink& onStep) {
  const TScenarioSetup setup = SetUpScenario(scenario, o);
  TLabChase chase(setup.Settings, setup.Field, setup.MaxSteps);
  RunHandingOut(chase, onStep);
  TScenarioResult r;
  r.Scenario = scenario;
  r.Unended = chase.EndReason() == TLabEnd::StepLimit && setup.LimitShortens;
  const std::optional<TChaseOutcome> outcome = chase.Outcome();
  r.Discrete.push_back({"steps", static_cast<double>(chase.Steps())});
  if (scenario == TScenario::Designed) {
    const std::optional<double> ideal = ClosedFormCaptureTime(setup.Settings, setup.Field);
    if (ideal) r.Continuous.push_back({"capture_time", *ideal});
    r.Summary.Outcome = outcome;
    r.Summary.Steps = chase.Steps();
    r.Summary.ContinuousTime = ideal;
    r.Line = Format("designed: discrete %s after %lld steps; continuous capture after %.2f steps",
                    outcome ? std::string(ChaseOutcomeName(*outcome)).c_str() : "no end",
                    static_cast<long long>(chase.Steps()), ideal.value_or(0));
    return r;
  }
  // Hathaway's duck in the pond: the dog swimming at k v from the centre after the duck on the
  // rim settles for k < 1 on the circle of radius k R, the duck's bearing always tangent to it,
  // and for k >= 1 catches the duck (A. S. Hathaway, problem 2801, American Mathematical Monthly
  // 27 (1920), with the solutions in volume 28 (1921); see also P. J. Nahin, "Chases and
  // Escapes", Princeton University Press, 2007).
  const double k = setup.Ratio;
  const double R = setup.Settings.Radius;
  const TPlanePoint centre = *setup.Settings.Centre;
  r.Summary.Outcome = outcome;
  r.Summary.Steps = chase.Steps();
  r.Summary.Ratio = k;
  r.Summary.Radius = R;
  // The discrete chase's half of the line: its end, or where its dog settled.
  std::string discrete;
  if (outcome) {
    discrete =
        Format("discrete %s after %lld steps", std::string(ChaseOutcomeName(*outcome)).c_str(),
               static_cast<long long>(chase.Steps()));
  } else {
    // The dog's mean distance from the centre over the duck's last lap.
    const auto lap = static_cast<int64_t>(std::ceil(2 * kPi * R / setup.Settings.RabbitSpeed));
    double sum = 0;
    int64_t counted = 0;
    for (int64_t s = std::max<int64_t>(0, chase.Steps() - lap); s <= chase.Steps(); ++s) {
      sum += Distance(chase.At(s).State.Dog, centre);
      ++counted;
    }
    const double limit = sum / static_cast<double>(counted);
    r.Discrete.push_back({"limit_radius", limit});
    r.Summary.LimitRadius = limit;
    discrete = Format("discrete limit radius %.2f over the last lap of %lld steps", limit,
                      static_cast<long long>(chase.Steps()));
  }
  // The continuous half follows from k alone, whatever the discrete dog did: below 1 the dog
  // settles on the circle of radius k R; from 1 on it catches the duck. It is timed to the same
  // tag distance as the discrete dog, since for k = 1 it only comes ever nearer the duck and its
  // capture proper never comes.
  std::string continuous;
  if (k < 1) {
    r.Continuous.push_back({"limit_radius", k * R});
    r.Summary.ContinuousRadius = k * R;
    continuous = Format("continuous k*R = %.2f", k * R);
  } else {
    const TContinuousChase c = IntegrateContinuous(
        setup.Settings, setup.Field, static_cast<double>(setup.MaxSteps), kTagDistance);
    if (c.CaptureTime) r.Continuous.push_back({"tag_time", *c.CaptureTime});
    r.Summary.ContinuousTime = c.CaptureTime;
    continuous = Format("continuous (k >= 1 catches) within the tag distance after %s steps",
                        c.CaptureTime ? Format("%.2f", *c.CaptureTime).c_str() : "no");
  }
  r.Line = Format("pond: k=%.2f R=%.0f: %s; %s", k, R, discrete.c_str(), continuous.c_str());
  return r;
}

// Hands the steps of a chase of its own (the fog's, the mice's), from the start, to onStep as
// they are computed.
template <typename Chase>
void RunHandingOut(Chase& chase, const TScenarioStepSink& onStep) {
  onStep(0, chase.Now());
  while (!chase.Ended()) {
    chase.Step();
    onStep(chase.Steps(), chase.Now());
  }
}

// The cutter and the boat in fog: after the straight run the pursuer keeps its distance from the
// sighting point equal to the boat's, dr/dt = v, while turning at r dtheta/dt = sqrt(k^2 - 1) v,
// so r = r0 exp(theta / sqrt(k^2 - 1)) and it crosses every course within one turn (the exercise
// of the coast guard cutter and the boat in fog in G. F. Simmons, "Differential Equations with
// Applications and Historical Notes", McGraw-Hill, 1972).
TScenarioResult RunFog(const TScenarioOptions& o, const TScenarioStepSink& onStep) {
  const TFogSetup setup = SetUpFog(o);
  TFogChase chase(setup, o.Rounding, o.MaxSteps);
  RunHandingOut(chase, onStep);
  TScenarioResult r;
  r.Scenario = TScenario::Fog;
  r.Unended = !chase.Met();
  const double meet = FogMeetingTime(setup);
  const double worst = FogWorstTime(setup);
  r.Discrete.push_back({"steps", static_cast<double>(chase.Steps())});
  r.Discrete.push_back({"path_length", chase.PathLength()});
  // Timed as the discrete chase is, to the tag distance, beside the exact meeting.
  const double tagged = FogTimeWithin(setup, kTagDistance);
  r.Continuous.push_back({"meeting_time", meet});
  r.Continuous.push_back({"tag_time", tagged});
  r.Continuous.push_back({"worst_time", worst});
  r.Summary.Met = chase.Met();
  r.Summary.Steps = chase.Steps();
  r.Summary.Ratio = setup.Ratio;
  r.Summary.Distance = setup.Distance;
  r.Summary.HeadingDeg = setup.HeadingDeg;
  r.Summary.PathLength = chase.PathLength();
  r.Summary.ContinuousTime = tagged;
  r.Summary.MeetingTime = meet;
  r.Summary.WorstTime = worst;
  r.Line = Format(
      "fog: k=%.2f D=%.0f heading=%.1f: discrete %s after %lld steps (path %.1f); continuous "
      "within the tag distance after %s steps, meets after %s steps; spiral's worst case %s "
      "steps",
      setup.Ratio, setup.Distance, setup.HeadingDeg, chase.Met() ? "meets" : "no meeting",
      static_cast<long long>(chase.Steps()), chase.PathLength(), StepsFigure(tagged).c_str(),
      StepsFigure(meet).c_str(), StepsFigure(worst).c_str());
  return r;
}

// Cyclic pursuit of n bugs on a regular polygon: each runs at v straight for the next, the
// polygon stays regular and shrinks at v (1 - cos(2 pi / n)), so they meet at the centre after
// a / (v (1 - cos(2 pi / n))) (the problem of the mice or bugs on a polygon; e.g.
// P. J. Nahin, "Chases and Escapes", Princeton University Press, 2007).
TScenarioResult RunMice(const TScenarioOptions& o, const TScenarioStepSink& onStep) {
  const double side = o.Side.value_or(DefaultMiceSide(o.Mice));
  TMiceChase chase(o.Mice, side, kMouseSpeed, o.Rounding, o.MaxSteps);
  RunHandingOut(chase, onStep);
  TScenarioResult r;
  r.Scenario = TScenario::Mice;
  r.Unended = !chase.Met();
  const double time = MiceCaptureTime(o.Mice, side, kMouseSpeed);
  const double path = MicePathLength(o.Mice, side);
  r.Discrete.push_back({"steps", static_cast<double>(chase.Steps())});
  r.Discrete.push_back({"path_length", chase.PathLength()});
  r.Continuous.push_back({"capture_time", time});
  r.Continuous.push_back({"path_length", path});
  r.Summary.Met = chase.Met();
  r.Summary.Steps = chase.Steps();
  r.Summary.Mice = o.Mice;
  r.Summary.Side = side;
  r.Summary.Speed = kMouseSpeed;
  r.Summary.PathLength = chase.PathLength();
  r.Summary.ContinuousTime = time;
  r.Summary.ContinuousPath = path;
  r.Line = Format(
      "mice: n=%d a=%.2f v=%.0f: discrete %s after %lld steps, path %.2f; continuous capture "
      "after %.2f steps, path %.2f",
      o.Mice, side, kMouseSpeed, chase.Met() ? "meet" : "never meet",
      static_cast<long long>(chase.Steps()), chase.PathLength(), time, path);
  return r;
}

// The value the options give the scenario's number of that name; empty where it takes its
// default.
std::optional<double> NumberValue(const TScenarioOptions& o, std::string_view option) {
  if (option == "ratio") return o.Ratio;
  if (option == "mice") return o.Mice;
  if (option == "side") return o.Side;
  if (option == "heading") return o.FogHeadingDeg;
  if (option == "lions") return o.Lions;
  return std::nullopt;
}

}  // namespace

std::string_view ScenarioName(TScenario scenario) {
  return EntryOf(scenario).Name;
}

std::optional<TScenario> ParseScenario(std::string_view name) {
  for (const TScenarioEntry& e : ScenarioTable()) {
    if (e.Name == name) return e.Scenario;
  }
  return std::nullopt;
}

std::span<const TScenario> AllScenarios() {
  static const std::vector<TScenario> all = [] {
    std::vector<TScenario> v;
    for (const TScenarioEntry& e : ScenarioTable()) v.push_back(e.Scenario);
    return v;
  }();
  return all;
}

std::optional<std::string_view> FirstBadOption(TScenario scenario, const TScenarioOptions& o) {
  if (o.MaxSteps < 1) return "max-steps";
  // Every number in the range the scenario's entry gives it.
  for (const TNumberChoice& c : EntryOf(scenario).Numbers) {
    if (const std::optional<double> v = NumberValue(o, c.Option); v && !Allows(c, *v)) {
      return c.Option;
    }
  }
  return std::nullopt;
}

TScenarioUses UsesOf(TScenario scenario, const TScenarioOptions& o) {
  TScenarioUses uses;
  if (scenario == TScenario::Fog) {
    const TFogSetup fog = SetUpFog(o);
    uses.Path = TRabbitPath::Line;
    uses.HeadingDeg = fog.HeadingDeg;
    uses.RabbitSpeed = fog.BoatSpeed;
    uses.DogSpeed = fog.Ratio * fog.BoatSpeed;
  } else if (scenario == TScenario::Mice) {
    uses.Law = TPursuitLaw::Pure;
    uses.RabbitSpeed = kMouseSpeed;
    uses.DogSpeed = kMouseSpeed;
  }
  return uses;
}

TScenarioSetup SetUpScenario(TScenario scenario, const TScenarioOptions& o) {
  TScenarioSetup setup;
  if (scenario != TScenario::Pond) {
    setup.Field = FieldAtStart();
    setup.Ratio = static_cast<double>(setup.Settings.DogSpeed) / setup.Settings.RabbitSpeed;
    setup.MaxSteps = o.MaxSteps;
    return setup;
  }
  TLabSettings& s = setup.Settings;
  s.Law = TPursuitLaw::Pure;
  s.Path = TRabbitPath::Circle;
  s.Centre = kSceneCentre;
  s.Radius = kPondRadius;
  s.Rounding = o.Rounding;
  s.RabbitSpeed = kDuckSpeed;
  s.DogSpeed = static_cast<int32_t>(std::lround(PondRatio(o) * kDuckSpeed));
  setup.Ratio = static_cast<double>(s.DogSpeed) / s.RabbitSpeed;
  setup.Field = FieldWithCentres(kSceneCentre, {kSceneCentre.X + kPondRadius, kSceneCentre.Y});
  // The duck has no hole to reach.
  setup.Field.Hole.Left = -1000000;
  setup.Field.Hole.Top = -1000000;
  const auto lap = static_cast<int64_t>(std::ceil(2 * kPi * kPondRadius / kDuckSpeed));
  setup.MaxSteps = std::min(o.MaxSteps, kPondLaps * lap);
  setup.LimitShortens = o.MaxSteps < kPondLaps * lap;
  return setup;
}

TScenarioResult RunScenario(TScenario scenario, const TScenarioOptions& o,
                            const TScenarioStepSink& onStep) {
  switch (scenario) {
    case TScenario::Designed:
    case TScenario::Pond:
      return RunLabScenario(scenario, o, onStep);
    case TScenario::Fog:
      return RunFog(o, onStep);
    case TScenario::Mice:
      return RunMice(o, onStep);
    case TScenario::Lake:
      return RunLake(o, onStep);
    case TScenario::Lion:
      return RunLion(o, onStep);
  }
  return {};
}

TScenarioResult RunScenario(TScenario scenario, const TScenarioOptions& o) {
  std::vector<std::vector<TPlanePoint>> tracks;
  TScenarioResult r =
      RunScenario(scenario, o, [&tracks](int64_t, std::span<const TPlanePoint> centres) {
        tracks.resize(centres.size());
        for (size_t i = 0; i < centres.size(); ++i) tracks[i].push_back(centres[i]);
      });
  r.Tracks = std::move(tracks);
  return r;
}

double Figure(const std::vector<TNamedFigure>& figures, std::string_view name) {
  for (const TNamedFigure& f : figures) {
    if (f.Name == name) return f.Value;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

TMover PlaceMover(TPlanePoint at, TStepRounding rounding) {
  TMover m;
  m.At = at;
  if (rounding != TStepRounding::Exact) m.At = {std::round(at.X), std::round(at.Y)};
  return m;
}

void MoveBy(TMover& m, TPlanePoint step, TStepRounding rounding) {
  switch (rounding) {
    case TStepRounding::Truncate:
      m.At = {m.At.X + std::trunc(step.X), m.At.Y + std::trunc(step.Y)};
      break;
    case TStepRounding::Round:
      m.At = {m.At.X + std::round(step.X), m.At.Y + std::round(step.Y)};
      break;
    case TStepRounding::Carry: {
      // At holds the whole pixel plus what is carried; the pixel moves by whole steps only.
      const TPlanePoint pixel{m.At.X - m.Carried.X, m.At.Y - m.Carried.Y};
      const TPlanePoint carried{m.Carried.X + step.X, m.Carried.Y + step.Y};
      const TPlanePoint move{std::trunc(carried.X), std::trunc(carried.Y)};
      m.Carried = {carried.X - move.X, carried.Y - move.Y};
      m.At = {pixel.X + move.X + m.Carried.X, pixel.Y + move.Y + m.Carried.Y};
      break;
    }
    case TStepRounding::Exact:
      m.At = {m.At.X + step.X, m.At.Y + step.Y};
      break;
  }
}

double FogHeadingFromSeed(uint32_t seed) {
  std::mt19937 generator(seed);  // its sequence is fixed by the standard
  return static_cast<double>(generator()) / 4294967296.0 * 360;
}

TFogSetup SetUpFog(const TScenarioOptions& o) {
  TFogSetup f;
  f.Sighting = kSceneCentre;
  f.Distance = kFogDistance;
  f.Pursuer = {kSceneCentre.X - kFogDistance, kSceneCentre.Y};
  f.BoatSpeed = kBoatSpeed;
  f.Ratio = FogRatio(o);
  f.HeadingDeg = o.FogHeadingDeg.value_or(FogHeadingFromSeed(o.FogSeed));
  return f;
}

namespace {

// The screen angle (from +X toward +Y) of the boat's course and of the pursuer's bearing.
double CourseAngle(const TFogSetup& f) {
  const double h = f.HeadingDeg * kPi / 180;
  return std::atan2(-std::cos(h), std::sin(h));
}

}  // namespace

double FogMeetingTime(const TFogSetup& f) {
  const double r0 = f.Distance / (f.Ratio + 1);
  const double pursuer = std::atan2(f.Pursuer.Y - f.Sighting.Y, f.Pursuer.X - f.Sighting.X);
  // Counter-clockwise on the screen is the screen angle decreasing.
  double sweep = std::fmod(pursuer - CourseAngle(f), 2 * kPi);
  if (sweep < 0) sweep += 2 * kPi;
  return r0 * std::exp(sweep / std::sqrt(f.Ratio * f.Ratio - 1)) / f.BoatSpeed;
}

double FogWorstTime(const TFogSetup& f) {
  const double r0 = f.Distance / (f.Ratio + 1);
  return r0 * std::exp(2 * kPi / std::sqrt(f.Ratio * f.Ratio - 1)) / f.BoatSpeed;
}

namespace {

// The pursuer's bearing from the sighting point at the start, a screen angle.
double StartBearing(const TFogSetup& f) {
  return std::atan2(f.Pursuer.Y - f.Sighting.Y, f.Pursuer.X - f.Sighting.X);
}

// On the spiral, the pursuer turned by theta from its start bearing, at its radius then.
TPlanePoint OnSpiral(const TFogSetup& f, double theta, double r) {
  const double a = StartBearing(f) - theta;
  return {f.Sighting.X + r * std::cos(a), f.Sighting.Y + r * std::sin(a)};
}

}  // namespace

TPlanePoint FogBoat(const TFogSetup& f, double t) {
  const double a = CourseAngle(f);
  return {f.Sighting.X + f.BoatSpeed * t * std::cos(a),
          f.Sighting.Y + f.BoatSpeed * t * std::sin(a)};
}

TPlanePoint FogContinuousPursuer(const TFogSetup& f, double t) {
  const double r0 = f.Distance / (f.Ratio + 1);
  const double t0 = r0 / f.BoatSpeed;
  const double b = StartBearing(f);
  if (t <= t0) {
    const double r = f.Distance - f.Ratio * f.BoatSpeed * t;
    return {f.Sighting.X + r * std::cos(b), f.Sighting.Y + r * std::sin(b)};
  }
  const double r = f.BoatSpeed * t;
  return OnSpiral(f, std::sqrt(f.Ratio * f.Ratio - 1) * std::log(r / r0), r);
}

double FogTimeWithin(const TFogSetup& f, double within) {
  const double r0 = f.Distance / (f.Ratio + 1);
  const double t0 = r0 / f.BoatSpeed;
  const double root = std::sqrt(f.Ratio * f.Ratio - 1);
  const double meet = FogMeetingTime(f);
  const auto gap = [&](double t) { return Distance(FogContinuousPursuer(f, t), FogBoat(f, t)); };
  // The time of the first sample within, found on the straight run by time and on the spiral by
  // its turn (whose time grows as e^(theta / root), past any count of samples by time); then
  // halved down between it and the sample before.
  constexpr int kSamples = 4096;
  std::optional<std::pair<double, double>> bracket;  // the times either side of the crossing
  double before = 0;
  if (gap(0) < within) return 0;
  for (int i = 1; i <= kSamples && !bracket; ++i) {
    const double t = std::min(meet, t0) * i / kSamples;
    if (gap(t) < within) bracket = {before, t};
    before = t;
  }
  const double sweep = std::log(meet * f.BoatSpeed / r0) * root;
  for (int i = 1; i <= 4 * kSamples && !bracket && meet > t0; ++i) {
    const double t = std::min(meet, r0 * std::exp(sweep * i / (4 * kSamples) / root) / f.BoatSpeed);
    if (gap(t) < within) bracket = {before, t};
    before = t;
  }
  if (!bracket) return meet;
  auto [lo, hi] = *bracket;
  for (int i = 0; i < 200 && hi - lo > 1e-9 * std::max(1.0, hi); ++i) {
    const double mid = (lo + hi) / 2;
    (gap(mid) < within ? hi : lo) = mid;
  }
  return hi;
}

TFogChase::TFogChase(const TFogSetup& setup, TStepRounding rounding, int64_t maxSteps)
    : Setup_(setup),
      Rounding_(rounding),
      MaxSteps_(maxSteps),
      Pursuer_(PlaceMover(setup.Pursuer, rounding)) {
  const double a = CourseAngle(setup);
  BoatVelocity_ = {setup.BoatSpeed * std::cos(a), setup.BoatSpeed * std::sin(a)};
  Now_ = {Pursuer_.At, setup.Sighting};
  Met_ = Distance(Pursuer_.At, setup.Sighting) < kTagDistance;
}

void TFogChase::Step() {
  if (Ended()) return;
  const auto t = static_cast<double>(Steps_ + 1);
  const TPlanePoint s = Setup_.Sighting;
  const TPlanePoint boat{s.X + BoatVelocity_.X * t, s.Y + BoatVelocity_.Y * t};
  const double stride = Setup_.Ratio * Setup_.BoatSpeed;
  const TPlanePoint p = Pursuer_.At;
  const double r = Distance(p, s);
  const double rho = Setup_.BoatSpeed * t;  // the boat's distance from the sighting point
  TPlanePoint target;
  if (r - stride > rho) {
    target = {p.X + (s.X - p.X) * stride / r, p.Y + (s.Y - p.Y) * stride / r};
  } else {
    const double bearing = std::atan2(p.Y - s.Y, p.X - s.X);
    double turn = 0;
    if (r > rho) {
      // The straight run ends: onto the boat's circle on the same ray.
    } else {
      // The chord from radius r to rho that is one stride long, turning counter-clockwise.
      const double c = (r * r + rho * rho - stride * stride) / (2 * r * rho);
      turn = std::acos(std::clamp(c, -1.0, 1.0));
    }
    target = {s.X + rho * std::cos(bearing - turn), s.Y + rho * std::sin(bearing - turn)};
  }
  MoveBy(Pursuer_, {target.X - p.X, target.Y - p.Y}, Rounding_);
  PathLength_ += Distance(Pursuer_.At, p);
  Now_ = {Pursuer_.At, boat};
  ++Steps_;
  Met_ = Distance(Pursuer_.At, boat) < kTagDistance;
}

std::span<const TPlanePoint> TFogChase::RunToEnd() {
  while (!Ended()) Step();
  return Now_;
}

double DefaultMiceSide(int32_t n) {
  return 2 * kMiceCircumradius * std::sin(kPi / n);
}

TMiceChase::TMiceChase(int32_t n, double side, double speed, TStepRounding rounding,
                       int64_t maxSteps, TPlanePoint centre)
    : N_(n), Side0_(side), Speed_(speed), Rounding_(rounding), MaxSteps_(maxSteps) {
  const double rho = side / (2 * std::sin(kPi / n));
  for (int32_t i = 0; i < n; ++i) {
    // From the top, each next one counter-clockwise on the screen.
    const double a = -kPi / 2 - 2 * kPi * i / n;
    Movers_.push_back(
        PlaceMover({centre.X + rho * std::cos(a), centre.Y + rho * std::sin(a)}, rounding));
    Now_.push_back(Movers_.back().At);
  }
  Met_ = Distance(Now_[0], Now_[1 % n]) < kMeetingSides * speed;
}

void TMiceChase::Step() {
  if (Ended()) return;
  Before_ = Now_;
  const std::vector<TPlanePoint>& before = Before_;
  std::vector<TPlanePoint>& after = Now_;
  bool moved = false;
  for (size_t i = 0; i < before.size(); ++i) {
    const TPlanePoint me = before[i];
    const TPlanePoint next = before[(i + 1) % before.size()];
    const double d = Distance(me, next);
    const double run = std::min(Speed_, d);
    const TPlanePoint step =
        d > 0 ? TPlanePoint{(next.X - me.X) * run / d, (next.Y - me.Y) * run / d} : TPlanePoint{};
    MoveBy(Movers_[i], step, Rounding_);
    after[i] = Movers_[i].At;
    if (after[i].X != me.X || after[i].Y != me.Y) moved = true;
  }
  PathLength_ += Distance(after[0], before[0]);
  ++Steps_;
  Met_ = Distance(after[0], after[1 % after.size()]) < kMeetingSides * Speed_;
  Stalled_ = !moved;
}

std::span<const TPlanePoint> TMiceChase::RunToEnd() {
  while (!Ended()) Step();
  return Now_;
}

double MiceCaptureTime(int32_t n, double side, double speed) {
  return side / (speed * (1 - std::cos(2 * kPi / n)));
}

double MicePathLength(int32_t n, double side) {
  return side / (1 - std::cos(2 * kPi / n));
}

TPlanePoint ContinuousMouse(int32_t n, double side, double speed, int32_t i, double t,
                            TPlanePoint centre) {
  const double rho0 = side / (2 * std::sin(kPi / n));
  const double rho = std::max(0.0, rho0 - speed * std::sin(kPi / n) * t);
  if (rho <= 0) return centre;
  // From the top, each next one counter-clockwise on the screen, as TMiceChase places them.
  const double a = -kPi / 2 - 2 * kPi * i / n - std::log(rho0 / rho) / std::tan(kPi / n);
  return {centre.X + rho * std::cos(a), centre.Y + rho * std::sin(a)};
}

}  // namespace corvane::lab
