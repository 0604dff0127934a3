// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's main block: make sure a window can be opened, then the window and its event loop.

#include <QGuiApplication>
#include <cstdio>

#include "DisplayCheck.h"
#include "DisplayPolicy.h"
#include "ProgramFacts.h"
#include "TApplication.h"
#include "U_Corvane_A.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort with a core dump; say why in one line instead.
  if (const auto why = corvane::WhyNoWindow(corvane::CurrentDisplayEnvironment(),
                                            corvane::SystemDisplayProbes())) {
    std::fprintf(stderr, "corvane: cannot open a window: %s\n", why->c_str());
    return 1;
  }
  corvane::SetDisplayPolicy();
  corvane::TApplication app(argc, argv);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(corvane::kAppId.data(), static_cast<qsizetype>(corvane::kAppId.size())));
  app.Initialize();
  app.CreateForm<corvane::TForm1>();
  app.Run();
  return 0;
}
