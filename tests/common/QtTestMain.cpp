// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every widget test program: one application object for the whole run, on Qt's
// offscreen platform at 120 pixels per inch, without Qt's own scaling, unless the environment
// says otherwise.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdio>

#include "TApplication.h"

namespace {

// The offscreen platform cannot grab the mouse and says so at every drag; tests also send
// mouse events past the window's edge on purpose. Neither is news.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.contains("does not support grabbing the mouse") ||
      message.contains("occurs outside target window")) {
    return;
  }
  if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "120");
  // One layout pixel is one screen pixel, as in the program.
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  }
  qInstallMessageHandler(QuietHandler);
  ::testing::InitGoogleTest(&argc, argv);
  corvane::TApplication app(argc, argv);
  app.Initialize();
  return RUN_ALL_TESTS();
}
