// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every widget test program: on Qt's offscreen platform at 120 pixels per inch,
// without Qt's own scaling, unless the environment says otherwise; a fresh application object,
// with fresh test services, for every test.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdio>
#include <memory>

#include "PrivateRuntimeDir.h"
#include "TestApplication.h"

namespace corvane::testing {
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

// The services outlive the application that holds them.
struct TTestRun {
  TTestServices services;
  TApplication application;
  TTestRun(int& argc, char** argv) : application(argc, argv, services.Services()) {}
};

std::unique_ptr<TTestRun> current;

class TFreshApplication : public ::testing::EmptyTestEventListener {
 public:
  TFreshApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  void OnTestStart(const ::testing::TestInfo&) override {
    current = std::make_unique<TTestRun>(argc_, argv_);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { current.reset(); }

 private:
  int& argc_;
  char** argv_;
};

}  // namespace

TApplication& Application() {
  return current->application;
}
TTestServices& Services() {
  return current->services;
}

}  // namespace corvane::testing

int main(int argc, char** argv) {
  // Outlives every application object the tests make.
  const corvane::testing::TPrivateRuntimeDir runtimeDir;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "120");
  // One layout pixel is one screen pixel, as in the program.
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  }
  qInstallMessageHandler(corvane::testing::QuietHandler);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new corvane::testing::TFreshApplication(argc, argv));
  return RUN_ALL_TESTS();
}
