// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The continuous chases the discrete ones are set beside: the same law and path in continuous
// time (one time unit is one chase step, speeds in pixels a step), by closed forms where they
// exist and by integration otherwise. Capture is the dog reaching the rabbit (distance zero);
// the rabbit is safe at the moment the discrete rabbit's safe test first holds on its path.

#include <cstdint>
#include <optional>
#include <vector>

#include "ChaseRules.h"
#include "LabSettings.h"
#include "PursuitCurve.h"
#include "RabbitPath.h"

namespace corvane::lab {

// The integration: classical fourth-order Runge-Kutta with a step of kIntegrationStep chase
// steps, shortened near the rabbit to a quarter of the gap at the two's closing speed (down to
// kIntegrationStep / 4096), where the law turns ever faster. Its error in a capture time, checked
// against the closed forms, stays below kIntegrationErrorBound steps (5e-7 the worst measured
// over straight paths, both laws and speeds up to 10); positions are as close in pixels.
inline constexpr double kIntegrationStep = 1.0 / 32;
inline constexpr double kIntegrationErrorBound = 1e-5;
// The most shortened steps one integration takes beyond its whole steps. Steps stay at their floor
// only while the dog is within a step's travel of a rabbit far faster than itself (one running
// round a small circle at a typed extreme speed); past this the integration stops where it is,
// its outcome unknown (NeverEnds), rather than run for minutes.
inline constexpr int64_t kMostShortenedSteps = int64_t{1} << 20;
// The map's integration: adaptive steps of local error kMapTolerance pixels, none shorter than
// kMapMinStep chase steps (ContinuousMapOutcome).
inline constexpr double kMapTolerance = 1e-3;
inline constexpr double kMapMinStep = 1.0 / 2;

enum class TContinuousOutcome : uint8_t { Caught, Safe, NeverEnds };

struct TContinuousChase {
  // Centres at t = 0, 1, 2, ... steps, up to the end (capture, safety or the time limit).
  std::vector<TPlanePoint> Dog;
  std::vector<TPlanePoint> Rabbit;
  TContinuousOutcome Outcome = TContinuousOutcome::NeverEnds;
  std::optional<double> CaptureTime;  // in steps, when the dog comes within reach
  TPlanePoint CaptureAt;              // where, when it does
  std::optional<double> SafeTime;     // in steps, when the rabbit reaches safety first
};

// The continuous chase of the law and path from the field's start, up to `until` steps. The dog
// catches the rabbit when their distance falls to `within` (0: when it reaches the rabbit, the
// published capture; a catch distance gives the continuous time to the discrete end test's).
// It costs about 128 evaluations of the law per step of `until` (more near the rabbit), so a
// caller bounds `until` by what it will show.
TContinuousChase IntegrateContinuous(const TLabSettings& s, const TChaseField& start, double until,
                                     double within = 0);

// The start as the textbook states it (pursuer, target, course, speeds) for a straight path
// (North or Line); empty for the circle.
std::optional<TPursuitStart> StraightStart(const TLabSettings& s, const TChaseField& start);

// The closed forms on a straight path, ignoring the hole. Pure: T = (vd r0 + vr u0)/(vd^2 - vr^2).
// Intercept: T = (vr u0 + sqrt(vr^2 u0^2 + (vd^2 - vr^2) r0^2)) / (vd^2 - vr^2), never longer
// than the pure pursuit's. Empty when there is no capture; a dog of negative speed runs the other
// way from where either law points it, and is caught only by a rabbit running straight at it.
std::optional<double> PureCaptureTime(const TPursuitStart& s);
std::optional<double> InterceptCaptureTime(const TPursuitStart& s);

// The closed form of the settings' law on their path, where there is one (Pure or Intercept on
// North or Line); the hole is ignored. Empty where none applies or there is no capture.
std::optional<double> ClosedFormCaptureTime(const TLabSettings& s, const TChaseField& start);
bool HasClosedForm(const TLabSettings& s);

// The starts from which a continuous dog catches a North rabbit before it is safe: an ellipse
// for Pure, a circle for Intercept, both centred on the point where the rabbit becomes safe.
struct TCaptureRegion {
  bool IsCircle = false;
  TPlanePoint Centre;
  double SemiAlong = 0;   // along the rabbit's path (north-south)
  double SemiAcross = 0;  // across it (east-west)
};

// Empty unless the path is North, the law Pure or Intercept, DogSpeed > RabbitSpeed > 0 (a
// standing or backward rabbit is caught from everywhere, a faster one from nowhere) and the
// rabbit reaches safety (StraightSafeTime; off the designed field, a hole on its path).
std::optional<TCaptureRegion> ContinuousCaptureRegion(const TLabSettings& s,
                                                      const TChaseField& start);
// Strictly inside: the boundary's starts meet the rabbit exactly as it becomes safe.
bool InsideCaptureRegion(const TCaptureRegion& region, TPlanePoint dogCentre);
// Whether every dog centre of the rectangle from `topLeft` to `bottomRight` lies inside: the
// region is convex, so its four corners decide. Such a region has no boundary to draw there.
bool CaptureRegionCovers(const TCaptureRegion& region, TPlanePoint topLeft,
                         TPlanePoint bottomRight);

// On a straight path, when the continuous rabbit becomes safe (empty when it never does): on
// North on the designed field when its top reaches the designed safe line, elsewhere when its
// centre comes within the hole's half-height of the hole's centre (SafeByDesignedLine).
std::optional<double> StraightSafeTime(const TLabSettings& s, const TChaseField& start);

// The continuous outcome for the map, of a chase followed up to `until` steps: by the capture
// region where there is one, by the closed forms and StraightSafeTime where they apply, else by
// an integration with step `step`.
TContinuousOutcome ContinuousOutcome(const TLabSettings& s, const TChaseField& start, double until,
                                     double step);

// The same outcome by the map's adaptive integration: what ContinuousOutcome with
// kIntegrationStep gives, at a fraction of the cost, except for starts within a hair of the
// boundary between two outcomes.
TContinuousOutcome ContinuousMapOutcome(const TLabSettings& s, const TChaseField& start,
                                        double until);

}  // namespace corvane::lab
