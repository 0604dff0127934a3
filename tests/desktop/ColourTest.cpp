// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>

#include "NamedCase.h"
#include "TColor.h"

namespace corvane {
namespace {

struct TColourCase : testing::TNamedCase {
  TColor Colour;  // $00BBGGRR
  int Red, Green, Blue;
  std::string Hex;
};

class ColourTest : public ::testing::TestWithParam<TColourCase> {};

// Red lives in the low byte: a decoding that read the bytes the other way round, or lost one,
// shows in every form.
TEST_P(ColourTest, EveryFormNamesTheSameColour) {
  const TColourCase& c = GetParam();
  EXPECT_EQ(RGBColor(static_cast<uint8_t>(c.Red), static_cast<uint8_t>(c.Green),
                     static_cast<uint8_t>(c.Blue)),
            c.Colour);
  EXPECT_EQ(ToQColor(c.Colour), QColor(c.Red, c.Green, c.Blue));
  EXPECT_EQ(FromQColor(QColor(c.Red, c.Green, c.Blue)), c.Colour);
  EXPECT_EQ(HexRgb(c.Colour), c.Hex);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, ColourTest,
    ::testing::Values(TColourCase{{"field green"}, 0x41CE31, 0x31, 0xCE, 0x41, "#31CE41"},
                      TColourCase{{"dark hole"}, 0x000040, 0x40, 0, 0, "#400000"},
                      TColourCase{{"red alone"}, 0x0000FF, 0xFF, 0, 0, "#FF0000"},
                      TColourCase{{"blue alone"}, 0xFF0000, 0, 0, 0xFF, "#0000FF"},
                      TColourCase{{"black"}, 0x000000, 0, 0, 0, "#000000"},
                      TColourCase{{"white"}, 0xFFFFFF, 0xFF, 0xFF, 0xFF, "#FFFFFF"}),
    testing::ByName());

}  // namespace
}  // namespace corvane
