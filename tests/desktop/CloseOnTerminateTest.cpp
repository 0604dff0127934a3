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
#include <memory>

namespace corvane {
namespace {

// Handles events until the condition holds; false after 10 s.
bool HandleEventsUntil(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(10000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// A main window that counts the close requests it is sent, as a program's does when it saves
// its state on closing.
class TMainWindow : public QWidget {
 public:
  int CloseRequests = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++CloseRequests;
    QWidget::closeEvent(event);
  }
};

class CloseOnTerminateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TMainWindow>();
    window_->resize(200, 100);
    window_->show();
  }

  std::unique_ptr<TMainWindow> window_;
};

TEST_F(CloseOnTerminateTest, SignalClosesTheMainWindowAsTheCloseButtonDoes) {
  const TCloseOnTerminate closeOnTerminate(*window_);
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_TRUE(HandleEventsUntil([this] { return !window_->isVisible(); }))
      << "SIGTERM did not close the main window";
  EXPECT_EQ(window_->CloseRequests, 1) << "not closed through its close event";
}

// A box left open would hold the program in its own loop past the request.
TEST_F(CloseOnTerminateTest, SignalClosesAnOpenModalBoxToo) {
  const TCloseOnTerminate closeOnTerminate(*window_);
  QDialog box(window_.get());
  box.setWindowModality(Qt::ApplicationModal);
  bool timedOut = false;
  QTimer::singleShot(0, &box, [] { std::raise(SIGTERM); });
  QTimer::singleShot(10000, &box, [&] {
    timedOut = true;
    box.reject();
  });
  box.exec();
  EXPECT_FALSE(timedOut) << "the box stayed open after SIGTERM";
  EXPECT_EQ(window_->CloseRequests, 1) << "the main window was not closed";
}

// The main window may be gone before the signal comes (a program that closes it itself and goes
// on): the box is still closed, and nothing touches the window that went.
TEST_F(CloseOnTerminateTest, MainWindowThatWentIsLeftAlone) {
  const TCloseOnTerminate closeOnTerminate(*window_);
  window_.reset();
  QDialog box;
  box.setWindowModality(Qt::ApplicationModal);
  bool timedOut = false;
  QTimer::singleShot(0, &box, [] { std::raise(SIGTERM); });
  QTimer::singleShot(10000, &box, [&] {
    timedOut = true;
    box.reject();
  });
  box.exec();
  EXPECT_FALSE(timedOut) << "the box stayed open after SIGTERM";
}

TEST_F(CloseOnTerminateTest, PreviousDispositionIsBackOnceItGoes) {
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &before), 0);
  {
    const TCloseOnTerminate closeOnTerminate(*window_);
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
