// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>

#include "LiteralHeading.h"
#include "UGeometry.h"

namespace corvane {
namespace {

// The step as the rule states it: the heading's arctangent, its cosine and sine, each product cut
// toward zero, all in extended precision.
TPoint LiteralAdvance(TPoint p1, TPoint p2, int32_t amount) {
  const long double theta = testing::LiteralHeading(MakeSegment(p1, p2));
  return {p2.X + static_cast<int32_t>(std::cos(theta) * amount),
          p2.Y + static_cast<int32_t>(std::sin(theta) * amount)};
}

// The exact step dx * amount / |(dx, dy)| is a whole number only when |(dx, dy)| is (a
// Pythagorean heading such as 3-4-5) or the product is zero. There either cut is acceptable.
bool ExactStepIsWhole(int64_t dx, int64_t dy, int64_t amount) {
  const int64_t n = dx * dx + dy * dy;
  const auto r = static_cast<int64_t>(std::llround(std::sqrt(static_cast<long double>(n))));
  if (r == 0 || r * r != n) return false;
  return (dx * amount) % r == 0 || (dy * amount) % r == 0;
}

struct TGrid {
  int32_t Reach;   // dx and dy run over -Reach..Reach
  int32_t Stride;  // every Stride-th value
  int32_t MaxAmount;
};

int64_t CountMismatches(const TGrid& g, int64_t& compared) {
  int64_t mismatches = 0;
  const TPoint p1{300, 300};
  for (int32_t dx = -g.Reach; dx <= g.Reach; dx += g.Stride) {
    for (int32_t dy = -g.Reach; dy <= g.Reach; dy += g.Stride) {
      const TPoint p2{p1.X + dx, p1.Y + dy};
      for (int32_t amount = -g.MaxAmount; amount <= g.MaxAmount; ++amount) {
        if (ExactStepIsWhole(dx, dy, amount)) continue;
        TSegment s = MakeSegment(p1, p2);
        AdvanceSegmentEnd(s, amount);
        ++compared;
        if (s.P2 != LiteralAdvance(p1, p2, amount)) {
          if (++mismatches <= 5) {
            ADD_FAILURE() << "heading (" << dx << ", " << dy << ") amount " << amount << ": got ("
                          << s.P2.X << ", " << s.P2.Y << ")";
          }
        }
      }
    }
  }
  return mismatches;
}

// Every heading near the animals, every speed a box offers and then some.
TEST(HeadingEquivalence, CloseHeadingsMatchTheLiteralForm) {
  int64_t compared = 0;
  EXPECT_EQ(CountMismatches({120, 1, 12}, compared), 0);
  EXPECT_GT(compared, 1'000'000);
}

// Headings across the whole field and past it.
TEST(HeadingEquivalence, FieldWideHeadingsMatchTheLiteralForm) {
  int64_t compared = 0;
  EXPECT_EQ(CountMismatches({1400, 7, 10}, compared), 0);
  EXPECT_GT(compared, 500'000);
}

}  // namespace
}  // namespace corvane
