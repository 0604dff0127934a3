// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rabbits that flee: a rabbit whose heading reacts to the dog (TRabbitStrategy), chased by a dog
// under the lab's laws, a whole step at a time and, as its continuous counterpart, in steps of
// 1/64 of a step with nothing rounded.
//
// A step: the rabbit picks its heading from the positions before the step and runs RabbitSpeed
// pixels along it; the dog picks its heading by its law from the positions after the rabbit's
// move (the rabbit's velocity is its move) and runs DogSpeed pixels; both moves land on pixels
// by the rounding. The rabbit is caught once the centres are within the designed tag distance,
// safe once its centre is within the hole's half-height of the hole's centre.

#include <cstdint>
#include <optional>

#include "ChaseRules.h"
#include "LabSettings.h"
#include "PursuitCurve.h"
#include "Scenarios.h"

namespace corvane::lab {

// The points a rabbit at speed vr reaches before a dog at vd > vr, d apart, are those inside the
// circle with its centre on the line from the dog through the rabbit, d vr^2 / (vd^2 - vr^2)
// beyond the rabbit, and radius d vr vd / (vd^2 - vr^2): on it the two arrive together.
struct TApollonius {
  TPlanePoint Centre;
  double Radius = 0;
};
// Needs vd > vr > 0 and the two apart.
TApollonius ApolloniusCircle(TPlanePoint rabbit, TPlanePoint dog, double vr, double vd);

// The straight run that keeps a rabbit longest from a dog that intercepts it: for the hole when
// the hole's centre lies inside the circle, else straight away from the dog, for the circle's far
// point (the farthest of its points along any ray from the rabbit). A unit vector.
TPlanePoint EscapeHeading(TPlanePoint rabbit, TPlanePoint dog, double vr, double vd,
                          TPlanePoint hole);

struct TEvasionSettings {
  TLabSettings Lab;  // the law (not ProNav), the rounding and the speeds; Path is not read
  TRabbitStrategy Strategy = TRabbitStrategy::Flee;
  double SwerveDistance = kDefaultSwerveDistance;
};

// Empty when the settings can be run, else why not: a dog under pronav, no reacting strategy,
// speeds a rabbit cannot flee with (the escape needs 0 < rabbit < dog), a bad swerve distance.
std::optional<std::string_view> EvasionFault(const TEvasionSettings& s);

enum class TEvasionEnd { Running, Caught, Safe, StepLimit };

class TEvasionChase {
 public:
  // timeStep 1 is the discrete chase; a smaller one scales both moves and the limit.
  TEvasionChase(const TEvasionSettings& s, const TChaseField& start, int64_t maxSteps,
                double timeStep = 1);
  void Step();
  void RunToEnd();
  TEvasionEnd End() const { return End_; }
  double Time() const { return static_cast<double>(Moves_) * TimeStep_; }
  int64_t Moves() const { return Moves_; }
  TPlanePoint Dog() const { return Dog_.At; }
  TPlanePoint Rabbit() const { return Rabbit_.At; }
  // The escape's held heading (EscapeHeading at the start).
  TPlanePoint EscapeCourse() const { return Escape_; }

 private:
  TEvasionSettings S_;
  TStepRounding Rounding_;
  double TimeStep_;
  int64_t MaxMoves_;
  TPlanePoint Hole_;
  double HoleReach_;
  TMover Dog_;
  TMover Rabbit_;
  TPlanePoint Escape_;
  TPlanePoint LeadTurn_;
  int64_t Moves_ = 0;
  TEvasionEnd End_ = TEvasionEnd::Running;
};

// The continuous chase's time step, in steps.
inline constexpr double kEvasionTimeStep = 1.0 / 64;

// The closed form of the continuous chase where there is one: a rabbit fleeing a pure or
// intercepting dog, or escaping away from one, runs on the line through both, so the dog closes
// at vd - vr and tags it after (d - tag) / (vd - vr); an escape for a hole inside the circle
// reaches it first. Empty where the chase has none.
struct TEvasionClosedForm {
  bool Safe = false;
  double Time = 0;
};
std::optional<TEvasionClosedForm> EvasionClosedForm(const TEvasionSettings& s,
                                                    const TChaseField& start);

}  // namespace corvane::lab
