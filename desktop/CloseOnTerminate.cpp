// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CloseOnTerminate.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace corvane {
namespace {

// The pipe the handler writes one byte to; the loop reads it. Only write() runs in the handler,
// the one thing there that is safe to do.
int wakeRead = -1;
int wakeWrite = -1;
struct sigaction previous {};

extern "C" void OnTerminate(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a request; nothing is lost.
  [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
  errno = saved;
}

}  // namespace

TCloseOnTerminate::TCloseOnTerminate(QWidget& mainWindow) : mainWindow_(&mainWindow) {
  Q_ASSERT_X(wakeRead < 0, "TCloseOnTerminate", "one at a time");
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead = fds[0];
  wakeWrite = fds[1];
  notifier_ = new QSocketNotifier(wakeRead, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (read(wakeRead, bytes, sizeof bytes) > 0) {
    }
    CloseWindows();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previous);
}

TCloseOnTerminate::~TCloseOnTerminate() {
  if (notifier_ == nullptr) return;
  sigaction(SIGTERM, &previous, nullptr);
  delete notifier_;
  close(wakeRead);
  close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

void TCloseOnTerminate::CloseWindows() {
  // The main window first, so that the handler the box returns to already finds the application
  // ending.
  if (mainWindow_ != nullptr) mainWindow_->close();
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

}  // namespace corvane
