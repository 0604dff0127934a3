// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFacts.h"

namespace corvane::labwindow {

// The build hands these in (labwindow/CMakeLists.txt).
QString ProgramVersion() {
  return QStringLiteral(CORVANE_VERSION);
}

QString ProgramLicence() {
  return QStringLiteral(CORVANE_LICENCE);
}

QString DesktopFileName() {
  return QStringLiteral(CORVANE_LAB_APP_ID);
}

}  // namespace corvane::labwindow
