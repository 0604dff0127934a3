// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The doubles' text through printf and strtod (what a standard library without floating-point
// charconv gets) against std::to_chars and std::from_chars, which this library has.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "DoubleText.h"
#include "NamedCase.h"

namespace corvane {
namespace {

std::string ToChars(double v) {
  char text[40];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return ec == std::errc() ? std::string(text, end) : std::string("error");
}

std::optional<double> FromChars(std::string_view text) {
  double value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

double FromBits(uint64_t bits) {
  double v = 0;
  static_assert(sizeof v == sizeof bits);
  std::memcpy(&v, &bits, sizeof v);  // the whole value: no byte order assumed
  return v;
}

struct TTextCase : testing::TNamedCase {
  double Value;
};

class ShortestTextTest : public ::testing::TestWithParam<TTextCase> {};

TEST_P(ShortestTextTest, IsWhatToCharsWrites) {
  const double v = GetParam().Value;
  EXPECT_EQ(ShortestTextByPrintf(v), ToChars(v));
  EXPECT_EQ(ShortestText(v), ToChars(v));
}

// Where the choice between fixed and scientific, the digits' count or the sign is decided.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestTextTest,
    ::testing::Values(TTextCase{{"zero"}, 0.0}, TTextCase{{"negative_zero"}, -0.0},
                      TTextCase{{"one"}, 1.0}, TTextCase{{"a_tenth_needs_no_exponent"}, 0.1},
                      TTextCase{{"small_enough_for_an_exponent"}, 0.0001},
                      TTextCase{{"fixed_wins_the_tie"}, 0.001},
                      TTextCase{{"negative_fraction"}, -0.3},
                      TTextCase{{"seventeen_digits"}, 0.1 + 0.2},
                      TTextCase{{"whole_with_trailing_zeros_fixed"}, 1e15},
                      TTextCase{{"whole_with_trailing_zeros_scientific"}, 1e22},
                      TTextCase{{"the_largest_double"}, std::numeric_limits<double>::max()},
                      TTextCase{{"the_smallest_normal"}, std::numeric_limits<double>::min()},
                      TTextCase{{"the_smallest_subnormal"},
                                std::numeric_limits<double>::denorm_min()},
                      TTextCase{{"a_power_of_two_with_a_narrow_gap_below"}, 9007199254740992.0},
                      TTextCase{{"the_largest_exact_whole_plus_one"}, 9007199254740993.0 + 2},
                      TTextCase{{"infinity"}, std::numeric_limits<double>::infinity()},
                      TTextCase{{"negative_infinity"}, -std::numeric_limits<double>::infinity()},
                      TTextCase{{"a_csv_coordinate"}, 317.1713849987944},
                      TTextCase{{"a_distance"}, 449.67885506698644}),
    testing::ByName{});

// Doubles of every size and sign, and the same near whole numbers and short decimals, where
// the shortest text is most often one digit shorter or longer than a naive one.
TEST(ShortestTextSweepTest, AgreesWithToCharsOnRandomDoubles) {
  std::mt19937_64 random(20270104);
  std::uniform_real_distribution<double> field(-1000, 1000);
  int disagreements = 0;
  for (int i = 0; i < 200000 && disagreements < 5; ++i) {
    double v = FromBits(random());
    if (std::isnan(v)) continue;
    if (i % 2 == 1) v = std::round(field(random) * 1000) / 1000;  // a short decimal's double
    if (ShortestTextByPrintf(v) != ToChars(v)) {
      ++disagreements;
      ADD_FAILURE() << std::hexfloat << v << ": " << ShortestTextByPrintf(v) << ", to_chars "
                    << ToChars(v);
    }
  }
}

struct TReadCase : testing::TNamedCase {
  std::string_view Text;
};

class ReadDoubleTest : public ::testing::TestWithParam<TReadCase> {};

TEST_P(ReadDoubleTest, IsWhatFromCharsReads) {
  const std::string_view text = GetParam().Text;
  // Numbers in digits only: from_chars also reads "inf" and "nan", which are no decimals.
  const bool decimal = text.find_first_not_of("0123456789.-+eE") == std::string_view::npos;
  const std::optional<double> want = decimal ? FromChars(text) : std::nullopt;
  const std::optional<double> got = ReadDoubleByStrtod(text);
  ASSERT_EQ(got.has_value(), want.has_value()) << text;
  if (want) {
    // Bit for bit: the sign of a zero too.
    EXPECT_EQ(std::bit_cast<uint64_t>(*got), std::bit_cast<uint64_t>(*want)) << text;
  }
  EXPECT_EQ(ReadDouble(text), want);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDoubleTest,
    ::testing::Values(TReadCase{{"whole"}, "42"}, TReadCase{{"negative"}, "-1.5"},
                      TReadCase{{"point_first"}, ".5"}, TReadCase{{"point_last"}, "5."},
                      TReadCase{{"exponent"}, "1e3"},
                      TReadCase{{"capital_exponent_with_sign"}, "2.5E-3"},
                      TReadCase{{"negative_zero"}, "-0"},
                      TReadCase{{"halfway_between_two_doubles"}, "9007199254740993"},
                      TReadCase{{"many_digits"}, "0.1000000000000000055511151231257827"},
                      TReadCase{{"too_large"}, "1e400"},
                      TReadCase{{"too_small_to_tell_from_zero"}, "1e-400"},
                      TReadCase{{"a_lone_point"}, "."}, TReadCase{{"a_lone_sign"}, "-"},
                      TReadCase{{"an_exponent_without_digits"}, "1e"},
                      TReadCase{{"an_exponent_with_a_sign_alone"}, "1e+"},
                      TReadCase{{"a_plus_sign"}, "+1"}, TReadCase{{"two_points"}, "1.2.3"},
                      TReadCase{{"hex"}, "0x10"}, TReadCase{{"infinity_in_words"}, "inf"},
                      TReadCase{{"empty"}, ""}, TReadCase{{"trailing_space"}, "1 "}),
    testing::ByName{});

}  // namespace
}  // namespace corvane
