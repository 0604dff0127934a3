// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window, shown offscreen and activated, with the pause and the web opener replaced.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "DragAndDrop.h"
#include "Services.h"
#include "ShowMessage.h"
#include "TApplication.h"
#include "U_Corvane_A.h"
#include "WidgetTesting.h"

namespace corvane::testing {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().ReleaseForms();
    pauses_.clear();
    messages_.clear();
    opened_.clear();
    onPause_ = nullptr;
    onMessage_ = nullptr;
    previousSleep_ = SetSleepFunction([this](int ms) {
      pauses_.push_back(ms);
      if (onPause_) onPause_(static_cast<int>(pauses_.size()));
    });
    previousOpener_ = SetUrlOpener([this](const QUrl& url) { opened_.push_back(url.toString()); });
    SetMessageBoxObserver([this](QDialog& box) {
      messages_.push_back(box.findChild<QLabel*>("message")->text().toStdString());
      if (onMessage_) onMessage_(box);
      if (box.isVisible()) box.accept();
    });
    form_ = &Application().CreateForm<TForm1>();
    Application().ShowMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    Application().ProcessMessages();
  }

  // A drag still held at the end of a test ends with the forms, as it does when the program ends.
  void TearDown() override {
    SetMessageBoxObserver(nullptr);
    SetSleepFunction(previousSleep_);
    SetUrlOpener(previousOpener_);
    Application().ReleaseForms();
  }

  // What the field shows, in Panel2's pixels.
  QImage Field() { return Render(*form_->Panel2); }
  TColor FieldPixel(int x, int y) { return PixelAt(Field(), x, y); }

  // Mouse actions at a point given in Panel2's pixels, sent to the window as the desktop sends
  // them, so they reach whatever widget lies there (or has the mouse grabbed).
  QPoint OnWindow(QPoint inPanel2) const { return InWindow(*form_->Panel2, inPanel2); }
  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(form_->windowHandle(), b, {}, OnWindow(p));
  }
  void MoveTo(QPoint p) { QTest::mouseMove(form_->windowHandle(), OnWindow(p)); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(form_->windowHandle(), b, {}, OnWindow(p));
  }

  static QPoint TopLeft(const TControl& c) { return {c.Left(), c.Top()}; }
  static TShapeBounds BoundsOf(const TControl& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
  }

  TForm1* form_ = nullptr;
  std::vector<int> pauses_;
  std::function<void(int step)> onPause_;
  std::vector<std::string> messages_;
  std::function<void(QDialog&)> onMessage_;
  std::vector<QString> opened_;

 private:
  TSleepFunction previousSleep_;
  TUrlOpener previousOpener_;
};

}  // namespace corvane::testing
