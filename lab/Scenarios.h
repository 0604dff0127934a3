// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classic chase problems by name: each sets up its field, law and speeds, runs the discrete
// chase and sets the published continuous result beside it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ChaseRules.h"
#include "FieldDesign.h"
#include "LabChase.h"
#include "LabSettings.h"
#include "PursuitCurve.h"

namespace corvane::lab {

enum class TScenario { Designed, Pond, Fog, Mice, Lake, Lion };

std::string_view ScenarioName(TScenario scenario);
std::optional<TScenario> ParseScenario(std::string_view name);
std::span<const TScenario> AllScenarios();

inline constexpr int32_t kMinMice = 3;
inline constexpr int32_t kMaxMice = 12;
inline constexpr double kDefaultPondRatio = 0.5;
inline constexpr double kDefaultFogRatio = 3;
inline constexpr int32_t kDefaultMice = 4;
// The seed whose first draw is the fog boat's hidden heading when none is given.
inline constexpr uint32_t kDefaultFogSeed = 20260101;

// The scenes, in field pixels: every scenario is centred on the field, at its middle pixel.
inline constexpr int32_t kSceneCentreX = kFieldWidth / 2;
inline constexpr int32_t kSceneCentreY = kFieldHeight / 2;
inline constexpr TPlanePoint kSceneCentre{kSceneCentreX, kSceneCentreY};
inline constexpr double kPondRadius = 250;
inline constexpr int32_t kDuckSpeed = 20;  // the dog's speed is the nearest whole k times it
inline constexpr int64_t kPondLaps = 12;   // the duck's laps before the limit radius is read
// The ratios a scenario takes: a pond dog of at least a pixel a step (its speed is rounded) and
// at most fifty times the duck; a fog pursuer faster than its boat, at most a hundred times.
inline constexpr double kMinPondRatio = 0.5 / kDuckSpeed;
inline constexpr double kMaxPondRatio = 50;
inline constexpr double kMaxFogRatio = 100;
inline constexpr double kFogDistance = 200;
inline constexpr double kBoatSpeed = 2;
inline constexpr double kMiceCircumradius = 250;  // the default n-gon's, about the centre
inline constexpr double kMaxMiceSide = 1e6;       // pixels; a side must be above 0 too
inline constexpr double kMouseSpeed = 1;
// The designed tag distance, half the two widths: how near the fog's pursuer must come to its
// boat and the pond's dog to its duck, discrete and continuous alike.
// Whole pixels, as the designed test has it.
inline constexpr int32_t kScenarioTagPixels = (kDesignedDog.Width + kDesignedRabbit.Width) / 2;
inline constexpr double kScenarioTagDistance = kScenarioTagPixels;

// A scenario's parameters; what is empty takes the scenario's default.
struct TScenarioOptions {
  std::optional<double> Ratio;          // pond: dog/duck speed k > 0; fog: pursuer/boat k > 1
  int32_t Mice = kDefaultMice;          // mice: kMinMice..kMaxMice
  std::optional<double> FogHeadingDeg;  // fog: the boat's hidden compass heading
  uint32_t FogSeed = kDefaultFogSeed;   // fog: seeds the heading when none is given
  TStepRounding Rounding = TStepRounding::Exact;  // pond, fog and mice
  int64_t MaxSteps = 100000;
  std::optional<double> Side;  // mice: the n-gon's side; default the one on kMiceCircumradius
  int32_t Lions = 1;           // lion: 1 or 2
  bool WallRun = false;        // lion: the man runs along the wall, not on Besicovitch's path
  friend bool operator==(const TScenarioOptions&, const TScenarioOptions&) = default;
};

// Empty when the options suit the scenario, else the option at fault ("ratio", "mice",
// "heading", "side", "lions", "max-steps").
std::optional<std::string_view> FirstBadOption(TScenario scenario, const TScenarioOptions& o);

// What a chase of its own (the fog, the mice) uses of the lab chase's choices, for a window that
// shows them beside its own: each is empty where the scenario has no such choice. The fog's boat
// runs a straight line at its course and speed, its pursuer at k times that by a rule of its own
// (no law of the lab); each mouse runs straight for the next (pure pursuit) at the mice's speed,
// on no path of the lab.
struct TScenarioUses {
  std::optional<TPursuitLaw> Law;
  std::optional<TRabbitPath> Path;
  std::optional<double> HeadingDeg;
  std::optional<double> RabbitSpeed;  // the quarry's pixels a step
  std::optional<double> DogSpeed;     // the pursuer's
};
// Fog and Mice only; the options must suit the scenario.
TScenarioUses UsesOf(TScenario scenario, const TScenarioOptions& o);

// The designed chase and the pond are chases of the lab: their settings and field.
struct TScenarioSetup {
  TLabSettings Settings;
  TChaseField Field;
  double Ratio = 0;      // the ratio the speeds give (pond: DogSpeed / RabbitSpeed)
  int64_t MaxSteps = 0;  // how long the scenario follows the chase
  // MaxSteps is the caller's step limit, shorter than the scenario's own length (the pond's
  // kPondLaps laps; the designed chase has none but its end).
  bool LimitShortens = true;
};
// Designed and Pond only (the fog and the mice are chases of their own); the options must suit
// the scenario.
TScenarioSetup SetUpScenario(TScenario scenario, const TScenarioOptions& o);

// A number of a result with the name it is printed under.
struct TNamedFigure {
  std::string Name;
  double Value = 0;
};

// What a result's Line says, as data, for a window that words it in its own language: the
// scenario's parameters, how the discrete chase ended and the continuous figures beside it. Each
// scenario fills the fields its line speaks of; the rest stay as they are.
struct TScenarioSummary {
  std::optional<TChaseOutcome> Outcome;  // designed, pond: the discrete end; empty: none
  bool Met = false;                      // fog, mice: the discrete chase met
  int64_t Steps = 0;                     // the discrete chase's steps
  double Ratio = 0;                      // pond, fog: k
  double Radius = 0;                     // pond: R
  double Distance = 0;                   // fog: D
  double HeadingDeg = 0;                 // fog: the boat's course
  int32_t Mice = 0;                      // mice: n
  double Side = 0;                       // mice: a
  double Speed = 0;                      // mice: v
  std::optional<double> LimitRadius;     // pond: the discrete dog's, over the last lap
  std::optional<double> PathLength;      // fog, mice: the discrete path
  // Designed and mice: the continuous capture; pond (k >= 1) and fog: within the tag distance.
  std::optional<double> ContinuousTime;
  std::optional<double> ContinuousRadius;  // pond (k < 1): k R
  std::optional<double> MeetingTime;       // fog: the exact meeting
  std::optional<double> WorstTime;         // fog: the spiral's worst case
  std::optional<double> ContinuousPath;    // mice
};

struct TScenarioResult {
  TScenario Scenario = TScenario::Designed;
  std::vector<TNamedFigure> Discrete;    // e.g. steps, limit_radius, path_length
  std::vector<TNamedFigure> Continuous;  // the published figures for the same set-up
  std::string Line;                      // one line for the runner, no newline
  TScenarioSummary Summary;              // the same line's facts (designed, pond, fog, mice)
  // The discrete chase did not come to its end, so the runner exits as for a chase still running
  // or locked in a cycle: the caller's step limit stopped it (the fog's pursuer has not met its
  // boat, the pond was cut short of its laps), or the mice stalled, every step rounded away, and
  // will never meet.
  bool Unended = false;
  // Every animal's centre at step 0, 1, 2, ...: dog then rabbit for a lab chase, pursuer then
  // boat for the fog, each mouse for the mice. Recorded only when asked for.
  std::vector<std::vector<TPlanePoint>> Tracks;
};

// Every animal's centre after step `step` of a scenario (0 is the start), in the order of
// TScenarioResult::Tracks; called for every step in order.
using TScenarioStepSink = std::function<void(int64_t step, std::span<const TPlanePoint> centres)>;

// Runs the scenario, handing each step's centres to onStep as it is computed and keeping none of
// them (Tracks stays empty): the fog and the mice keep only their present step, so a run of any
// length holds constant memory; the pond and the designed chase are recorded as lab chases, whose
// length their set-ups bound (the pond to kPondLaps laps, the designed chase ends at its catch).
// The options must suit the scenario (FirstBadOption).
TScenarioResult RunScenario(TScenario scenario, const TScenarioOptions& o,
                            const TScenarioStepSink& onStep);
// The same with every step recorded in Tracks, for a caller that scrubs through them: memory
// grows with the steps, so bound MaxSteps.
TScenarioResult RunScenario(TScenario scenario, const TScenarioOptions& o);

// The figure of a result by name; NaN when it has none of that name.
double Figure(const std::vector<TNamedFigure>& figures, std::string_view name);

// Where a pursuer or an animal is, moved one step at a time under a rounding: Truncate and Round
// move it by whole pixels, Carry by whole pixels with the dropped fractions carried, Exact by the
// step itself.
struct TMover {
  TPlanePoint At;       // its exact place (a whole pixel under Truncate and Round)
  TPlanePoint Carried;  // Carry: the fractions not yet moved
};
TMover PlaceMover(TPlanePoint at, TStepRounding rounding);
void MoveBy(TMover& m, TPlanePoint step, TStepRounding rounding);

// The fog: a boat seen at distance D keeps an unknown straight course at speed v; the pursuer
// at k v runs for the sighting point until it is D / (k + 1) from it, then follows the
// logarithmic spiral about that point, r = r0 exp(theta / sqrt(k^2 - 1)), counter-clockwise,
// which meets the boat within one turn whatever its course.
struct TFogSetup {
  TPlanePoint Sighting;   // where the boat was seen
  TPlanePoint Pursuer;    // the pursuer's start, D from the sighting
  double Distance = 0;    // D
  double BoatSpeed = 0;   // v
  double Ratio = 0;       // k
  double HeadingDeg = 0;  // the boat's hidden compass heading
};
TFogSetup SetUpFog(const TScenarioOptions& o);

// The boat's heading a seed chooses: its generator's first draw, spread over 0..360 degrees.
double FogHeadingFromSeed(uint32_t seed);

// The fog's published figures: when the continuous pursuer meets the boat of the set-up's
// heading, and the latest it can meet any boat, r0 exp(2 pi / sqrt(k^2 - 1)) / v.
double FogMeetingTime(const TFogSetup& f);
double FogWorstTime(const TFogSetup& f);

// The continuous pursuer at time t: on the straight run toward the sighting point until
// t0 = D / ((k + 1) v), then on the spiral r = v t, turned counter-clockwise by
// sqrt(k^2 - 1) ln(r / r0) from its bearing at the start. And the boat at time t.
TPlanePoint FogContinuousPursuer(const TFogSetup& f, double t);
TPlanePoint FogBoat(const TFogSetup& f, double t);
// When the continuous pursuer first comes within `within` of the boat (the discrete chase's tag
// distance, for a comparison of like with like); never after FogMeetingTime.
double FogTimeWithin(const TFogSetup& f, double within);

// The fog chased a whole step at a time: the boat moves v along its course; the pursuer steps
// k v toward the sighting point while it is farther from it than the boat, and from then on
// steps k v along the boat's circle (distance v t from the sighting point at step t), turning
// counter-clockwise by the angle that makes the step k v long. It meets the boat on coming
// within the designed tag distance. Only the present step is kept: for k near 1 the spiral may
// not meet the boat for longer than any step limit, and that run holds constant memory.
class TFogChase {
 public:
  TFogChase(const TFogSetup& setup, TStepRounding rounding, int64_t maxSteps);
  // Pursuer then boat after the steps run so far.
  std::span<const TPlanePoint> Now() const { return Now_; }
  // Runs the next step unless the chase has ended.
  void Step();
  std::span<const TPlanePoint> RunToEnd();
  int64_t Steps() const { return Steps_; }
  bool Met() const { return Met_; }
  bool Ended() const { return Met_ || Steps_ >= MaxSteps_; }
  double PathLength() const { return PathLength_; }
  const TFogSetup& Setup() const { return Setup_; }

