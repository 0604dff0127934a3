// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A Lab window with its settings in a temporary file and the desktop's dialogs answered by the
// test: the file to save to is whatever saveAs_ says, and error messages and what a screen reader
// is told are collected.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "LabWindow.h"

namespace corvane::labwindow::testing {

// What the window told assistive technology, with the words the node had then.
struct TTold {
  QObject* Object;
  QAccessible::Event Type;
  QString Words;
};

class LabWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("lab.ini"), QSettings::IniFormat);
    Open();
  }

  void TearDown() override {
    window_.reset();
    settings_.reset();
  }

  // A new window on the same settings, as a second run of the program would be.
  void Open() {
    window_.reset();
    window_ = std::make_unique<TLabWindow>(*settings_, Services());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  TLabServices Services() {
    TLabServices s;
    s.AskSaveFile = [this](QWidget*, const QString&, const QString& suggested, const QString&) {
      suggested_ = suggested;
      return saveAs_;
    };
    s.ShowError = [this](QWidget*, const QString&, const QString& text) { errors_ << text; };
    s.MakeMap = [this](const TChoices& c, const std::function<void(int64_t, int64_t)>& progress,
                       const std::atomic<bool>* cancel) {
      return makeMap_ ? makeMap_(c, progress, cancel)
                      : DesktopServices().MakeMap(c, progress, cancel);
    };
    s.Tell = [this](QAccessibleEvent& event) {
      QAccessibleInterface* node = event.accessibleInterface();
      const QString words = node == nullptr ? QString()
                            : node->textInterface() != nullptr
                                ? node->textInterface()->text(0, -1)
                                : node->text(QAccessible::Description);
      told_.push_back({event.object(), event.type(), words});
    };
    return s;
  }

  // What the window told of `object` by events of `type`, oldest first.
  std::vector<TTold> ToldOf(const QObject* object, QAccessible::Event type) const {
    std::vector<TTold> out;
    for (const TTold& t : told_) {
      if (t.Object == object && t.Type == type) out.push_back(t);
    }
    return out;
  }

  TLabWindow& W() { return *window_; }
  TFieldView& View() { return *window_->View; }
  TChoicePanel& Panel() { return *window_->Panel; }

  // Waits for the map of the present settings, as long as a sanitized build may need.
  bool WaitForMap() {
    return QTest::qWaitFor([this] { return W().Map() != nullptr && !W().MapJob->Running(); },
                           60000);
  }

  QTemporaryDir dir_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<TLabWindow> window_;
  QString saveAs_;
  QString suggested_;
  QStringList errors_;
  std::vector<TTold> told_;
  // Stands in for the lab's map when set (before Open, or before the map is asked for).
  decltype(TLabServices::MakeMap) makeMap_;
};

// The field as the view paints it now.
inline QImage Rendered(QWidget& view) {
  return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace corvane::labwindow::testing
