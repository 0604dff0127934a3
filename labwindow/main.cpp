// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Corvane Lab: the window on every chase the lab model knows. Before the window, as the designed
// window does: --help and --version, and one line and exit status 1 where no window can open.

#include <QApplication>
#include <QScreen>
#include <QSettings>

#include "CloseOnTerminate.h"
#include "LabWindow.h"
#include "ProgramFacts.h"
#include "WindowStart.h"

namespace {

// What --help prints; the manual page (packaging/corvane-lab.1.in) says the same.
constexpr std::string_view kUsage =
    "Usage: corvane-lab\n"
    "Opens Corvane Lab, a window on every chase the lab knows: pursuit laws, rabbit\n"
    "paths, roundings, the classic scenarios and the outcome map.\n"
    "The program takes no options; any argument but these two is ignored:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "After -- every argument is ignored, these two as well.\n"
    "The manual: man corvane-lab (and man corvane-chase for the headless runner).\n";

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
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
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("corvane-lab"));
  QApplication::setApplicationDisplayName(QStringLiteral("Corvane Lab"));
  QApplication::setOrganizationName(Text(corvane::kOrganization));
  QApplication::setApplicationVersion(Text(corvane::kVersion));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(Text(corvane::kLabAppId));
  // The choices of the last run, in the user's configuration folder.
  QSettings settings;
  corvane::labwindow::TLabWindow window(settings);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.FitToScreen(screen->availableSize());
  }
  window.show();
  // SIGTERM closes the window as its close button does, keeping the choices; exit status 0.
  const corvane::TCloseOnTerminate closeOnTerminate(window);
  return QApplication::exec();
}
