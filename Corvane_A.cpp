// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's main block: answer --help and --version, else make sure a window can be opened,
// then the window and its event loop.

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CloseOnTerminate.h"
#include "DisplayCheck.h"
#include "DisplayPolicy.h"
#include "ProgramFacts.h"
#include "TApplication.h"
#include "U_Corvane_A.h"
#include "WindowCommandLine.h"

int main(int argc, char** argv) {
  if (const auto text = corvane::WindowCommandLineText(argc, argv, corvane::kVersion)) {
    // A help that could not be written (a full disk, a closed pipe) is no success, and is said in
    // one line, as the runner says it.
    const bool written = std::fputs(text->c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (written) return 0;
    std::fprintf(stderr, "corvane: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  // Without a display Qt would abort with a core dump; say why in one line instead.
  const corvane::TDisplayEnvironment display = corvane::CurrentDisplayEnvironment();
  const corvane::TDisplayProbes probes = corvane::SystemDisplayProbes();
  if (const auto why = corvane::WhyNoWindow(display, probes)) {
    std::fprintf(stderr, "corvane: cannot open a window: %s\n", why->c_str());
    return 1;
  }
  if (const std::string platform = corvane::PlatformToTry(display, probes);
      platform != display.Platform) {
    qputenv("QT_QPA_PLATFORM", platform.c_str());
  }
  corvane::SetDisplayPolicy();
  corvane::TApplication app(argc, argv);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(corvane::kAppId.data(), static_cast<qsizetype>(corvane::kAppId.size())));
  app.Initialize();
  app.CreateForm<corvane::TForm1>();
  const corvane::TCloseOnTerminate closeOnTerminate(app);
  app.Run();
  return 0;
}
