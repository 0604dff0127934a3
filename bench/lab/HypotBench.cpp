// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab's own hypot (lab/Hypot.h: the same bits on every target) beside the C library's,
// the floor, measured in turn in the same run over the same lengths: whole pixel differences and
// fractional ones, as the scenarios and the CSV's ideal distance take them. Each figure is the
// median of a few rounds; each length must lie within one unit in the last place of the
// library's. Goal: no slower than the floor, so that no scenario or CSV got slower for it.
// With CORVANE_BENCH_QUICK set: one round of a small case (see QuickMode.h).

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "Hypot.h"
#include "Median.h"
#include "QuickMode.h"

namespace corvane {
namespace {

struct TPair {
  double X, Y;
};

template <typename F>
double NanosecondsPer(const std::vector<TPair>& pairs, F length, double& sum) {
  const auto start = std::chrono::steady_clock::now();
  double s = 0;
  for (const TPair& p : pairs) s += length(p.X, p.Y);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  sum = s;
  return took.count() / static_cast<double>(pairs.size());
}

int Run() {
  const size_t count = bench::QuickMode() ? 10000 : 2000000;
  std::mt19937_64 rng(17);
  std::vector<TPair> pairs(count);
  for (size_t i = 0; i != count; ++i) {
    const double x = std::ldexp(static_cast<double>(rng() >> 11), -53) * 1280 - 640;
    const double y = std::ldexp(static_cast<double>(rng() >> 11), -53) * 960 - 480;
    pairs[i] = i % 2 == 0 ? TPair{std::round(x), std::round(y)} : TPair{x, y};
  }
  for (const TPair& p : pairs) {
    const double library = std::hypot(p.X, p.Y);
    const double own = lab::Hypot(p.X, p.Y);
    if (std::fabs(own - library) > std::nextafter(library, INFINITY) - library) {
      std::printf("hypot(%a, %a): own %a, library %a, more than a unit apart\n", p.X, p.Y, own,
                  library);
      return 1;
    }
  }
  std::vector<double> floor;
  std::vector<double> own;
  double floorSum = 0;
  double ownSum = 0;
  for (int round = 0; round != bench::Repeats(7); ++round) {
    floor.push_back(NanosecondsPer(
        pairs, [](double x, double y) { return std::hypot(x, y); }, floorSum));
    own.push_back(NanosecondsPer(pairs, lab::Hypot, ownSum));
  }
  const double f = bench::Median(floor);
  const double o = bench::Median(own);
  constexpr double kGoal = 1.0;
  std::printf("%-20s own %6.2f ns, library floor %6.2f ns, ratio %.3f (goal <= %.2f)%s\n",
              "hypot per length", o, f, o / f, kGoal,
              bench::QuickMode() ? " [quick: figures mean nothing]" : "");
  std::printf("sums %.17g %.17g\n", ownSum, floorSum);
  return bench::QuickMode() || o / f <= kGoal ? 0 : 1;
}

}  // namespace
}  // namespace corvane

int main() {
  return corvane::Run();
}
