// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the desktop layer's tests: one plain application object for the whole run, on Qt's
// offscreen platform unless the environment says otherwise. The layer serves both windows, so
// its tests use neither window's application.

#include <gtest/gtest.h>

#include <QApplication>

#include "RuntimeDir.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // As the programs do: where XDG_RUNTIME_DIR is unset (root), no warning from Qt at each start.
  corvane::ProvideRuntimeDir();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
