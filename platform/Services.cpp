// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <chrono>
#include <thread>

namespace corvane {
namespace {

TSleepFunction& SleepFunction() {
  static TSleepFunction sleep;
  return sleep;
}

TBeepFunction& BeepFunction() {
  static TBeepFunction beep;
  return beep;
}

TUrlOpener& UrlOpener() {
  static TUrlOpener opener;
  return opener;
}

}  // namespace

void Sleep(int ms) {
  if (SleepFunction()) {
    SleepFunction()(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TSleepFunction SetSleepFunction(TSleepFunction sleep) {
  return std::exchange(SleepFunction(), std::move(sleep));
}

void Beep() {
  if (BeepFunction()) {
    BeepFunction()();
    return;
  }
  QApplication::beep();
}

TBeepFunction SetBeepFunction(TBeepFunction beep) {
  return std::exchange(BeepFunction(), std::move(beep));
}

void ShellExecuteA(TForm*, std::string_view Verb, std::string_view File, const char*, const char*,
                   int) {
  if (Verb != "open") return;
  const QUrl url(QString::fromUtf8(File.data(), static_cast<qsizetype>(File.size())));
  if (!url.isValid()) return;
  if (UrlOpener()) {
    UrlOpener()(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

TUrlOpener SetUrlOpener(TUrlOpener opener) {
  return std::exchange(UrlOpener(), std::move(opener));
}

}  // namespace corvane