 private:
  TFogSetup Setup_;
  TStepRounding Rounding_;
  int64_t MaxSteps_;
  TMover Pursuer_;
  TPlanePoint BoatVelocity_;
  std::array<TPlanePoint, 2> Now_;
  int64_t Steps_ = 0;
  double PathLength_ = 0;
  bool Met_ = false;
};

// The mice: n animals at the corners of a regular n-gon of side a about `centre`, each running
// at v straight for the next (counter-clockwise on screen), all moving at once each step, none
// past the one it chases. Only the present step is kept, as for the fog.
class TMiceChase {
 public:
  TMiceChase(int32_t n, double side, double speed, TStepRounding rounding, int64_t maxSteps,
             TPlanePoint centre = kSceneCentre);
  // Every animal's centre after the steps run so far.
  std::span<const TPlanePoint> Now() const { return Now_; }
  // Runs the next step unless the chase has ended.
  void Step();
  std::span<const TPlanePoint> RunToEnd();
  int64_t Steps() const { return Steps_; }
  // They meet once the side is under two steps (a side of one step only turns in place).
  bool Met() const { return Met_; }
  // No animal moved in the last step (a rounding swallowed every step): they never will.
  bool Stalled() const { return Stalled_; }
  bool Ended() const { return Met_ || Stalled_ || Steps_ >= MaxSteps_; }
  double PathLength() const { return PathLength_; }  // the first animal's, in pixels
  int32_t Count() const { return N_; }
  double Side() const { return Side0_; }
  double Speed() const { return Speed_; }

