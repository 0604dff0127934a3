// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Services.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <thread>

#include <QWidget>

namespace corvane {

// Binds each desktop service to Qt or the standard library, and picks the set a widget uses: its
// window's own, or one shared copy.
TServices DesktopServices() {
  return TServices{
      .Now = [] { return TPaceClock::now(); },
      .Sleep = [](TPaceClock::duration d) { std::this_thread::sleep_for(d); },
      .Beep = [] { QApplication::beep(); },
      .OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); },
      .AnnounceAlert = [](QAccessibleEvent& alert) { QAccessible::updateAccessibility(&alert); },
      .MessageBoxShown = {},
  };
}

const TServices& SharedDesktopServices() {
  // Built on the first call and then kept, so callers may hold on to the reference.
  static const TServices services = DesktopServices();
  return services;
}

const TServices& ServicesOf(const QWidget& widget) {
  // The cast goes sideways between unrelated classes, so it rests on the window's actual type.
  const auto* holder = dynamic_cast<const TServicesHolder*>(widget.window());
  return holder != nullptr ? holder->Services() : SharedDesktopServices();
}

}  // namespace corvane
