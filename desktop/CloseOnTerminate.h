// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace corvane {

// While it lives, SIGTERM asks the program's windows to close: an open modal box is closed as Esc
// closes it and the main window as the desktop's close button does, so the program ends as it
// would for the user (whatever the window does on closing, such as ending its work or keeping its
// settings, it does; then the program exits with 0). A session that ends sends SIGTERM, and it is
// the one close request that can reach a window on a Wayland compositor from outside. The signal
// only wakes the event loop; the windows are closed there. One at a time; the signal's
// disposition before it is restored when it goes.
class TCloseOnTerminate : public QObject {
 public:
  // The main window is the program's; one that is gone by the time the signal comes is left.
  explicit TCloseOnTerminate(QWidget& mainWindow);
  ~TCloseOnTerminate() override;
  TCloseOnTerminate(const TCloseOnTerminate&) = delete;
  TCloseOnTerminate& operator=(const TCloseOnTerminate&) = delete;

 private:
  void CloseWindows();

  QPointer<QWidget> mainWindow_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace corvane
