// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformStartGuard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace corvane {
namespace {

Q_LOGGING_CATEGORY(lcXcb, "qt.qpa.xcb")
Q_LOGGING_CATEGORY(lcPlugin, "qt.qpa.plugin")
Q_LOGGING_CATEGORY(lcOther, "corvane.other")

// The messages that reach the handler installed before the guard, as "category: text".
std::vector<std::string> received;

void Receive(QtMsgType, const QMessageLogContext& context, const QString& text) {
  received.push_back(std::string(context.category != nullptr ? context.category : "") + ": " +
                     text.toStdString());
}

// Installs Receive for the test, and puts back what was there.
class PlatformStartGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    before_ = qInstallMessageHandler(Receive);
  }
  void TearDown() override { qInstallMessageHandler(before_); }

 private:
  QtMessageHandler before_ = nullptr;
};

// What Qt says when its platform plugin cannot start, in its order.
void FailAsQtDoes(bool warnFirst) {
  if (warnFirst) {
    qCWarning(lcXcb, "could not connect to display :5");
    qCInfo(lcPlugin,
           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
           "found.");
  }
  qFatal(
      "This application failed to start because no Qt platform plugin could be initialized. "
      "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
      "xcb.");
}

struct TFatalCase {
  const char* Name;
  bool WarnFirst;
  const char* Line;
};

class FatalStartTest : public PlatformStartGuardTest,
                       public ::testing::WithParamInterface<TFatalCase> {};

TEST_P(FatalStartTest, IsOneLineAndExitStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const TPlatformStartGuard guard("prog");
        FailAsQtDoes(GetParam().WarnFirst);
      },
      ::testing::ExitedWithCode(1), ::testing::StrEq(GetParam().Line));
}

INSTANTIATE_TEST_SUITE_P(
    PlatformStartGuard, FatalStartTest,
    ::testing::Values(
        // The platform layer's first warning says what went wrong; the rest is held back.
        TFatalCase{"ReasonFromThePlatformWarning", true,
                   "prog: cannot open a window: Qt's platform plugin did not start (could not "
                   "connect to display :5)\n"},
        // Without one, the fatal message's first line, not its advice nor the plugin list.
        TFatalCase{"ReasonFromTheFatalMessage", false,
                   "prog: cannot open a window: Qt's platform plugin did not start (This "
                   "application failed to start because no Qt platform plugin could be "
                   "initialized. Reinstalling the application may fix this problem.)\n"}),
    [](const ::testing::TestParamInfo<TFatalCase>& info) { return info.param.Name; });

TEST_F(PlatformStartGuardTest, StartThatSucceedsLosesNoMessage) {
  {
    const TPlatformStartGuard guard("prog");
    qCWarning(lcXcb, "held back");
    qCWarning(lcOther, "goes straight on");
    EXPECT_THAT(received, ::testing::ElementsAre("corvane.other: goes straight on"))
        << "a platform warning went on at once, or another message was held";
  }
  EXPECT_THAT(received,
              ::testing::ElementsAre("corvane.other: goes straight on", "qt.qpa.xcb: held back"))
      << "the held warning was not passed on when the start succeeded";
  qCWarning(lcXcb, "after");
  EXPECT_EQ(received.back(), "qt.qpa.xcb: after") << "the handler before is not back";
}

}  // namespace
}  // namespace corvane
