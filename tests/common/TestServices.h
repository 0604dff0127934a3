// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QUrl>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Services.h"

namespace corvane::testing {

// Services that touch neither the desktop nor the real clock, and keep what was asked of them. A
// pause sleeps on a clock of its own, which only pauses move; a message box is recorded, shown
// to OnMessage, and then closed if OnMessage left it open.
class TTestServices {
 public:
  TTestServices() = default;
  TTestServices(const TTestServices&) = delete;
  TTestServices& operator=(const TTestServices&) = delete;

  // Functions that call back into this object, which must outlive them.
  TServices Services() {
    return TServices{
        .Now = [this] { return now_; },
        .Sleep =
            [this](TPaceClock::duration pause) {
              now_ += pause;
              Pauses.push_back(
                  static_cast<int>(std::chrono::round<std::chrono::milliseconds>(pause).count()));
              if (OnPause) OnPause(static_cast<int>(Pauses.size()));
            },
        .Beep = [this] { ++Beeps; },
        .OpenUrl = [this](const QUrl& url) { Opened.push_back(url.toString()); },
        .AnnounceAlert =
            [this](QAccessibleEvent& alert) { Alerts.emplace_back(alert.object(), alert.type()); },
        .MessageBoxShown =
            [this](QDialog& box) {
              if (const auto* label = box.findChild<QLabel*>("message")) {
                Messages.push_back(label->text().toStdString());
              }
              if (OnMessage) OnMessage(box);
              if (box.isVisible()) box.accept();
            },
    };
  }

  // Moves the clock as a step's own work would.
  void Advance(TPaceClock::duration d) { now_ += d; }

  // Every pause in whole milliseconds, and what runs after each (with the pause's number, from 1).
  std::vector<int> Pauses;
  std::function<void(int pause)> OnPause;
  int Beeps = 0;
  std::vector<QString> Opened;
  // Each alert announced: what it is about, and its kind.
  std::vector<std::pair<QObject*, QAccessible::Event>> Alerts;
  std::vector<std::string> Messages;
  std::function<void(QDialog& box)> OnMessage;

 private:
  TPaceClock::time_point now_{};
};

}  // namespace corvane::testing
