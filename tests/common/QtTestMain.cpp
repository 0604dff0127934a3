// The main of every widget test program: one application object for the whole run, on Qt's
// offscreen platform at 120 pixels per inch unless the environment says otherwise.

#include <gtest/gtest.h>

#include "TApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "120");
  ::testing::InitGoogleTest(&argc, argv);
  corvane::TApplication app(argc, argv);
  app.Initialize();
  return RUN_ALL_TESTS();
}
