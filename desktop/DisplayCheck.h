// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace corvane {

// What the environment offers for a window, as Qt will read it.
struct TDisplayEnvironment {
  std::string Platform;        // QT_QPA_PLATFORM; empty: Qt's own choice among X11 and Wayland
  std::string X11Display;      // DISPLAY
  std::string WaylandDisplay;  // WAYLAND_DISPLAY
  std::string RuntimeDir;      // XDG_RUNTIME_DIR, where a Wayland display's socket lies
};

// Whether a display of each kind answers a connection, by its name, and whether Qt has the
// platform plugin that would speak to it ("xcb", "wayland").
struct TDisplayProbes {
  std::function<bool(const std::string& display)> X11Answers;
  std::function<bool(const std::string& socketPath)> WaylandAnswers;
  std::function<bool(const std::string& platform)> HasPlugin;
};

// Why no window can be opened, in a few words for a one-line error ("no display (DISPLAY is not
// set)"), or nothing when a display answers. Checked before Qt starts, because Qt's own answer
// to a missing display or plugin is to abort. A display whose plugin Qt lacks counts as none.
// Platforms that need no display (offscreen, minimal, ...) are never refused.
std::optional<std::string> WhyNoWindow(const TDisplayEnvironment& environment,
                                       const TDisplayProbes& probes);

// The platform list Qt is to try (QT_QPA_PLATFORM): the environment's, except that where Qt
// would choose and has no Wayland plugin it is told to take X11 at once. Left to itself, Qt tries
// Wayland first wherever there is a Wayland display, and warns at every start that the plugin is
// missing before it falls back to X11.
std::string PlatformToTry(const TDisplayEnvironment& environment, const TDisplayProbes& probes);

TDisplayEnvironment CurrentDisplayEnvironment();
// Connects to the display and hangs up at once; looks for the plugin where Qt will look for it.
TDisplayProbes SystemDisplayProbes();

}  // namespace corvane
