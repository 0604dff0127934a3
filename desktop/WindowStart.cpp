// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowStart.h"

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "DisplayCheck.h"
#include "RuntimeDir.h"

namespace corvane {

std::optional<int> PrepareForWindow(int argc, const char* const* argv,
                                    const TWindowProgram& program) {
  if (const auto text = WindowCommandLineText(argc, argv, program)) {
    // A help that could not be written (a full disk, a closed pipe) is no success, and is said in
    // one line, as the runner says it.
    const bool written = std::fputs(text->c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (written) return 0;
    const std::string name(program.Name);
    std::fprintf(stderr, "%s: cannot write the output: %s\n", name.c_str(), std::strerror(errno));
    return 1;
  }
  // Without a display Qt would abort with a core dump; say why in one line instead.
  const TDisplayEnvironment display = CurrentDisplayEnvironment();
  const TDisplayProbes probes = SystemDisplayProbes();
  if (const auto why = WhyNoWindow(display, probes)) {
    const std::string name(program.Name);
    std::fprintf(stderr, "%s: cannot open a window: %s\n", name.c_str(), why->c_str());
    return 1;
  }
  if (const std::string platform = PlatformToTry(display, probes); platform != display.Platform) {
    qputenv("QT_QPA_PLATFORM", platform.c_str());
  }
  ProvideRuntimeDir();
  return std::nullopt;
}

}  // namespace corvane
