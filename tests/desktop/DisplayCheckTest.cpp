// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <set>

#include "NamedCase.h"

namespace corvane {
namespace {

// Checks the verdict on whether a window can be opened, and which platform Qt should be made to
// try, without touching a real display. Each row holds a made-up environment and the sets of
// displays and plugins that exist in it. The tests wrap those sets in lambdas and hand them to
// WhyNoWindow or PlatformToTry, so the outcome depends on the row alone. Messages are compared
// whole, so a changed wording must be changed here too.
struct TDisplayRow : testing::TNamedCase {
  TDisplayEnvironment Environment;
  std::set<std::string> Answering;  // X11 display names and Wayland socket paths that answer
  // Empty when a window can be opened, otherwise the exact text of the refusal.
  std::optional<std::string> Why;
  // Rows that leave this out have both plugins; a row without any must write {} explicitly, or it
  // gets this default.
  std::set<std::string> Plugins = {"xcb", "wayland"};  // the platforms Qt has a plugin for
};

class DisplayCheckTest : public ::testing::TestWithParam<TDisplayRow> {};

TEST_P(DisplayCheckTest, RefusesOnlyWhenNoDisplayAnswers) {
  const TDisplayRow& row = GetParam();
  // One lambda can stand for both display probes, because X11 names such as ":0" never equal the
  // socket paths in the rows. Wayland sockets are listed by full path, so "wayland-0" answers only
  // if it was first joined to "/run/user/1".
  const auto answers = [&](const std::string& name) { return row.Answering.count(name) > 0; };
  const auto hasPlugin = [&](const std::string& platform) {
    return row.Plugins.count(platform) > 0;
  };
  EXPECT_EQ(WhyNoWindow(row.Environment, {answers, answers, hasPlugin}), row.Why);
}

// The environment's strings are the platform asked for, DISPLAY, WAYLAND_DISPLAY and the runtime
// folder. In "silent x11 and wayland without its plugin", ":93" is not in the answering set, while
// the Wayland socket is but Plugins holds only "xcb", so the text must join both reasons.
const TDisplayRow kRows[] = {
    {{"x11 display answers"}, {"", ":0", "", "/run/user/1"}, {":0"}, std::nullopt},
    {{"x11 display is silent"},
     {"", ":93", "", "/run/user/1"},
     {},
     "the display \":93\" does not answer"},
    {{"nothing set at all"},
     {"", "", "", "/run/user/1"},
     {},
     "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
    {{"xcb asked for without DISPLAY"},
     {"xcb", "", "wayland-0", "/run/user/1"},
     {"/run/user/1/wayland-0"},
     "no display (DISPLAY is not set)"},
    {{"wayland answers where x11 is silent"},
     {"", ":93", "wayland-0", "/run/user/1"},
     {"/run/user/1/wayland-0"},
     std::nullopt},
    {{"wayland socket given by absolute path"},
     {"wayland", "", "/tmp/w", "/run/user/1"},
     {"/tmp/w"},
     std::nullopt},
    {{"both displays silent"},
     {"", ":93", "wayland-9", "/run/user/1"},
     {},
     "the display \":93\" nor the Wayland display \"wayland-9\" answers"},
    {{"wayland only without its plugin"},
     {"", "", "wayland-0", "/run/user/1"},
     {"/run/user/1/wayland-0"},
     "the Wayland display \"wayland-0\" needs Qt's Wayland plugin (package qt6-wayland)",
     {"xcb"}},
    {{"x11 takes over from wayland without its plugin"},
     {"", ":0", "wayland-0", "/run/user/1"},
     {":0", "/run/user/1/wayland-0"},
     std::nullopt,
     {"xcb"}},
    {{"silent x11 and wayland without its plugin"},
     {"", ":93", "wayland-0", "/run/user/1"},
     {"/run/user/1/wayland-0"},
     "the display \":93\" does not answer, and the Wayland display \"wayland-0\" needs Qt's "
     "Wayland plugin (package qt6-wayland)",
     {"xcb"}},
    {{"x11 without its plugin"},
     {"xcb", ":0", "", "/run/user/1"},
     {":0"},
     "the display \":0\" needs Qt's X11 plugin (package libqt6gui6)",
     {"wayland"}},
    {{"no plugin at all"},
     {"", ":0", "wayland-0", "/run/user/1"},
     {":0", "/run/user/1/wayland-0"},
     "the display \":0\" needs Qt's X11 plugin (package libqt6gui6), and the Wayland display "
     "\"wayland-0\" needs Qt's Wayland plugin (package qt6-wayland)",
     {}},
    {{"offscreen needs no display"}, {"offscreen", "", "", ""}, {}, std::nullopt},
    {{"offscreen needs no display plugin"}, {"offscreen", "", "", ""}, {}, std::nullopt, {}},
    {{"a fallback that needs no display"}, {"xcb;offscreen", "", "", ""}, {}, std::nullopt},
    {{"platform options are not its name"},
     {"xcb:nomitshm", "", "", ""},
     {},
     "no display (DISPLAY is not set)"},
};

INSTANTIATE_TEST_SUITE_P(Environments, DisplayCheckTest, ::testing::ValuesIn(kRows),
                         testing::ByName{});

// An empty Platform means that Qt is left to choose for itself.
struct TPlatformRow : testing::TNamedCase {
  TDisplayEnvironment Environment;
  std::set<std::string> Plugins;
  std::string Platform;
};

class PlatformToTryTest : public ::testing::TestWithParam<TPlatformRow> {};

TEST_P(PlatformToTryTest, QtTriesOnlyWhatItHasAPluginFor) {
  const TPlatformRow& row = GetParam();
  // Every display answers here, so only the environment and the plugins can change the result.
  const auto answers = [](const std::string&) { return true; };
  const auto hasPlugin = [&](const std::string& platform) {
    return row.Plugins.count(platform) > 0;
  };
  EXPECT_EQ(PlatformToTry(row.Environment, {answers, answers, hasPlugin}), row.Platform);
}

// With only the xcb plugin, "xcb" is expected when WAYLAND_DISPLAY is set, and nothing when it is
// not. A platform named in the environment stays even though its plugin is absent.
const TPlatformRow kPlatformRows[] = {
    {{"both plugins leave Qt its choice"},
     {"", ":0", "wayland-0", "/run/user/1"},
     {"xcb", "wayland"},
     ""},
    {{"no wayland plugin goes straight to x11"},
     {"", ":0", "wayland-0", "/run/user/1"},
     {"xcb"},
     "xcb"},
    {{"no wayland display leaves Qt its choice"}, {"", ":0", "", "/run/user/1"}, {"xcb"}, ""},
    {{"a platform asked for is kept"},
     {"wayland", ":0", "wayland-0", "/run/user/1"},
     {"xcb"},
     "wayland"},
};

INSTANTIATE_TEST_SUITE_P(Environments, PlatformToTryTest, ::testing::ValuesIn(kPlatformRows),
                         testing::ByName{});

}  // namespace
}  // namespace corvane
