// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings' own check names the first constant out of its range, and only for the law or
// path that reads it.

#include <gtest/gtest.h>

#include <limits>

#include "LabSettings.h"
#include "NamedCase.h"

namespace corvane::lab {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

// Runs FirstBadSetting over a table of settings and compares the name it gives back with the one
// the row expects. The builder functions start from default settings and change just the choice
// and the constants a row is about, so a fault that is named can come from nothing else. The rows
// pass through one parameterised test, and ByName makes the test names.
struct TCheckRow : TNamedCase {
  TLabSettings Settings;
  const char* Fault;  // "" when the settings suit
};

TLabSettings ProNav(double n) {
  TLabSettings s;
  s.Law = TPursuitLaw::ProNav;
  s.NavConstant = n;
  return s;
}

TLabSettings Lead(double degrees) {
  TLabSettings s;
  s.Law = TPursuitLaw::Lead;
  s.LeadAngleDeg = degrees;
  return s;
}

TLabSettings Line(double heading) {
  TLabSettings s;
  s.Path = TRabbitPath::Line;
  s.HeadingDeg = heading;
  return s;
}

// Without a centre the optional stays empty, so the row with radius 0 tests the radius alone. The
// row with a bad centre passes a radius of 50, so that the centre is what gets named.
TLabSettings Circle(double radius, std::optional<TPlanePoint> centre = std::nullopt) {
  TLabSettings s;
  s.Path = TRabbitPath::Circle;
  s.Radius = radius;
  s.Centre = centre;
  return s;
}

TLabSettings Capture(double distance) {
  TLabSettings s;
  s.Hungry = true;
  s.CaptureDistance = distance;
  return s;
}

// These values stay unread as long as the default law and path use none of them; a change of
// either default can make this row fail.
TLabSettings PureWithUnreadConstants() {
  TLabSettings s;
  s.NavConstant = 0;
  s.LeadAngleDeg = 400;
  s.Radius = -1;
  return s;
}

// NaN compares false with any number, so a check written as x < least || x > most would let it
// through. The NaN rows guard against that.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class SettingsCheck : public ::testing::TestWithParam<TCheckRow> {};

TEST_P(SettingsCheck, NamesTheConstantAtFault) {
  // No fault becomes the empty string, which matches a row's "". The string_view makes this a
  // comparison of characters, not of pointers.
  EXPECT_EQ(FirstBadSetting(GetParam().Settings).value_or(""), std::string_view(GetParam().Fault));
}

// The limits themselves suit, and the rows just outside them, such as 0.99 and 10.01, do not.
INSTANTIATE_TEST_SUITE_P(
    Constants, SettingsCheck,
    ::testing::Values(
        TCheckRow{{"designed settings suit"}, TLabSettings{}, ""},
        TCheckRow{{"nav constant at its least"}, ProNav(kMinNavConstant), ""},
        TCheckRow{{"nav constant at its most"}, ProNav(kMaxNavConstant), ""},
        TCheckRow{{"nav constant below one"}, ProNav(0.99), "nav-constant"},
        TCheckRow{{"nav constant above ten"}, ProNav(10.01), "nav-constant"},
        TCheckRow{{"nav constant not a number"}, ProNav(kNaN), "nav-constant"},
        TCheckRow{{"lead angle at its edge"}, Lead(-89), ""},
        TCheckRow{{"lead angle square to the sight line"}, Lead(90), "lead-angle"},
        TCheckRow{{"heading past a turn suits"}, Line(725), ""},
        TCheckRow{{"heading infinite"}, Line(kInf), "heading"},
        TCheckRow{{"circle of no radius"}, Circle(0), "radius"},
        TCheckRow{{"circle centre not a number"}, Circle(50, TPlanePoint{kNaN, 1}), "centre"},
        TCheckRow{{"capture distance at its most"}, Capture(kMaxCaptureDistance), ""},
        TCheckRow{{"capture distance of nothing"}, Capture(0), "capture-distance"},
        TCheckRow{{"capture distance negative"}, Capture(-1), "capture-distance"},
        TCheckRow{{"capture distance past its most"}, Capture(100.5), "capture-distance"},
        TCheckRow{{"capture distance not a number"}, Capture(kNaN), "capture-distance"},
        TCheckRow{{"constants the law and path do not read are not checked"},
                  PureWithUnreadConstants(),
                  ""}),
    ByName());

}  // namespace
}  // namespace corvane::lab
