// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>

#include "NamedCase.h"
#include "SpinText.h"

namespace corvane {
namespace {

// Runs ParseSpinText over a table of texts, each paired with the number it must give, or with
// nullopt where the text is not accepted. Together the cases describe the format: optional leading
// blanks, at most one sign, then decimal digits or a hexadecimal prefix with its digits, and
// nothing after them.
struct TSpinTextCase : testing::TNamedCase {
  std::string Text;
  std::optional<int32_t> Value;
};

class ParseSpinTextTest : public ::testing::TestWithParam<TSpinTextCase> {};

TEST_P(ParseSpinTextTest, ReadsTheText) {
  // Comparing optionals keeps a refused text apart from one that reads as 0.
  EXPECT_EQ(ParseSpinText(GetParam().Text), GetParam().Value);
}

// Decimal numbers must fit a signed 32-bit integer, so 2147483648 is refused. Hexadecimal may fill
// all 32 bits: $FFFFFFFF is accepted as -1, and $100000000, which needs a 33rd bit, is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSpinTextTest,
    ::testing::Values(
        TSpinTextCase{"plain digits", "7", 7}, TSpinTextCase{"leading zeros", "007", 7},
        TSpinTextCase{"leading blanks", "   12", 12}, TSpinTextCase{"plus sign", "+3", 3},
        TSpinTextCase{"minus sign", "-3", -3}, TSpinTextCase{"blanks then sign", "  -4", -4},
        TSpinTextCase{"dollar hexadecimal", "$1F", 31}, TSpinTextCase{"x hexadecimal", "xa", 10},
        TSpinTextCase{"0x hexadecimal", "0X10", 16},
        TSpinTextCase{"negative hexadecimal", "-$10", -16},
        TSpinTextCase{"hexadecimal reads 32 bits as two's complement", "$FFFFFFFF", -1},
        TSpinTextCase{"largest int", "2147483647", 2147483647},
        TSpinTextCase{"smallest int", "-2147483648", INT32_MIN},
        TSpinTextCase{"just past the largest", "2147483648", std::nullopt},
        TSpinTextCase{"just past the smallest", "-2147483649", std::nullopt},
        TSpinTextCase{"hexadecimal past 32 bits", "$100000000", std::nullopt},
        TSpinTextCase{"empty", "", std::nullopt}, TSpinTextCase{"only blanks", "   ", std::nullopt},
        TSpinTextCase{"only a sign", "-", std::nullopt},
        TSpinTextCase{"two signs", "--1", std::nullopt},
        TSpinTextCase{"trailing blank", "5 ", std::nullopt},
        TSpinTextCase{"decimal separator", "1.5", std::nullopt},
        TSpinTextCase{"prefix without digits", "0x", std::nullopt},
        TSpinTextCase{"hex digit without prefix", "1F", std::nullopt},
        TSpinTextCase{"letters", "ten", std::nullopt}),
    testing::ByName());

}  // namespace
}  // namespace corvane
