// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's main block: answer --help and --version, else make sure a window can be opened,
// then the window and its event loop.

#include <QGuiApplication>
#include <optional>

#include "CloseOnTerminate.h"
#include "DisplayPolicy.h"
#include "PlatformStartGuard.h"
#include "ProgramFacts.h"
#include "TApplication.h"
#include "U_Corvane_A.h"
#include "WindowStart.h"

namespace {

// What --help prints; the manual page (packaging/corvane.1.in) says the same.
constexpr std::string_view kUsage =
    "Usage: corvane\n"
    "Opens a window where a dog chases a rabbit that runs due north to its hole.\n"
    "The program takes no options; any argument but these two is ignored:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "After -- every argument is ignored, these two as well.\n"
    "The manual: man corvane (and man corvane-chase for the headless runner).\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto status =
          corvane::PrepareForWindow(argc, argv, {"corvane", kUsage, corvane::kVersion})) {
    return *status;
  }
  corvane::SetDisplayPolicy();
  // Qt starts its platform plugin here; a display that stopped answering since the check is one
  // line and exit status 1, not an abort.
  std::optional<corvane::TPlatformStartGuard> startGuard(std::in_place, "corvane");
  corvane::TApplication app(argc, argv);
  startGuard.reset();
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(corvane::kAppId.data(), static_cast<qsizetype>(corvane::kAppId.size())));
  app.Initialize();
  app.CreateForm<corvane::TForm1>();
  const corvane::TCloseOnTerminate closeOnTerminate(*app.MainForm());
  app.Run();
  return 0;
}
