// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

class QAccessibleEvent;
class QDialog;
class QUrl;
class QWidget;

namespace corvane {

using TPaceClock = std::chrono::steady_clock;

// What the windowing layer asks of the desktop and of time. The application owns one, handed in
// at its construction (the desktop's by default); its forms and their controls use that one. A
// test hands in its own to see what the program asked for, without touching the desktop.
struct TServices {
  // The clock a chase's pause is measured on, and the pause itself (the calling thread sleeps).
  std::function<TPaceClock::time_point()> Now;
  std::function<void(TPaceClock::duration)> Sleep;
  // The desktop's warning beep.
  std::function<void()> Beep;
  // Hands a web address to the desktop's URL opener, never to a shell.
  std::function<void(const QUrl& url)> OpenUrl;
  // A message box's announcement as an alert, at its showing: to the screen reader through Qt.
  std::function<void(QAccessibleEvent& alert)> AnnounceAlert;
  // Called with each message box once it is shown and running its loop; empty: nobody watches.
  std::function<void(QDialog& box)> MessageBoxShown;
};

// The real clock, pause, beep, URL opener and screen reader, and no watcher of message boxes.
TServices DesktopServices();
// One shared copy of the above, for forms made outside an application.
const TServices& SharedDesktopServices();

// A window whose controls use its services (a form).
class TServicesHolder {
 public:
  virtual const TServices& Services() const = 0;

 protected:
  ~TServicesHolder() = default;
};

// The services of the window the widget is on (the desktop's when it is on none that has any).
const TServices& ServicesOf(const QWidget& widget);

}  // namespace corvane
