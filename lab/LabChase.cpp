// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabChase.h"
#include "LabMoves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ChoiceTable.h"
#include "LawStep.h"
#include "PursuitLaws.h"
#include "RabbitPath.h"
#include "UnitHeading.h"
#include "WrappingInt.h"

namespace corvane::lab {
namespace {

using lab_step::NearestPixel;
using lab_step::PlaceShape;
using lab_step::ToPlane;

// sqrt of the sum of squares: no overflow guard is needed for distances on a 32-bit plane, and
// it costs a fraction of std::hypot.
double Length(double dx, double dy) {
  return std::sqrt(dx * dx + dy * dy);
}

// RoundedDistance's figure, the root taken in double where that is sure to round alike: for
// axes under 2^20 apart the sum is exact, the root within 2^-32 of the true one, and a root of a
// whole number lies at least 2^-23 from any half, so both round to the same whole pixel.
int32_t DrawnDistance(TPoint a, TPoint b) {
  const int64_t dx = static_cast<int64_t>(a.X) - b.X;
  const int64_t dy = static_cast<int64_t>(a.Y) - b.Y;
  constexpr int64_t kNear = int64_t{1} << 20;
  if (dx <= -kNear || dx >= kNear || dy <= -kNear || dy >= kNear) return RoundedDistance(a, b);
  const double root = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  // The root is never within 2^-23 of a half, so adding one and cutting rounds it exactly.
  return static_cast<int32_t>(root + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

bool RealCatchTest(double distance, const TLabSettings& s, const TChaseField& f) {
  // The designed thresholds (or the hungry dog's capture distance), on the real distance.
  if (s.Hungry) return distance <= HungryCaptureDistance(s);
  const int32_t under = WrapAdd(f.Dog.Width, f.Rabbit.Width) / 2;
  return distance < under;
}

// The designed test on the rounded distance, with a hungry dog's capture distance where one is
// chosen.
bool WholeCatchTest(int32_t distance, const TLabSettings& s, const TChaseField& f) {
  if (s.Hungry && s.CaptureDistance) return distance <= *s.CaptureDistance;
  return CatchTest(distance, s.Hungry, s.RabbitSpeed, s.DogSpeed, f.Dog.Width, f.Rabbit.Width);
}

// On North on the designed field by the designed test of the rabbit's box against the hole's;
// anywhere else by the hole's own test (SafeByDesignedLine).
bool RabbitSafe(const TLabContext& c, const TChaseField& f, TPlanePoint rabbit) {
  if (c.Settings.Path == TRabbitPath::North && c.DesignedSafety) {
    return SafeTest(f.Rabbit, f.Hole, WrapSub(f.Rabbit.Height, f.Hole.Height));
  }
  return SafeOffNorth(rabbit, f.Hole);
}

// The designed rules themselves, with the lab's exact centres kept beside them. Off the designed
// field the rabbit is safe by the hole's own test, the step otherwise the designed one.
void DesignedAdvance(TLabState& state, const TLabContext& c, TLabStepReport& out) {
  const TLabSettings& s = c.Settings;
  TChaseField& f = state.Field;
  const TChaseStepResult r = ChaseStep(f, s.RabbitSpeed, s.DogSpeed);
  state.Dog = ToPlane(f.DogCentre);
  state.Rabbit = ToPlane(r.RabbitCentre);
  ++state.Step;
  out.RabbitCentre = r.RabbitCentre;
  out.PreviousDogCentre = r.PreviousDogCentre;
  out.Distance = r.Distance;
  out.ExactDistance = Length(state.Dog.X - state.Rabbit.X, state.Dog.Y - state.Rabbit.Y);
  if (c.DesignedSafety) {
    out.Outcome =
        EndOfStep(r, s.Hungry, s.RabbitSpeed, s.DogSpeed, f.Dog, f.Rabbit, f.Hole, f.StopChase);
    return;
  }
  const bool caught =
      CatchTest(r.Distance, s.Hungry, s.RabbitSpeed, s.DogSpeed, f.Dog.Width, f.Rabbit.Width);
  if (caught || SafeOffNorth(ToPlane(r.RabbitCentre), f.Hole) || f.StopChase) {
    out.Outcome = ChaseOutcome(caught, s.Hungry, f.StopChase);
  } else {
    out.Outcome.reset();
  }
}

}  // namespace

namespace {

bool SamePoint(TPlanePoint a, TPlanePoint b) {
  return a.X == b.X && a.Y == b.Y;
}

bool SameField(const TChaseField& a, const TChaseField& b) {
  return a.Dog == b.Dog && a.Rabbit == b.Rabbit && a.Hole == b.Hole && a.DogCentre == b.DogCentre &&
         a.StopChase == b.StopChase;
}

}  // namespace

bool SameMotion(const TLabState& a, const TLabState& b) {
  return SameField(a.Field, b.Field) && SamePoint(a.Dog, b.Dog) && SamePoint(a.Rabbit, b.Rabbit) &&
         SamePoint(a.RabbitOrigin, b.RabbitOrigin) && SamePoint(a.Carried, b.Carried) &&
         a.Heading == b.Heading && a.LineOfSight == b.LineOfSight &&
         SamePoint(a.SightVector, b.SightVector);
}

bool operator==(const TLabState& a, const TLabState& b) {
  return a.Step == b.Step && SameMotion(a, b);
}

TLabState BeginLabChase(const TLabSettings& s, const TChaseField& start) {
  TLabState state;
  state.Field = start;
  BeginChase(state.Field);
  state.RabbitOrigin = RabbitStart(start);
  if (s.Path != TRabbitPath::North) {
    state.Rabbit = RabbitMotion(s, state.RabbitOrigin).At(0);
    PlaceShape(state.Field.Rabbit, NearestPixel(state.Rabbit));
  } else {
    state.Rabbit = ToPlane(ShapeCentre(state.Field.Rabbit));
  }
  state.Dog = ToPlane(state.Field.DogCentre);
  const double los = std::atan2(state.Rabbit.Y - state.Dog.Y, state.Rabbit.X - state.Dog.X);
  state.Heading = los;
  state.LineOfSight = los;
  state.SightVector = {state.Rabbit.X - state.Dog.X, state.Rabbit.Y - state.Dog.Y};
  return state;
}

TLabContext MakeLabContext(const TLabSettings& s, const TLabState& start) {
  TLabContext c;
  c.Settings = s;
  c.AdvanceDog = EntryOf(s.Law).Motion.AdvanceDog;
  c.Designed = IsDesigned(s);
  c.DesignedSafety = SafeByDesignedLine(start.RabbitOrigin, start.Field.Rabbit, start.Field.Hole);
  c.Motion = RabbitMotion(s, start.RabbitOrigin);
  if (s.Path == TRabbitPath::Circle) c.Circle = TCircleSteps(c.Motion);
  c.LeadTurn = LeadTurn(s);
  return c;
}

namespace {

// The rabbit's part of a step: it moves along its path, on North in whole pixels as designed,
// elsewhere to its exact place at step next.Step (already counted); v takes its velocity.
inline void AdvanceRabbit(TLabState& next, TLabContext& c, TPlanePoint& v) {
  const TLabSettings& s = c.Settings;
  TChaseField& f = next.Field;
  if (s.Path == TRabbitPath::North) {
    f.Rabbit.Top = WrapSub(f.Rabbit.Top, s.RabbitSpeed);
    next.Rabbit = ToPlane(ShapeCentre(f.Rabbit));
    v = c.Motion.Velocity0;
  } else {
    if (s.Path == TRabbitPath::Circle) {
      c.Circle.At(next.Step, next.Rabbit, v);
    } else {
      c.Motion.AtAndVelocity(static_cast<double>(next.Step), next.Rabbit, v);
    }
    PlaceShape(f.Rabbit, NearestPixel(next.Rabbit));
  }
}

// The step itself, written straight into `out`: a report built on the stack and copied back
// costs a stalled store of its optional outcome on every step.
void Advance(TLabState& next, TLabContext& c, TLabStepReport& out) {
  const TLabSettings& s = c.Settings;
  TChaseField& f = next.Field;
  ++next.Step;
  const bool whole = s.Rounding == TStepRounding::Truncate || s.Rounding == TStepRounding::Round;

  // The rabbit moves first, then the dog from the positions after the rabbit's move.
  TPlanePoint v;
  AdvanceRabbit(next, c, v);
  out.RabbitCentre = ShapeCentre(f.Rabbit);
  out.PreviousDogCentre = f.DogCentre;
  c.AdvanceDog(next, s, c.LeadTurn, out.RabbitCentre, next.Rabbit, v);

  out.Distance = DrawnDistance(f.DogCentre, out.RabbitCentre);
  out.ExactDistance = Length(next.Dog.X - next.Rabbit.X, next.Dog.Y - next.Rabbit.Y);
  // The end tests in the designed order: a catch first, then the rabbit's safety or a stop.
  const bool caught =
      whole ? WholeCatchTest(out.Distance, s, f) : RealCatchTest(out.ExactDistance, s, f);
  const TPlanePoint rabbitTested = whole ? ToPlane(out.RabbitCentre) : next.Rabbit;
  if (caught || RabbitSafe(c, f, rabbitTested) || f.StopChase) {
    out.Outcome = ChaseOutcome(caught, s.Hungry, f.StopChase);
  } else {
    out.Outcome.reset();
  }
}

}  // namespace

void MoveLabRabbit(TLabState& rabbit, TLabContext& c, TPlanePoint& velocity) {
  ++rabbit.Step;
  AdvanceRabbit(rabbit, c, velocity);
}

void MoveLabDog(TLabState& dog, const TLabSettings& s, TPlanePoint leadTurn, TPoint rabbitCentre,
                TPlanePoint rabbitExact, TPlanePoint velocity) {
  EntryOf(s.Law).Motion.AdvanceDog(dog, s, leadTurn, rabbitCentre, rabbitExact, velocity);
}

int32_t LabDrawnDistance(TPoint a, TPoint b) {
  return DrawnDistance(a, b);
}

bool LabCaught(const TLabSettings& s, const TChaseField& f, int32_t drawn, double exact) {
  const bool whole = s.Rounding == TStepRounding::Truncate || s.Rounding == TStepRounding::Round;
  return whole ? CatchTest(drawn, s.Hungry, s.RabbitSpeed, s.DogSpeed, f.Dog.Width, f.Rabbit.Width)
               : RealCatchTest(exact, s, f);
}

bool LabSafe(const TLabContext& c, const TChaseField& f, TPoint drawn, TPlanePoint exact) {
  const bool whole =
      c.Settings.Rounding == TStepRounding::Truncate || c.Settings.Rounding == TStepRounding::Round;
  return RabbitSafe(c, f, whole ? ToPlane(drawn) : exact);
}

TLabStepReport AdvanceLab(TLabState& next, TLabContext& c) {
  // One report, built where it is returned: a second one returned on another path would be
  // copied out through the stack, whose narrow store of the outcome stalls the wide load after.
  TLabStepReport out;
  if (c.Designed) {
    DesignedAdvance(next, c, out);
  } else {
    Advance(next, c, out);
  }
  return out;
}

TLabStep LabStep(const TLabState& state, TLabContext& context) {
  TLabStep out;
  out.State = state;
  const TLabStepReport r = AdvanceLab(out.State, context);
  out.RabbitCentre = r.RabbitCentre;
  out.PreviousDogCentre = r.PreviousDogCentre;
  out.ExactDistance = r.ExactDistance;
  out.Distance = r.Distance;
  out.Outcome = r.Outcome;
  return out;
}

TLabStep LabStep(const TLabState& state, const TLabSettings& s) {
  TLabContext context = MakeLabContext(s, state);
  return LabStep(state, context);
}

TLabChase::TLabChase(const TLabSettings& settings, const TChaseField& start, int64_t maxSteps)
    : settings_(settings), maxSteps_(maxSteps) {
  TLabStep first;
  first.State = BeginLabChase(settings_, start);
  context_ = MakeLabContext(settings_, first.State);
  first.RabbitCentre = ShapeCentre(first.State.Field.Rabbit);
  first.PreviousDogCentre = first.State.Field.DogCentre;
  first.Distance = RoundedDistance(first.State.Field.DogCentre, first.RabbitCentre);
  first.ExactDistance =
      Length(first.State.Dog.X - first.State.Rabbit.X, first.State.Dog.Y - first.State.Rabbit.Y);
  steps_.push_back(first);
  watch_.emplace(first.State, &SameMotion);
  if (maxSteps_ <= 0) end_ = TLabEnd::StepLimit;
}

const TLabStep& TLabChase::At(int64_t k) {
  while (Steps() < k && !Ended()) Step();
  if (k < 0) k = 0;
  if (k > Steps()) k = Steps();
  return steps_[static_cast<size_t>(k)];
}

const TLabStep& TLabChase::Step() {
  if (Ended()) return steps_.back();
  steps_.push_back(LabStep(steps_.back().State, context_));
  const TLabStep& now = steps_.back();
  const TPlanePoint from = steps_[steps_.size() - 2].State.Dog;
  const TPlanePoint to = now.State.Dog;
  pathLength_ += Length(to.X - from.X, to.Y - from.Y);
  if (now.Outcome) {
    end_ = TLabEnd::Outcome;
    return now;
  }
  // A step that ends the chase cannot repeat an earlier state (that state's end tests failed),
  // so only a going chase is watched. The watch may see the repeat some steps after the cycle
  // step: the chase is cut back to it, as every report of a cycle names it (CycleWatch.h).
  if (const int64_t period = watch_->Period(now.State, Steps())) {
    const TCycleSteps cycle = FirstRepeatOf(
        period,
        [this](int64_t k) -> const TLabState& { return steps_[static_cast<size_t>(k)].State; },
        SameMotion);
    steps_.resize(static_cast<size_t>(cycle.Repeat) + 1);
    pathLength_ = 0;
    for (size_t k = 1; k < steps_.size(); ++k) {
      const TPlanePoint a = steps_[k - 1].State.Dog;
      const TPlanePoint b = steps_[k].State.Dog;
      pathLength_ += Length(b.X - a.X, b.Y - a.Y);
    }
    end_ = TLabEnd::Cycle;
    cycleStart_ = cycle.Repeat;
    cycleRepeats_ = cycle.First;
    return steps_.back();
  }
  if (Steps() >= maxSteps_) {
    end_ = TLabEnd::StepLimit;
  }
  return steps_.back();
}

const TLabStep& TLabChase::RunToEnd() {
  while (!Ended()) Step();
  return steps_.back();
}

std::optional<TChaseOutcome> TLabChase::Outcome() const {
  if (end_ != TLabEnd::Outcome) return std::nullopt;
  return steps_.back().Outcome;
}

double TLabChase::MeanStepLength() const {
  return Steps() > 0 ? pathLength_ / static_cast<double>(Steps()) : 0;
}

}  // namespace corvane::lab
