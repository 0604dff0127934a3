// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the Lab's widget tests: one application object for the whole run, on Qt's offscreen
// platform at 120 pixels per inch, without Qt's own scaling, unless the environment says
// otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "PrivateRuntimeDir.h"

namespace {

// The offscreen platform cannot grab the mouse nor take size hints, and says so each time; tests
// also send mouse events past the window's edge on purpose. None of that is news.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.contains("does not support grabbing the mouse") ||
      message.contains("does not support propagateSizeHints") ||
      message.contains("occurs outside target window")) {
    return;
  }
  if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  // Outlives the application object.
  const corvane::testing::TPrivateRuntimeDir runtimeDir;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "120");
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  }
  qInstallMessageHandler(QuietHandler);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
