// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solve of one cop against the robber on a 64 x 64 grid (33.5 million positions) by the
// library's retrograde analysis, beside a plain array-based solver of the same game measured in
// the same run: it sweeps the whole table again and again, deciding in sweep t every position
// whose value is t turns, until a sweep decides nothing. The goals: the library's solve under
// 5 s and within 4 times the plain solver's time. Both tables must agree position by position,
// or the benchmark fails. Rounds alternate between the two, so a machine busy with other work
// slows both alike; each figure is the median of its rounds.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "CopsAndRobber.h"
#include "Median.h"
#include "QuickMode.h"
#include "Retrograde.h"

namespace corvane::games {
namespace {

using TClock = std::chrono::steady_clock;

// The plain solver: distances in the library's order of positions for one cop,
// ((cop * cells + robber) * 2 + turn), turn 0 for the cop; kUndecided where the robber wins.
std::vector<uint16_t> PlainSweeps(int width, int height) {
  const int cells = width * height;
  std::vector<uint16_t> distance(size_t(cells) * size_t(cells) * 2, kUndecided);
  const auto at = [cells](int cop, int robber, int turn) {
    return (size_t(cop) * size_t(cells) + size_t(robber)) * 2 + size_t(turn);
  };
  // A cell and its neighbours along the grid lines, those on the grid.
  const auto near = [width, height](int cell, int(&out)[5]) {
    const int x = cell % width;
    const int y = cell / width;
    int n = 0;
    out[n++] = cell;
    if (y > 0) out[n++] = cell - width;
    if (x + 1 < width) out[n++] = cell + 1;
    if (y + 1 < height) out[n++] = cell + width;
    if (x > 0) out[n++] = cell - 1;
    return n;
  };
  for (int c = 0; c < cells; ++c) distance[at(c, c, 0)] = distance[at(c, c, 1)] = 0;
  for (int t = 1;; ++t) {
    bool decided = false;
    int copNear[5];
    int robberNear[5];
    for (int c = 0; c < cells; ++c) {
      const int copMoves = near(c, copNear);
      for (int r = 0; r < cells; ++r) {
        // A value decided in this sweep is t, so `< t` reads only earlier sweeps.
        if (distance[at(c, r, 0)] == kUndecided) {
          for (int i = 0; i < copMoves; ++i) {
            if (distance[at(copNear[i], r, 1)] < t) {
              distance[at(c, r, 0)] = uint16_t(t);
              decided = true;
              break;
            }
          }
        }
        if (distance[at(c, r, 1)] == kUndecided) {
          const int robberMoves = near(r, robberNear);
          bool allLose = true;
          for (int i = 0; i < robberMoves && allLose; ++i)
            allLose = distance[at(c, robberNear[i], 0)] < t;
          if (allLose) {
            distance[at(c, r, 1)] = uint16_t(t);
            decided = true;
          }
        }
      }
    }
    if (!decided) return distance;
  }
}

double Seconds(TClock::time_point since) {
  return std::chrono::duration<double>(TClock::now() - since).count();
}

}  // namespace
}  // namespace corvane::games

int main() {
  using namespace corvane::games;
  const int side = corvane::bench::QuickMode() ? 16 : kMaxGridSide;
  const int rounds = corvane::bench::Repeats(5);
  std::vector<double> solver;
  std::vector<double> floor;
  for (int round = 0; round < rounds; ++round) {
    auto t0 = TClock::now();
    const std::vector<uint16_t> plain = PlainSweeps(side, side);
    floor.push_back(Seconds(t0));
    t0 = TClock::now();
    const TCopsTable table = SolveCops({side, side, 1});
    solver.push_back(Seconds(t0));
    if (table.Distance != plain) {
      std::printf("the library's table and the plain solver's differ on %dx%d\n", side, side);
      return 1;
    }
  }
  const double s = corvane::bench::Median(solver);
  const double f = corvane::bench::Median(floor);
  std::printf("one cop on %dx%d (%lld positions), median of %d rounds\n", side, side,
              static_cast<long long>(side) * side * side * side * 2, rounds);
  std::printf("retrograde solve (counters):  %8.3f s (goal: under 5 s)\n", s);
  std::printf("plain sweeps (floor):         %8.3f s\n", f);
  std::printf("ratio to the floor:           %8.2f (goal: at most 4)\n", s / f);
  return 0;
}
