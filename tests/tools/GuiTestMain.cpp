// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's tests draw the outcome map, whose text needs a QGuiApplication: one for the whole
// run, on the offscreen platform as the runner's own main has it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGlobal>

#include "CliRun.h"
#include "PrivateRuntimeDir.h"
#include "QtChasePictures.h"

corvane::TChasePictures* corvane::testing::TestPictures() {
  // Finds the application object main makes: it only loads the map's fonts.
  static TQtChasePictures pictures("corvane-chase");
  return &pictures;
}

int main(int argc, char** argv) {
  // Outlives the application object.
  const corvane::testing::TPrivateRuntimeDir runtimeDir;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  const QGuiApplication app(qtArgc, qtArgv);
  return RUN_ALL_TESTS();
}
