// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Corvane Lab: the window on every chase the lab model knows. Before the window, as the designed
// window does: --help and --version, and one line and exit status 1 where no window can open.

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <optional>
#include <string_view>

#include "CloseOnTerminate.h"
#include "LabWindow.h"
#include "PlatformStartGuard.h"
#include "ProgramFacts.h"
#include "WindowStart.h"

namespace {

// What --help prints; the manual page (packaging/corvane-lab.1.in) says the same.
constexpr std::string_view kUsage =
    "Usage: corvane-lab [FILE.corvane]\n"
    "Opens Corvane Lab, a window on every chase the lab knows: pursuit laws, rabbit\n"
    "paths, roundings, the classic scenarios and the outcome map. Given a set-up\n"
    "file (saved from the Lab's File menu), it opens that chase; the first argument\n"
    "that does not start with '-' is taken as one, and the rest are ignored.\n"
    "The program takes no options; any other argument but these two is ignored:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "After -- every argument is ignored, these two and a file as well.\n"
    "The manual: man corvane-lab (and man corvane-chase for the headless runner).\n";

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The set-up file the command line names (a desktop's double click hands it over as the one
// argument), or empty.
QString SetupArgument(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (!arg.empty() && !arg.starts_with('-')) return QString::fromLocal8Bit(argv[i]);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status =
          corvane::PrepareForWindow(argc, argv, {"corvane-lab", kUsage, corvane::kVersion})) {
    return *status;
  }
  // Every argument is ignored, Qt's own options too (-platform, -style): Qt is handed the
  // program's name alone, so that the display checked above is the one Qt opens.
  int qtArgc = 1;
  // Qt starts its platform plugin here; a display that stopped answering since the check is one
  // line and exit status 1, not an abort.
  std::optional<corvane::TPlatformStartGuard> startGuard(std::in_place, "corvane-lab");
  QApplication app(qtArgc, argv);
  startGuard.reset();
  QApplication::setApplicationName(QStringLiteral("corvane-lab"));
  QApplication::setApplicationDisplayName(QStringLiteral("Corvane Lab"));
  QApplication::setOrganizationName(Text(corvane::kOrganization));
  QApplication::setApplicationVersion(Text(corvane::kVersion));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(Text(corvane::kLabAppId));
  // The choices of the last run, in the user's configuration folder.
  QSettings settings;
  corvane::labwindow::TLabWindow window(settings);
  // SIGTERM closes the window as its close button does, keeping the choices; exit status 0.
  // Taken on before the window is shown: whoever sees the window may send it at once.
  const corvane::TCloseOnTerminate closeOnTerminate(window);
  window.show();
  // Opened once the window is up, so that a file it cannot open is said over the window, which
  // keeps the choices of the last run.
  if (const QString file = SetupArgument(argc, argv); !file.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, file] { window.OpenSetup(file); });
  }
  return QApplication::exec();
}
