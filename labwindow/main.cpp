// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Corvane Lab: the window on every chase the lab model knows.

#include <QApplication>
#include <QSettings>

#include "LabWindow.h"
#include "ProgramFacts.h"

namespace {

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("corvane-lab"));
  QApplication::setApplicationDisplayName(QStringLiteral("Corvane Lab"));
  QApplication::setOrganizationName(Text(corvane::kOrganization));
  QApplication::setApplicationVersion(Text(corvane::kVersion));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(Text(corvane::kLabAppId));
  // The choices of the last run, in the user's configuration folder.
  QSettings settings;
  corvane::labwindow::TLabWindow window(settings);
  window.show();
  return QApplication::exec();
}
