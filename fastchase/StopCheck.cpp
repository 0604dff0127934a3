// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StopCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace corvane {
namespace {

// Replays a chase in full to test the verdict a shortcut gave, and stops the program with a report
// of both when they differ. Describe words a verdict for that report, with "none" for a chase left
// unended.
std::string Describe(const TChaseVerdict& v) {
  return (v.Outcome ? std::string(ChaseOutcomeName(*v.Outcome)) : std::string("none")) + " after " +
         std::to_string(v.Steps);
}

}  // namespace

void CheckStop(const TChaseSettings& s, TPoint dogAt, int32_t maxSteps, TStopId id,
               const TChaseVerdict& verdict) {
  // The replay has the shortcut's own step limit, so chases cut off by the limit can be compared
  // too.
  const TChaseVerdict whole = ChaseFromStart(s, dogAt, maxSteps);
  if (whole == verdict) return;
  const TStopFacts& facts = StopFacts(id);
  std::fprintf(stderr,
               "corvane: the fast chase's %s stop (lemma %d of docs/fast-chase-lemmas.md) says %s, "
               "the whole run %s: dog at %d,%d, rabbit speed %d, dog speed %d, %s, at most %d "
               "steps\n",
               std::string(facts.Name).c_str(), facts.Lemma, Describe(verdict).c_str(),
               Describe(whole).c_str(), dogAt.X, dogAt.Y, s.RabbitSpeed, s.DogSpeed,
               s.Hungry ? "hungry" : "not hungry", maxSteps);
  std::abort();
}

}  // namespace corvane
