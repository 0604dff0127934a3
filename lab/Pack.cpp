// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pack.h"

#include <cmath>

#include "HeadlessChase.h"
#include "LabMoves.h"
#include "PursuitLaws.h"

namespace corvane::lab {

// Runs a chase of several dogs and rabbits by composing pairs: PairSettings and PairField turn one
// dog and one rabbit into the input of a single lab chase, from which TPackChase starts each
// animal. PackFault must pass first, since the constructor indexes dog 0, rabbit 0 and the
// assigned rabbits without checks. From then on Step moves and tests the animals around rabbits_:
// an Outcome, once set, takes a rabbit out of moves, target picks and tests, and running_ counts
// the rabbits without one.
std::optional<std::string> PackFault(const TPackSettings& p) {
  const auto count = [](size_t n, const char* what) -> std::optional<std::string> {
    if (n == 0) return std::string("no ") + what;
    if (n > static_cast<size_t>(kMostPackAnimals)) {
      return std::string("more than ") + std::to_string(kMostPackAnimals) + " " + what;
    }
    return std::nullopt;
  };
  if (auto why = count(p.Dogs.size(), "dogs")) return why;
  if (auto why = count(p.Rabbits.size(), "rabbits")) return why;
  for (size_t d = 0; d < p.Dogs.size(); ++d) {
    const std::string name = "dog " + std::to_string(d + 1);
    const std::optional<int> target = p.Dogs[d].Target;
    // Targets are 0-based but messages count from 1: with three rabbits, a Target of 3 on the
    // first dog gives "dog 1: no rabbit 4".
    if (target && (*target < 0 || *target >= static_cast<int>(p.Rabbits.size()))) {
      return name + ": no rabbit " + std::to_string(*target + 1);
    }
    // Each animal's own constants only: the pair's other half as designed.
    TLabSettings own = PairSettings(p, d, 0);
    own.Path = TRabbitPath::North;
    if (const auto bad = FirstBadSetting(own)) return name + ": " + std::string(*bad);
  }
  for (size_t r = 0; r < p.Rabbits.size(); ++r) {
    TLabSettings own = PairSettings(p, 0, r);
    own.Law = TPursuitLaw::Pure;
    if (const auto bad = FirstBadSetting(own)) {
      return "rabbit " + std::to_string(r + 1) + ": " + std::string(*bad);
    }
  }
  return std::nullopt;
}

TLabSettings PairSettings(const TPackSettings& p, size_t dog, size_t rabbit) {
  const TPackDog& d = p.Dogs[dog];
  const TPackRabbit& r = p.Rabbits[rabbit];
  TLabSettings s;
  s.Law = d.Law;
  s.NavConstant = d.NavConstant;
  s.LeadAngleDeg = d.LeadAngleDeg;
  s.DogSpeed = d.Speed;
  s.Path = r.Path;
  s.HeadingDeg = r.HeadingDeg;
  s.Radius = r.Radius;
  s.Centre = r.Centre;
  s.RabbitSpeed = r.Speed;
  s.Rounding = p.Rounding;
  s.Hungry = p.Hungry;
  return s;
}

TChaseField PairField(const TPackSettings& p, size_t dog, size_t rabbit) {
  TChaseField f = FieldAtStart(p.Dogs[dog].At);
  // Only the corners are replaced, so the boxes keep the widths and heights FieldAtStart gave
  // them.
  f.Rabbit.Left = p.Rabbits[rabbit].At.X;
  f.Rabbit.Top = p.Rabbits[rabbit].At.Y;
  f.Hole.Left = p.HoleAt.X;
  f.Hole.Top = p.HoleAt.Y;
  return f;
}

namespace {

// The squared distance between drawn centres, in double: the axes' gaps reach 2^32 on a 32-bit
// plane, where their squares' sum overflows 64 bits; on the field (gaps under 2^26) it is exact.
double SquaredGap(TPoint a, TPoint b) {
  // Widened before the subtraction, because 2147483647 - (-1) would overflow in 32 bits.
  const auto dx = static_cast<double>(static_cast<int64_t>(a.X) - b.X);
  const auto dy = static_cast<double>(static_cast<int64_t>(a.Y) - b.Y);
  return dx * dx + dy * dy;
}

}  // namespace

TPackChase::TPackChase(const TPackSettings& p, int64_t maxSteps) : pack_(p), maxSteps_(maxSteps) {
  // The rabbits come first because PickTarget, called for each dog below, reads their Outcome and
  // Drawn.
  for (size_t r = 0; r < pack_.Rabbits.size(); ++r) {
    TPackRabbitState rabbit;
    const TLabSettings s = PairSettings(pack_, 0, r);
    rabbit.State = BeginLabChase(s, PairField(pack_, 0, r));
    rabbit.Context = MakeLabContext(s, rabbit.State);
    rabbit.Drawn = ShapeCentre(rabbit.State.Field.Rabbit);
    rabbits_.push_back(rabbit);
  }
  running_ = static_cast<int>(rabbits_.size());
  for (size_t d = 0; d < pack_.Dogs.size(); ++d) {
    TPackDogState dog;
    dogs_.push_back(dog);
    // A provisional centre, just enough for PickTarget to measure from; BeginLabChase then
    // replaces the whole state. The target is never -1 here, as no rabbit has an Outcome yet.
    dogs_[d].State.Field.DogCentre = ShapeCentre(FieldAtStart(pack_.Dogs[d].At).Dog);
    const int target = PickTarget(d);
    // The dog's state as the lab chase begins it against the rabbit it will chase first, so that
    // ProNav's heading starts along that line of sight.
    const TLabSettings s = PairSettings(pack_, d, static_cast<size_t>(target));
    dogs_[d].State = BeginLabChase(s, PairField(pack_, d, static_cast<size_t>(target)));
    dogs_[d].Settings = s;
    dogs_[d].LeadTurn = LeadTurn(s);
    dogs_[d].PreviousCentre = dogs_[d].State.Field.DogCentre;
    dogs_[d].Target = target;
  }
  if (maxSteps_ <= 0) end_ = TPackEnd::StepLimit;
}

// An assigned rabbit that is out no longer counts, and the dog falls back to the nearest. The
// strict comparison keeps the earlier rabbit on a tie: squared gaps 25, 9, 9 pick index 1. Returns
// -1 when every rabbit is out.
int TPackChase::PickTarget(size_t dog) const {
  const std::optional<int> assigned = pack_.Dogs[dog].Target;
  if (assigned && !rabbits_[static_cast<size_t>(*assigned)].Outcome) return *assigned;
  const TPoint at = dogs_[dog].State.Field.DogCentre;
  int best = -1;
  double bestGap = 0;
  for (size_t r = 0; r < rabbits_.size(); ++r) {
    if (rabbits_[r].Outcome) continue;
    const double gap = SquaredGap(at, rabbits_[r].Drawn);
    if (best < 0 || gap < bestGap) {
      best = static_cast<int>(r);
      bestGap = gap;
    }
  }
  return best;
}

void TPackChase::Step() {
  if (end_ != TPackEnd::Running) return;
  ++step_;
  for (TPackRabbitState& r : rabbits_) {
    if (r.Outcome) continue;
    MoveLabRabbit(r.State, r.Context, r.Velocity);
    r.Drawn = ShapeCentre(r.State.Field.Rabbit);
  }
  for (size_t d = 0; d < dogs_.size(); ++d) {
    TPackDogState& dog = dogs_[d];
    dog.PreviousCentre = dog.State.Field.DogCentre;
    const int target = PickTarget(d);
    // Leaving the loop here keeps Target at the rabbit last chased, so it never becomes -1.
    if (target < 0) break;  // every rabbit went out to an earlier dog this step
    dog.Target = target;
    const TPackRabbitState& chased = rabbits_[static_cast<size_t>(target)];
    MoveLabDog(dog.State, dog.Settings, dog.LeadTurn, chased.Drawn, chased.State.Rabbit,
               chased.Velocity);
    TChaseField pair;
    pair.Dog = dog.State.Field.Dog;
    TLabSettings s = dog.Settings;
    // Tests every running rabbit, not just the target, so one dog can catch several in a step.
    for (TPackRabbitState& r : rabbits_) {
      if (r.Outcome) continue;
      pair.Rabbit = r.State.Field.Rabbit;
      // dog.Settings was built against the dog's first target, so the copy takes each tested
      // rabbit's own speed.
      s.RabbitSpeed = r.Context.Settings.RabbitSpeed;
      const int32_t drawn = LabDrawnDistance(dog.State.Field.DogCentre, r.Drawn);
      const double exact =
          std::sqrt((dog.State.Dog.X - r.State.Rabbit.X) * (dog.State.Dog.X - r.State.Rabbit.X) +
                    (dog.State.Dog.Y - r.State.Rabbit.Y) * (dog.State.Dog.Y - r.State.Rabbit.Y));
      if (LabCaught(s, pair, drawn, exact)) {
        r.Outcome = ChaseOutcome(true, pack_.Hungry, false);
        r.OutAt = step_;
        r.CaughtBy = static_cast<int>(d);
        ++dog.Caught;
        --running_;
      }
    }
  }
  // Runs after all the dogs have moved, so a rabbit caught in this step stays caught even if it
  // also reached the hole.
  for (TPackRabbitState& r : rabbits_) {
    if (r.Outcome) continue;
    if (LabSafe(r.Context, r.State.Field, r.Drawn, r.State.Rabbit)) {
      r.Outcome = TChaseOutcome::coSafe;
      r.OutAt = step_;
      --running_;
    }
  }
  // Checked before the limit: if the last rabbit goes out on step maxSteps_, the end is AllOut,
  // not StepLimit.
  if (running_ == 0) {
    end_ = TPackEnd::AllOut;
  } else if (step_ >= maxSteps_) {
    end_ = TPackEnd::StepLimit;
  }
}

// Terminates because each Step raises step_ until it reaches maxSteps_, if the rabbits are not all
// out sooner.
void TPackChase::RunToEnd() {
  while (end_ == TPackEnd::Running) Step();
}

}  // namespace corvane::lab
