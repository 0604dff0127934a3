// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the build says about the program: its version, its licence, its name on the desktop.

#include <QString>

namespace corvane::labwindow {

QString ProgramVersion();
QString ProgramLicence();
QString DesktopFileName();

}  // namespace corvane::labwindow
