// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Services.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <thread>

#include "TForm.h"

namespace corvane {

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
  static const TServices services = DesktopServices();
  return services;
}

void ShellExecuteA(TForm* Owner, std::string_view Verb, std::string_view File, const char*,
                   const char*, int) {
  if (Verb != "open") return;
  const QUrl url(QString::fromUtf8(File.data(), static_cast<qsizetype>(File.size())));
  if (!url.isValid()) return;
  const TServices& services = Owner != nullptr ? Owner->Services() : SharedDesktopServices();
  services.OpenUrl(url);
}

}  // namespace corvane
