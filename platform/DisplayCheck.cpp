// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace corvane {
namespace {

// Finds out, before a window is opened, whether a display can be reached, and words the reason if
// none can. The platform list from the environment becomes a sequence of kinds, which WhyNoWindow
// walks in order, stopping at the first that answers its probe or that it has no probe for.
// Failures gather in two lists, variables not set and displays that stay silent, from which the
// message is built. Environment and probes come in as arguments, so the decision itself touches
// neither.
enum class TKind { X11, Wayland, Other };

// QT_QPA_PLATFORM is a list of platforms tried in turn, each with options after a colon.
std::vector<TKind> PlatformsTried(const std::string& platform) {
  if (platform.empty()) return {TKind::X11, TKind::Wayland};
  std::vector<TKind> kinds;
  size_t start = 0;
  while (start <= platform.size()) {
    // Without a further semicolon, find gives npos, which min cuts to the length; start then
    // passes the end and the loop stops. For "xcb;wayland-egl" (15 characters) end is 3, then 15,
    // and start goes 0, 4, 16.
    const size_t end = std::min(platform.find(';', start), platform.size());
    const std::string entry = platform.substr(start, end - start);
    const std::string name = entry.substr(0, entry.find(':'));
    if (name == "xcb") {
      kinds.push_back(TKind::X11);
    } else if (name.rfind("wayland", 0) == 0) {
      kinds.push_back(TKind::Wayland);
    } else if (!name.empty()) {
      kinds.push_back(TKind::Other);
    }
    start = end + 1;
  }
  return kinds;
}

std::string WaylandSocket(const TDisplayEnvironment& env) {
  // An absolute path names the socket itself; any other value is a name inside the runtime folder.
  if (!env.WaylandDisplay.empty() && env.WaylandDisplay.front() == '/') return env.WaylandDisplay;
  return env.RuntimeDir + "/" + env.WaylandDisplay;
}

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // A null pointer must not reach std::string, so an unset variable reads the same as an empty
  // one.
  return value != nullptr ? value : "";
}

}  // namespace

std::optional<std::string> WhyNoWindow(const TDisplayEnvironment& env,
                                       const TDisplayProbes& probes) {
  const std::vector<TKind> kinds = PlatformsTried(env.Platform);
  std::vector<std::string> unset;
  std::vector<std::string> silent;
  for (TKind kind : kinds) {
    switch (kind) {
      case TKind::Other:
        // No probe covers this kind, so nothing is reported, even if earlier entries failed.
        return std::nullopt;
      case TKind::X11:
        if (env.X11Display.empty()) {
          unset.push_back("DISPLAY");
        } else if (probes.X11Answers(env.X11Display)) {
          return std::nullopt;
        } else {
          silent.push_back("display " + Quoted(env.X11Display));
        }
        break;
      case TKind::Wayland:
        if (env.WaylandDisplay.empty()) {
          unset.push_back("WAYLAND_DISPLAY");
        } else if (probes.WaylandAnswers(WaylandSocket(env))) {
          return std::nullopt;
        } else {
          silent.push_back("Wayland display " + Quoted(env.WaylandDisplay));
        }
        break;
    }
  }
  // A silent display outweighs an unset variable: with DISPLAY ":0" unanswered and WAYLAND_DISPLAY
  // unset, only display ":0" is named.
  if (!silent.empty()) {
    std::string why = "the " + silent.front();
    for (size_t i = 1; i < silent.size(); ++i) why += " nor the " + silent[i];
    return why + (silent.size() > 1 ? " answers" : " does not answer");
  }
  if (unset.size() == 1) return "no display (" + unset.front() + " is not set)";
  return "no display (neither " + unset.at(0) + " nor " + unset.at(1) + " is set)";
}

TDisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

TDisplayProbes SystemDisplayProbes() {
  return {
      [](const std::string& display) {
        Display* connection = XOpenDisplay(display.c_str());
        if (connection == nullptr) return false;
        XCloseDisplay(connection);
        return true;
      },
      [](const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must leave room for the terminating null that the copy below includes.
        if (path.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        const bool answers =
            connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return answers;
      },
  };
}

}  // namespace corvane
