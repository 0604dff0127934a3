// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <vector>

namespace corvane::bench {

// The middle of a benchmark's repeated figures (the upper middle of an even count), so that one
// run slowed by a load from elsewhere does not move it. At least one figure.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace corvane::bench
