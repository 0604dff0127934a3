// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

// Qt's headers go before Xlib's, whose macros (Status, Bool) clash with Qt's names.
#include <QLibraryInfo>

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace corvane {
namespace {

// Decides from the environment's strings and a set of probes whether a window could open, and
// words the reason when it could not. WhyNoWindow turns the platform list into kinds, then asks of
// each in order whether its variable is set, its plugin is present and its display answers; the
// first to pass ends the search. PlatformToTry uses the same plugin probe to pick the list Qt is
// given. Both take their inputs as arguments, while CurrentDisplayEnvironment and
// SystemDisplayProbes supply the real ones, so the decisions themselves open no connection.
enum class TKind { X11, Wayland, Other };

// QT_QPA_PLATFORM is a list of platforms tried in turn, each with options after a colon.
std::vector<TKind> PlatformsTried(const std::string& platform) {
  if (platform.empty()) return {TKind::X11, TKind::Wayland};
  std::vector<TKind> kinds;
  size_t start = 0;
  // The bound includes the end of the string, and stepping past the last separator or the end
  // stops the loop. For "wayland;xcb" start goes 0, 8, 12. A trailing semicolon yields an empty
  // entry, which is skipped below.
  while (start <= platform.size()) {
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
  // WAYLAND_DISPLAY may hold an absolute path, which is used as it is. A bare name such as
  // "wayland-0" is looked up in the runtime folder.
  if (!env.WaylandDisplay.empty() && env.WaylandDisplay.front() == '/') return env.WaylandDisplay;
  return env.RuntimeDir + "/" + env.WaylandDisplay;
}

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one both come back as "", so callers treat them alike.
  return value != nullptr ? value : "";
}

// What the program names the display by, and the package of the plugin that speaks to it.
struct TPluginNeed {
  // Serves both as the stem of the plugin's file name and as the value PlatformToTry hands to Qt,
  // so it must be Qt's own spelling.
  const char* Platform;
  const char* Description;
  const char* Package;
};
constexpr TPluginNeed kX11Plugin{"xcb", "X11", "libqt6gui6"};
constexpr TPluginNeed kWaylandPlugin{"wayland", "Wayland", "qt6-wayland"};

std::string NeedsPlugin(const std::string& display, const TPluginNeed& need) {
  return display + " needs Qt's " + need.Description + " plugin (package " + need.Package + ")";
}

// The folders Qt takes a platform plugin from, in its order: the one QT_QPA_PLATFORM_PLUGIN_PATH
// names, "platforms" below each folder of QT_PLUGIN_PATH, below Qt's own plugin folder and below
// the executable's folder.
std::vector<std::filesystem::path> PlatformPluginFolders() {
  std::vector<std::filesystem::path> folders;
  if (const std::string direct = Variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.empty()) {
    folders.emplace_back(direct);
  }
  const std::string pluginPath = Variable("QT_PLUGIN_PATH");
  for (size_t start = 0; start < pluginPath.size();) {
    const size_t end = std::min(pluginPath.find(':', start), pluginPath.size());
    // Empty entries are passed over: "/a::/b" gives "/a/platforms" and "/b/platforms", where the
    // gap would otherwise add "/platforms" at the root.
    if (end > start) folders.emplace_back(pluginPath.substr(start, end - start) + "/platforms");
    start = end + 1;
  }
  folders.emplace_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  std::error_code error;
  // The error code keeps an unreadable link from throwing; the executable's folder is then left
  // out.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(executable.parent_path() / "platforms");
  return folders;
}

// Qt's plugins are named after their platform: libqxcb.so, libqwayland-generic.so.
bool IsPluginFor(const std::string& file, const std::string& platform) {
  const std::string stem = "libq" + platform;
  // The three extra characters are the ".so". This check also guarantees that the subtraction
  // below cannot wrap and that a character follows the stem.
  if (file.size() < stem.size() + 3 || file.compare(0, stem.size(), stem) != 0) return false;
  if (file.compare(file.size() - 3, 3, ".so") != 0) return false;
  // The character after the stem must end the platform's name, so "libqxcb.so" matches "xcb" but
  // "libqxcbfoo.so" does not.
  const char after = file[stem.size()];
  return after == '.' || after == '-';
}

}  // namespace

std::optional<std::string> WhyNoWindow(const TDisplayEnvironment& env,
                                       const TDisplayProbes& probes) {
  const std::vector<TKind> kinds = PlatformsTried(env.Platform);
  std::vector<std::string> unset;
  std::vector<std::string> silent;
  std::vector<std::string> unusable;
  for (TKind kind : kinds) {
    switch (kind) {
      case TKind::Other:
        // One such entry settles the matter even after others have failed: "xcb;offscreen" with
        // DISPLAY unset gives no reason to refuse.
        return std::nullopt;
      case TKind::X11:
        if (env.X11Display.empty()) {
          unset.push_back("DISPLAY");
        } else if (!probes.HasPlugin(kX11Plugin.Platform)) {
          unusable.push_back(NeedsPlugin("the display " + Quoted(env.X11Display), kX11Plugin));
        } else if (probes.X11Answers(env.X11Display)) {
          return std::nullopt;
        } else {
          silent.push_back("display " + Quoted(env.X11Display));
        }
        break;
      case TKind::Wayland:
        if (env.WaylandDisplay.empty()) {
          unset.push_back("WAYLAND_DISPLAY");
        } else if (!probes.HasPlugin(kWaylandPlugin.Platform)) {
          unusable.push_back(
              NeedsPlugin("the Wayland display " + Quoted(env.WaylandDisplay), kWaylandPlugin));
        } else if (probes.WaylandAnswers(WaylandSocket(env))) {
          return std::nullopt;
        } else {
          silent.push_back("Wayland display " + Quoted(env.WaylandDisplay));
        }
        break;
    }
  }
  // A display that was named but failed tells the user more than an unset variable, so the unset
  // ones are then left out of the message.
  if (!silent.empty() || !unusable.empty()) {
    std::string why;
    if (!silent.empty()) {
      why = "the " + silent.front();
      for (size_t i = 1; i < silent.size(); ++i) why += " nor the " + silent[i];
      why += silent.size() > 1 ? " answers" : " does not answer";
    }
    for (const std::string& reason : unusable) why += (why.empty() ? "" : ", and ") + reason;
    return why;
  }
  if (unset.size() == 1) return "no display (" + unset.front() + " is not set)";
  return "no display (neither " + unset.at(0) + " nor " + unset.at(1) + " is set)";
}

std::string PlatformToTry(const TDisplayEnvironment& env, const TDisplayProbes& probes) {
  // A list the user set is passed on untouched, and without a Wayland display there is nothing to
  // steer Qt away from.
  if (!env.Platform.empty() || env.WaylandDisplay.empty()) return env.Platform;
  // The environment's list is empty at this point, so returning it leaves the choice to Qt.
  return probes.HasPlugin(kWaylandPlugin.Platform) ? env.Platform : kX11Plugin.Platform;
}

TDisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

TDisplayProbes SystemDisplayProbes() {
  return {
      [](const std::string& display) {
        // Opening includes the X server's handshake, so a server that refuses the client counts as
        // not answering.
        Display* connection = XOpenDisplay(display.c_str());
        if (connection == nullptr) return false;
        XCloseDisplay(connection);
        return true;
      },
      [](const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An equal length is refused too, because the copy below needs one more byte for the
        // terminating null.
        if (path.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        // A socket file left behind with nobody listening refuses the connection, so its mere
        // presence is not taken for a display.
        const bool answers =
            connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return answers;
      },
      [](const std::string& platform) {
        for (const std::filesystem::path& folder : PlatformPluginFolders()) {
          std::error_code error;
          // With the error code, a folder that is absent or cannot be opened gives an empty range
          // and the search moves on to the next.
          for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (IsPluginFor(entry.path().filename().string(), platform)) return true;
          }
        }
        return false;
      },
  };
}

}  // namespace corvane
