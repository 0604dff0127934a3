// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CloseOnTerminate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <csignal>
#include <functional>

#include "TApplication.h"
#include "TestApplication.h"

namespace corvane {
namespace {

// Handles events until the condition holds; false after 10 s.
bool HandleEventsUntil(const std::function<bool()>& condition) {
  // The limit turns a request that never arrives into a failed expectation instead of a hang. The
  // condition is tested before the deadline, so one that already holds returns true without
  // handling any events.
  const QDeadlineTimer deadline(10000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

class CloseOnTerminateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = &Application().CreateForm<TForm>();
    form_->SetClientSize(200, 100);
    form_->show();
  }
  static TApplication& Application() { return testing::Application(); }

  TForm* form_ = nullptr;
};

TEST_F(CloseOnTerminateTest, SignalClosesTheMainWindowAsTheCloseButtonDoes) {
  // Must exist before the signal is raised: the default action of SIGTERM would end the test
  // program itself.
  const TCloseOnTerminate closeOnTerminate(Application());
  ASSERT_FALSE(Application().Terminated());
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_TRUE(HandleEventsUntil([] { return Application().Terminated(); }))
      << "SIGTERM did not ask the application to end";
}

// A box left open would hold the program in its own loop past the request.
TEST_F(CloseOnTerminateTest, SignalClosesAnOpenModalBoxToo) {
  const TCloseOnTerminate closeOnTerminate(Application());
  QDialog box(form_);
  box.setWindowModality(Qt::ApplicationModal);
  bool timedOut = false;
  // A zero timer fires once the event loop runs, here the one inside box.exec(), so the signal
  // arrives while the box is open.
  QTimer::singleShot(0, &box, [] { std::raise(SIGTERM); });
  // The way out if the signal does not close the box: rejecting it makes exec() return, and
  // timedOut then fails the test.
  QTimer::singleShot(10000, &box, [&] {
    timedOut = true;
    box.reject();
  });
  box.exec();
  EXPECT_FALSE(timedOut) << "the box stayed open after SIGTERM";
  EXPECT_TRUE(Application().Terminated());
}

TEST_F(CloseOnTerminateTest, PreviousDispositionIsBackOnceItGoes) {
  struct sigaction before {};
  // With a null new action, sigaction only reports the current disposition and changes nothing.
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &before), 0);
  {
    // The inner block ends this object's life before the disposition is read again below.
    const TCloseOnTerminate closeOnTerminate(Application());
    struct sigaction during {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &during), 0);
    EXPECT_NE(during.sa_handler, before.sa_handler) << "no handler while it lives";
  }
  struct sigaction after {};
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &after), 0);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace corvane
