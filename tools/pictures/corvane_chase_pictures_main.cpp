// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner with its pictures, drawn with QtGui.

#include <unistd.h>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "ChaseCli.h"
#include "QtChasePictures.h"
#include "ThreadShare.h"
#include "WholeFile.h"

namespace {

// The runner reports every failure it meets in one line of its own; Qt's diagnostics (no
// XDG_RUNTIME_DIR, an image library's complaint) are not news to its user. Only a fatal one, after
// which Qt ends the process, is said, in one line.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  const QString line = message.section('\n', 0, 0);
  std::fprintf(stderr, "corvane-chase: %s\n", qPrintable(line));
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(KeepQtQuiet);
  // A long --csv run stopped by Ctrl-C leaves no part file beside the CSV it was writing.
  corvane::RemovePartFilesOnSignal();
  // Qt sees the program's name only: its own options (-platform, -display) are not the runner's.
  // Its application object is made only for a picture that needs it, and for a map while its
  // chases run.
  corvane::TQtChasePictures pictures(argv[0]);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const corvane::TRunnerHost host{corvane::UsableCpus(), isatty(STDERR_FILENO) == 1, &pictures};
  return corvane::RunChaseCli(args, std::cout, std::cerr, host);
}