 private:
  int32_t N_;
  double Side0_;
  double Speed_;
  TStepRounding Rounding_;
  int64_t MaxSteps_;
  std::vector<TMover> Movers_;
  std::vector<TPlanePoint> Now_;
  std::vector<TPlanePoint> Before_;  // the step before, reused from step to step
  int64_t Steps_ = 0;
  double PathLength_ = 0;
  bool Met_ = false;
  bool Stalled_ = false;
};

// The lady in the lake (Lake.h): both dashes beside the continuous game, the tangent dash's
// steps handed to onStep (pursuer then swimmer); ratio kMinLakeRatio (exclusive) ..
// kMaxLakeRatio, default kDefaultLakeRatio.
TScenarioResult RunLake(const TScenarioOptions& o, const TScenarioStepSink& onStep);
// The lion and the man (Lion.h): the discrete chase beside the continuous result, its steps
// handed to onStep (the man then each lion).
TScenarioResult RunLion(const TScenarioOptions& o, const TScenarioStepSink& onStep);
// The continuous horizon over which Besicovitch's man is shown uncaught, in steps.
inline constexpr double kBesicovitchHorizon = 1000;

// The default side: the n-gon inscribed in the circle of kMiceCircumradius.
double DefaultMiceSide(int32_t n);

// The published continuous results: capture after a / (v (1 - cos(2 pi / n))), each path
// a / (1 - cos(2 pi / n)) long.
double MiceCaptureTime(int32_t n, double side, double speed);
double MicePathLength(int32_t n, double side);

// The published continuous mice: the polygon stays regular, its circumradius shrinking as
// rho0 - v sin(pi / n) t while it turns counter-clockwise by cot(pi / n) ln(rho0 / rho), so each
// mouse runs a logarithmic spiral into the centre. Mouse i (as TMiceChase numbers them) at time t,
// 0 <= t <= MiceCaptureTime; at the capture every mouse is at the centre.
TPlanePoint ContinuousMouse(int32_t n, double side, double speed, int32_t i, double t,
                            TPlanePoint centre = kSceneCentre);

}  // namespace corvane::lab
