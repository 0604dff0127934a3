// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "ChainBoard.h"
#include "ChaseEnds.h"
#include "ChaseFromStart.h"
#include "StopFacts.h"

namespace corvane {

// The same chase as RunChase from the dog start dogAt (its top-left corner) on the designed field,
// at most maxSteps steps, with the same verdict, step for step. It is faster in two ways, neither
// of which changes a result: one loop with the field's constants in registers and the catch test
// on squared distances, and an early stop as soon as the chase provably cannot end before
// maxSteps; then its end (the step the rabbit reaches its hole, or none) follows from the rabbit's
// path alone. A chase left unended that way reports maxSteps, as the whole run would; a maxSteps
// below 0 runs no step, as 0 does (none after 0 steps). Each
// shortcut rests on a lemma of docs/fast-chase-lemmas.md (StopFacts.h names them).
TChaseVerdict FollowChase(const TChaseSettings& settings, TPoint dogAt, int32_t maxSteps);

// A chase of a map's grid of starts and the map's board: the chase may take its end from the
// record of a start it comes to, and leaves its own record for the board.
struct TChainLink {
  const TChainBoard* Board = nullptr;
  int32_t Record = TChainBoard::kPending;  // this start's record, to publish
  bool Chained = false;                    // whether the verdict came from another start's record
};

// FollowChase for many starts with the same settings: what depends on the settings alone (the
// catch test's reach) is found once.
class TFastChase {
 public:
  explicit TFastChase(const TChaseSettings& settings);
  // With a link, every start of the board's map must be followed with the same maxSteps. A tally
  // handed in counts the shortcuts the chase takes.
  TChaseVerdict Follow(TPoint dogAt, int32_t maxSteps, TChainLink* link = nullptr,
                       TStopTally* tally = nullptr) const;
  // Whether these settings chain at all; without it a link is left untouched.
  bool UsesChain() const { return chains_; }
  // The dog start whose chase has this one's verdict, step for step, by a symmetry of these
  // settings (a standing rabbit and a dog running away: the start mirrored across the rabbit's
  // diagonal, lemma 17); empty where none is known.
  std::optional<TPoint> MirroredStart(TPoint dogAt) const;
  // Whether MirroredStart finds any start at all for these settings.
  bool UsesMirror() const { return mirrors_; }

 private:
  TChaseSettings settings_;
  TCatchReach reach_;
  // How far a dog bouncing past a rabbit running south is known to keep bouncing (BounceStop.h); -1
  // where that rule does not apply.
  double bounceCap_ = -1;
  bool chains_ = false;
  bool mirrors_ = false;  // whether MirroredStart finds any
};

}  // namespace corvane
